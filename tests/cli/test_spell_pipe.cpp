// -l and -a on the fixture data set: which words are misspelled, the lines of
// the ispell pipe protocol, and the personal word list.
#include "cli/cli.h"
#include "cli/cmd_spell.h"
#include "support/fixture_data_set.h"
#include "support/file_content.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace quorle {
namespace {

using testing::FixtureDataSet;

struct SpellRun {
    int status;
    std::string out;
    std::string err;
};

SpellRun runSpell(const FixtureDataSet& data, std::vector<std::string> arguments,
                  const std::string& input)
{
    arguments.insert(arguments.begin(), {"--data-dir", data.folder()});
    const cli::Options options = cli::parseOptions(arguments);
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = cli::runSpell(options, DataSet(*options.dataDir), "9.9", in, out, err);
    return {status, out.str(), err.str()};
}

// The fixture: કવિ (kavi, key kavI), કમલ (kamal), કાલ, કાળ, તારા, શ્લોક;
// કવી (kavI) shares kavi's key, so it is misspelled and kavi is offered.
// The ending "no" makes કમલનો (kamalano) the stem કમલ + ending; કમલતારા is
// the compound કમલ + તારા.
class SpellPipe : public ::testing::Test {
protected:
    SpellPipe() { data.writeLines("endings.txt", {"-: no"}); }
    std::string personalPath() const { return personal.string(); }

    FixtureDataSet data;
    std::filesystem::path personal = std::filesystem::path(data.folder()).parent_path() /
                                     (std::filesystem::path(data.folder()).filename().string() + "-words");
    ~SpellPipe() override { std::filesystem::remove(personal); }
};

const std::string kBanner = "@(#) International Ispell Version 3.2.06 (but really Quorle 9.9)\n";

TEST_F(SpellPipe, AnswersEachLineAsIspellDoes)
{
    // One session: each row is an input line and the exact answer to it; the
    // answers of a text line end with an empty line, commands answer nothing.
    struct Case {
        std::string input;
        std::string answer;
    };
    const std::vector<Case> cases = {
        {"કવિ", "*\n\n"},
        {"કવી", "& કવી 1 0: કવિ\n\n"},
        // Offsets count characters (code points), the leading ^ included.
        {"^કમલ કવી", "*\n& કવી 1 5: કવિ\n\n"},
        {"^^કવી", "& કવી 1 2: કવિ\n\n"},
        // Counted on from word to word, over words of several characters.
        {"કવિ કમલ કવી, કવી", "*\n*\n& કવી 1 8: કવિ\n& કવી 1 13: કવિ\n\n"},
        // Latin letters (without --roman), digits, single letters and
        // punctuation are not checked.
        {"kavI 12 ૧૨ ક, (કવિ).", "*\n\n"},
        {"", "\n"},
        // The Gujarati part of a word written onto digits or Latin letters
        // is checked on its own.
        {"કવી12 કવીabc ૧૨કવી કવિ૧૨", "& કવી 1 0: કવિ\n& કવી 1 6: કવિ\n& કવી 1 15: કવિ\n*\n\n"},
        // Zero-width non-joiner and joiner are left out of the lookup.
        {"ક\u200Cવિ કમ\u200Dલ ક\u200Cવી", "*\n*\n& ક\u200Cવી 1 10: કવિ\n\n"},
        {"કમલનો", "+ કમલ\n\n"},
        {"કમલતારા", "-\n\n"}, // two words as one: a compound
        {"ઝઝઝઝઝઝઝઝ", "# ઝઝઝઝઝઝઝઝ 0\n\n"},
        // Terse mode leaves out the correct words.
        {"!", ""},
        {"કવિ કવી", "& કવી 1 4: કવિ\n\n"},
        {"%", ""},
        // Accepted for the session.
        {"@કવી", ""},
        {"કવી", "*\n\n"},
        // Added to the personal list (saved by #, below).
        {"*કમળ", ""},
        {"કમળ", "*\n\n"},
        {"+", ""},
        {"-", ""},
        {"~tex", ""},
        {"#", ""},
        {"કવિ\r", "*\n\n"},
    };
    std::string input, expected = kBanner;
    for (const Case& c : cases) {
        input += c.input + "\n";
        expected += c.answer;
    }
    const SpellRun run = runSpell(data, {"-a", "-p", personalPath()}, input);
    EXPECT_EQ(run.status, cli::kSuccess);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, expected);

    EXPECT_EQ(quorle::testing::readFile(personal), "kamaL\n");

    // The next session reads the list back.
    const SpellRun next = runSpell(data, {"-a", "-p", personalPath()}, "કમળ કવી\n");
    EXPECT_EQ(next.out, kBanner + "*\n& કવી 1 4: કવિ\n\n");
}

TEST_F(SpellPipe, RomanReadsLatinWordsAsTheScheme)
{
    const SpellRun run = runSpell(data, {"-a", "--roman", "-p", personalPath()}, "kavI kamal\n");
    EXPECT_EQ(run.out, kBanner + "& kavI 1 0: kavi\n*\n\n");
}

