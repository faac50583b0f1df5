#include "builder/build_command.h"
#include "builder/data_set_writer.h"
#include "builder/locale_names.h"
#include "builder/word_lists.h"
#include "builder_test_support.h"
#include "support/build_paths.h"

#include "startup/glyph_map.h"
#include "core/letter_order.h"
#include "core/roman_scheme.h"
#include "core/transliteration.h"
#include "platform/text_files.h"
#include "startup/data_set.h"
#include "startup/page_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace quorle::builder {
namespace {
namespace fs = std::filesystem;
using namespace testing;

const std::string kHunspellList = "/usr/share/hunspell/gu_IN.dic";

// "name\tvalue" and "name\tdetail\tvalue" lines of the counts printout.
std::map<std::string, std::size_t> parseCounts(const std::string& printout)
{
    std::map<std::string, std::size_t> counts;
    std::istringstream lines(printout);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t lastTab = line.rfind('\t');
        counts[line.substr(0, lastTab)] = std::stoul(line.substr(lastTab + 1));
    }
    return counts;
}

std::vector<std::string> crLfLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end; (end = text.find("\r\n", from)) != std::string::npos; from = end + 2)
        lines.push_back(text.substr(from, end - from));
    EXPECT_EQ(from, text.size()) << "text after the last CR LF";
    return lines;
}

TEST(DictionaryBuilder, RecordsOfAHunspellSampleComeBackUnchanged)
{
    if (!fs::exists(kHunspellList))
        GTEST_SKIP() << kHunspellList << " is not installed (hunspell-gu)";
    ScratchFolder scratch;

    // Every 500th word of the real list, written back as a .dic with flags
    // added, so that the count line and "/flags" must be dropped.
    std::istringstream dic(readFile(kHunspellList));
    std::string line;
    std::getline(dic, line);
    std::vector<std::string> sample;
    for (int n = 0; std::getline(dic, line); ++n) {
        if (n % 500 == 0)
            sample.push_back(line.substr(0, line.find('/')));
    }
    ASSERT_GT(sample.size(), 300u);
    std::string sampleDic = std::to_string(sample.size()) + "\n";
    for (std::size_t i = 0; i < sample.size(); ++i)
        sampleDic += sample[i] + (i % 2 ? "/12\n" : "\n");
    writeFile(scratch.path() / "sample.dic", sampleDic);
    // The lists write the visarga as an ASCII colon; both forms are one word.
    writeFile(scratch.path() / "colon.txt", "અત:\nઅતઃ\n");
    // One curated word that no list holds, one that the colon list holds.
    writeFile(scratch.path() / "curated.tsv", "# fixture\nghar\tn-----\naT:\t---a--\n");

    const fs::path output = scratch.path() / "dictionary";
    const BuildRun run = runBuilder({"--output", output.string(), (scratch.path() / "sample.dic").string(),
                                     (scratch.path() / "colon.txt").string()},
                                    (scratch.path() / "curated.tsv").string());
    ASSERT_EQ(run.status, 0) << run.err;
    auto counts = parseCounts(run.out);
    EXPECT_EQ(counts["words read\t" + (scratch.path() / "sample.dic").string()], sample.size());
    EXPECT_EQ(counts["words read in all"], sample.size() + 2 + 2);
    std::size_t skipped = 0;
    for (SkipReason reason : {SkipReason::OutsideScheme, SkipReason::TooLong, SkipReason::NoPageFile,
                              SkipReason::NoGlyph})
        skipped += counts.at("skipped\t" + std::string(skipReasonName(reason)));
    // Every word read is a record, a repeat or a skip.
    EXPECT_EQ(counts["words read in all"], counts["records written"] + counts["repeated spellings"] + skipped);
    EXPECT_GT(counts["records written"], sample.size() / 2) << run.out;

    DiskTextFiles files;
    const GlyphMap glyphs = GlyphMap::load(files, (output / kGlyphMapFileName).string());
    std::map<std::string, std::string> codeOf; // spelling -> code, over all pages
    std::size_t records = 0;
    for (char letter : kPageLetters) {
        const std::string page = pageFileName(std::string_view(&letter, 1));
        SCOPED_TRACE(page);
        const std::vector<std::string> lines = crLfLines(readFile(output / page));
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), "key                 spelling            gujarati            code  ");
        EXPECT_EQ(counts["lines\t" + page], lines.size());
        EXPECT_LE(lines.size(), kMaxPageLines);
        for (std::size_t n = 1; n < lines.size(); ++n) {
            const std::string& record = lines[n];
            SCOPED_TRACE(record);
            ASSERT_EQ(record.size(), 66u);
            const PageRecord fields = cutRecord(record);
            const std::string key(trimTrailingBlanks(fields.key));
            const std::string spelling(trimTrailingBlanks(fields.spelling));
            const std::string bytes(trimTrailingBlanks(fields.gujarati));
            EXPECT_EQ(key, scheme::lookupKey(spelling));
            EXPECT_EQ(pageFileNameFor(key), page);
            const translit::Result gujarati = translit::toGujarati(spelling);
            EXPECT_TRUE(gujarati.ok()) << gujarati.refusal;
            EXPECT_EQ(glyphs.decode(bytes), gujarati.text);
            EXPECT_TRUE(codeOf.emplace(spelling, std::string(fields.code)).second) << "spelling twice";
            if (n > 1) {
                EXPECT_LE(compareRanks(letterRanks(cutRecord(lines[n - 1]).key), letterRanks(fields.key)), 0)
                    << "after " << lines[n - 1];
            }
            ++records;
        }
    }
    // The words whose key names no page file are candra.txt's records.
    EXPECT_EQ(records + counts["records of candra.txt"], counts["records written"]);
    EXPECT_EQ(codeOf["ghar"], "n-----");
    EXPECT_EQ(codeOf["aT:"], "---a--");
    for (std::string_view table : {kKeyFileName, kWordFormatFileName, kHelpFileName, kGlyphMapFileName})
        EXPECT_EQ(readFile(output / table), readFile(fs::path(QUORLE_DATA_DIR) / table)) << table;
    EXPECT_EQ(scratch.entries(), (std::set<std::string>{"colon.txt", "curated.tsv", "dictionary", "sample.dic"}));
}

