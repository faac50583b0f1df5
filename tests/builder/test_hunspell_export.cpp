#include "builder/hunspell_export.h"
#include "support/build_paths.h"

#include "builder/build_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quorle::builder {
namespace {
namespace fs = std::filesystem;

TEST(HunspellExport, WordCharsHoldEverySignAndNoLetter)
{
    const std::string chars = gujaratiWordChars();
    for (const char* sign : {"\u0ABF", "\u0AC0", "\u0AC1", "\u0AC2", "\u0AC3", "\u0AC7", "\u0ACB", "\u0ACD",
                             "\u0A81", "\u0A82", "\u0A83", "\u0ABC", "\u200C", "\u200D"})
        EXPECT_NE(chars.find(sign), std::string::npos) << sign;
    // Letters and digits hunspell knows already; a digit in WORDCHARS would
    // glue numbers to words.
    for (const char* other : {"\u0A95", "\u0A85", "\u0AB0", "\u0AE7", "a", " "})
        EXPECT_EQ(chars.find(other), std::string::npos) << other;
}

TEST(HunspellExport, WordsInGujaratiWithTheFlagsOfTheirEndings)
{
    const std::vector<EndingRule> rules = {
        {"o", {"Ano", "AnI"}},   // chhokaro -> chhokarAno, chhokarAnI
        {"", {"o", "e", ""}},    // every word; "" changes nothing and makes no rule
        {"avu^", {"e", "+yo"}},  // karavu^ -> kare, karyo: "+" joins through the virama
        {"", {"no"}},            // ghar -> gharano (ઘરનો), kavi -> kavino
    };
    const HunspellDictionary dictionary =
        makeHunspellDictionary({"ghar", "chhokaro", "ghar", "kavi", "karavu^"}, rules);

    EXPECT_EQ(dictionary.dic, "4\n"
                              "\u0A98\u0AB0/2,4\n"                             // ઘર
                              "\u0A9B\u0ACB\u0A95\u0AB0\u0ACB/1,2,4\n"         // છોકરો
                              "\u0A95\u0AB5\u0ABF/2,4\n"                       // કવિ
                              "\u0A95\u0AB0\u0AB5\u0AC1\u0A82/2,3,4\n");       // કરવું
    EXPECT_EQ(dictionary.words, 4u);
    EXPECT_EQ(dictionary.refused, 0u);
    // The final ો gives way to ાનો after ર. The plural o is a vowel sign
    // after a consonant (ઘરો) and a vowel after a vowel sign (કવિઓ). The
    // verb ending replaces વું after ર; નો follows a consonant as ઘરનો.
    for (const char* line : {"SFX 1 Y 2\n",
                             "SFX 1 \u0ACB \u0ABE\u0AA8\u0ACB \u0AB0\u0ACB\n",
                             "SFX 1 \u0ACB \u0ABE\u0AA8\u0AC0 \u0AB0\u0ACB\n",
                             "SFX 2 Y 4\n",
                             "SFX 2 0 \u0ACB \u0AB0\n",
                             "SFX 2 0 \u0AC7 \u0AB0\n",
                             "SFX 2 0 \u0A93 [\u0A82\u0ABF\u0ACB]\n",
                             "SFX 2 0 \u0A8F [\u0A82\u0ABF\u0ACB]\n",
                             "SFX 3 \u0AB5\u0AC1\u0A82 \u0AC7 \u0AB0\u0AB5\u0AC1\u0A82\n",
                             "SFX 3 \u0AB5\u0AC1\u0A82 \u0ACD\u0AAF\u0ACB \u0AB0\u0AB5\u0AC1\u0A82\n",
                             "SFX 4 Y 1\n",
                             "SFX 4 0 \u0AA8\u0ACB [\u0A82\u0AB0\u0ABF\u0ACB]\n"})
        EXPECT_NE(dictionary.aff.find(line), std::string::npos) << line << dictionary.aff;
    EXPECT_EQ(dictionary.suffixRules, 9u);
}

TEST(HunspellExport, BuilderWritesTheExportWithOrWithoutADataSet)
{
    std::string pattern = (fs::temp_directory_path() / "quorle-hunspell-test-XXXXXX").string();
    const fs::path scratch = mkdtemp(pattern.data());
    std::ofstream(scratch / "list.txt") << "\u0A98\u0AB0\n\u0A95\u0AB5\u0ABF\n"; // ઘર કવિ
    std::ofstream(scratch / "curated.tsv") << "# none\n";

    struct Case {
        std::vector<std::string> options;
        int status;
        bool dataSet;
        bool hunspell;
    };
    const std::string output = (scratch / "data").string();
    const std::string hunspell = (scratch / "hunspell").string();
    const Case cases[] = {
        {{"--hunspell", hunspell}, 0, false, true},
        {{"--output", output, "--hunspell", hunspell}, 0, true, true},
        {{}, 2, false, false}, // neither folder named
    };
    for (const Case& c : cases) {
        fs::remove_all(output);
        fs::remove_all(hunspell);
        std::vector<std::string> arguments = c.options;
        arguments.push_back((scratch / "list.txt").string());
        std::ostringstream out, err;
        const int status = runBuildDictionary(arguments, QUORLE_DATA_DIR, (scratch / "curated.tsv").string(), out, err);
        EXPECT_EQ(status, c.status) << err.str();
        EXPECT_EQ(fs::exists(fs::path(output) / "pga.txt"), c.dataSet);
        EXPECT_EQ(fs::exists(fs::path(hunspell) / kHunspellAffName), c.hunspell);
        if (c.hunspell) {
            std::ifstream dic(fs::path(hunspell) / kHunspellDicName);
            std::string count;
            std::getline(dic, count);
            EXPECT_EQ(count, "2");
            EXPECT_NE(out.str().find("hunspell words\t2\n"), std::string::npos) << out.str();
        }
    }
    fs::remove_all(scratch);
}

} // namespace
} // namespace quorle::builder