TEST_F(SpellPipe, ListsEachMisspelledWordOnceInOrder)
{
    const std::string text = "કવી, kavI ૧૨ 34 કવિ! (ઝઝઝઝઝઝઝઝ) કવી.\nkamal \"kamaL\" કમલ\n";
    const SpellRun gujarati = runSpell(data, {"-l", "-p", personalPath()}, text);
    EXPECT_EQ(gujarati.status, cli::kNotFound);
    EXPECT_EQ(gujarati.out, "કવી\nઝઝઝઝઝઝઝઝ\n");

    const SpellRun roman = runSpell(data, {"-l", "--roman", "-p", personalPath()}, text);
    EXPECT_EQ(roman.out, "કવી\nkavI\nઝઝઝઝઝઝઝઝ\nkamaL\n");

    EXPECT_EQ(runSpell(data, {"-l", "--exit-zero", "-p", personalPath()}, text).status, cli::kSuccess);

    // Written as in the text: with its joiner, without the digits after it.
    EXPECT_EQ(runSpell(data, {"-l", "-p", personalPath()}, "ક\u200Dવી12 ક\u200Cવિ\n").out, "ક\u200Dવી\n");

    const SpellRun clean = runSpell(data, {"-l", "-p", personalPath()}, "કવિ કમલ, 12 kavI\n");
    EXPECT_EQ(clean.status, cli::kSuccess);
    EXPECT_EQ(clean.out, "");

    // Files are read in turn; a missing one is reported and makes the status 2.
    data.writeBytes("text.txt", "કવી\r\nકાલ\r\n");
    const SpellRun files = runSpell(data, {"-l", "-p", personalPath(), data.path("text.txt"),
                                           data.path("missing.txt")}, "");
    EXPECT_EQ(files.status, cli::kError);
    EXPECT_EQ(files.out, "કવી\n");
    EXPECT_NE(files.err.find("missing.txt"), std::string::npos);
}

TEST_F(SpellPipe, PersonalListNeverLiesInTheDataFolder)
{
    const SpellRun run = runSpell(data, {"-a", "-p", data.path("personal-words")}, "કવિ\n");
    EXPECT_EQ(run.status, cli::kError);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("data folder"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(data.path("personal-words")));
}

TEST_F(SpellPipe, RefusesListWordsWithControlCharactersOrBrokenUtf8)
{
    const SpellRun run = runSpell(data, {"-a", "--roman", "-p", personalPath()},
                                  "*ka\x01vi\n@ka\xFFvi\n#\nka\x01vi\n");
    EXPECT_EQ(run.err, "quorle: word not accepted: the word holds a control character (U+0001)\n"
                       "quorle: word not accepted: the word is not valid UTF-8 (byte 3)\n");
    EXPECT_FALSE(std::filesystem::exists(personal)) << "nothing was added, nothing saved";
}

TEST_F(SpellPipe, DamagedEndingsAreNamedMissingOnesSaidOnce)
{
    struct Case {
        std::optional<std::string> endings; // nothing: no endings.txt
        int status;                         // of -a; -l ends with 1 (a word misspelled) when it runs
        std::string message;                // on stderr, after "quorle: "
    };
    const std::vector<Case> cases = {
        {"x0\n", cli::kError, "Line 1: no colon after the letters to strip: "},
        {"# rules\n-: no\nkavi:\n", cli::kError, "Line 3: no ending: "},
        {std::string("-: no\nx: y z\r\n\x01\xFF\x00: a\n", 21), cli::kError,
         "Line 3: \"\\x01\\xFF\\x00\" is outside the roman scheme: "},
        {"-: n\xE0o\n", cli::kError, "Line 1: \"n\\xE0o\" is outside the roman scheme: "},
        {"-: no\n+avu^: e\n", cli::kError, "Line 2: \"+avu^\" is outside the roman scheme: "},
        {std::nullopt, cli::kSuccess, "endings.txt is missing: no word is accepted as a stem with an ending\n"},
        {"# nothing\n\n", cli::kSuccess, "endings.txt holds no rule: no word is accepted as a stem with an ending\n"},
    };
    for (const Case& c : cases) {
        if (c.endings)
            data.writeBytes("endings.txt", *c.endings);
        else
            data.remove("endings.txt");
        const std::string expected = "quorle: " + (c.status == cli::kError ? "run-time error: " + c.message + data.path("endings.txt") + "\n" : c.message);
        const SpellRun pipe = runSpell(data, {"-a", "-p", personalPath()}, "કવિ કવી\n");
        EXPECT_EQ(pipe.status, c.status) << expected;
        EXPECT_EQ(pipe.err, expected);
        const SpellRun list = runSpell(data, {"-l", "-p", personalPath()}, "કવિ કવી\n");
        EXPECT_EQ(list.status, c.status == cli::kError ? cli::kError : cli::kNotFound) << expected;
        EXPECT_EQ(list.err, expected);
        EXPECT_EQ(list.out, c.status == cli::kError ? "" : "કવી\n");
    }
}

TEST(SpellOptions, AcceptsWhatEditorsPassAndRefusesTheRest)
{
    const cli::Options emacs = cli::parseOptions(
        {"-a", "-m", "-d", "gujarati", "-B", "-C", "-i", "UTF-8", "--encoding=utf-8", "-p", "/tmp/w"});
    EXPECT_EQ(emacs.spellMode, cli::SpellMode::Pipe);
    EXPECT_EQ(emacs.personalWords, std::optional<std::string>("/tmp/w"));
    EXPECT_TRUE(emacs.command.empty());

    const cli::Options list = cli::parseOptions({"--roman", "-l", "a.txt", "-"});
    EXPECT_EQ(list.spellMode, cli::SpellMode::ListMisspelled);
    EXPECT_TRUE(list.roman);
    EXPECT_EQ(list.command, (std::vector<std::string>{"a.txt", "-"}));
    EXPECT_TRUE(cli::parseOptions({"-vv"}).ispellVersion);

    for (const std::vector<std::string>& refused :
         {std::vector<std::string>{"-a", "-l"}, {"-a", "-i", "latin1"}, {"--encoding=iso-8859-1"},
          {"-a", "-d"}, {"-a", "-p"}}) {
        EXPECT_THROW(cli::parseOptions(refused), cli::UsageError) << refused.back();
    }
}

} // namespace
} // namespace quorle