// The spellings of every page file of a data set.
std::set<std::string> spellingsIn(const fs::path& folder)
{
    std::set<std::string> spellings;
    for (char letter : kPageLetters) {
        const std::vector<std::string> lines = crLfLines(readFile(folder / pageFileName(std::string_view(&letter, 1))));
        for (std::size_t n = 1; n < lines.size(); ++n)
            spellings.insert(std::string(trimTrailingBlanks(cutRecord(lines[n]).spelling)));
    }
    return spellings;
}

TEST(DictionaryBuilder, ASupplementaryListAddsOnlyWhatTheMainListsLack)
{
    ScratchFolder scratch;
    writeFile(scratch.path() / "main.txt", "કવિતા\nઘર\nશબ્દ\n");
    writeFile(scratch.path() / "curated.tsv", "");
    struct Case {
        const char* word;
        const char* spelling;
        bool kept;
        const char* reason; // the count it adds to
    } cases[] = {
        {"પુસ્તક", "pusTak", true, "records written"},
        {"ઘરકવિતા", "gharakaviTA", true, "records written"}, // a compound: hunspell needs it listed
        {"કવીતા", "kavITA", false, "skipped\tsupplementary, another spelling of a listed word"},
        {"ઘરનો", "gharano", false, "skipped\tsupplementary, a listed word with an ending"},
        {"કવિતા", "kaviTA", true, "repeated spellings"},
        {"શબદ", "shabaD", false, "skipped\tsupplementary, a listed word with one slip"},   // a virama left out
        {"કવવિતા", "kavaviTA", false, "skipped\tsupplementary, a listed word with one slip"}, // a letter doubled
        {"શબ્દો", "shabDo", false, "skipped\tsupplementary, a listed word with an ending"},
    };
    std::string supplement;
    for (const Case& c : cases)
        supplement += std::string(c.word) + "\n";
    writeFile(scratch.path() / "supplement.txt", supplement);

    const fs::path output = scratch.path() / "out";
    const BuildRun run = runBuilder({"--output", output.string(), "--supplement",
                                     (scratch.path() / "supplement.txt").string(), (scratch.path() / "main.txt").string()},
                                    (scratch.path() / "curated.tsv").string());
    ASSERT_EQ(run.status, 0) << run.err;
    std::map<std::string, std::size_t> counts = parseCounts(run.out);
    const std::set<std::string> spellings = spellingsIn(output);
    std::map<std::string, std::size_t> expected{{"records written", 3}}; // the main list's three
    for (const Case& c : cases) {
        EXPECT_EQ(spellings.contains(c.spelling), c.kept) << c.word;
        ++expected[c.reason];
    }
    for (const auto& [name, count] : expected)
        EXPECT_EQ(counts[name], count) << name;
}

TEST(DictionaryBuilder, LocaleNamesAreGujaratiWordsOfCommonNames)
{
    const std::vector<std::string> names = gujaratiLocaleNames();
    for (const char* name : {"ગુજરાતી", "ભારત", "જાન્યુઆરી", "રવિવાર", "રૂપિયા"})
        EXPECT_TRUE(std::binary_search(names.begin(), names.end(), name)) << name;
    for (const std::string& name : names)
        EXPECT_EQ(name.find_first_of(" ,()abcdefghijklmnopqrstuvwxyz"), std::string::npos) << name;
}

} // namespace
} // namespace quorle::builder
