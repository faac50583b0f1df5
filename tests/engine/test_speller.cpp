#include "engine/speller.h"
#include "platform/clipboard.h"
#include "platform/run_time_error.h"
#include "platform/text_files.h"
#include "support/fixture_data_set.h"

#include <gtest/gtest.h>

#include <random>

namespace quorle {
namespace {

using testing::FixtureDataSet;

class SpellerTest : public ::testing::Test {
protected:
    Verdict check(const std::string& text) { return speller.checkWord(text); }
    std::vector<std::string> column(const MemoryListBox& list) { return list.items(); }

    FixtureDataSet data;
    DiskTextFiles files;
    MemoryListBox List1, List2, List3;
    Speller speller{files, data.folder(), {List1, List2, List3}};
};

TEST_F(SpellerTest, FoundWordFillsOneRowPerRecordInFileOrder)
{
    EXPECT_EQ(check("  kAl "), Verdict::Exact);
    EXPECT_EQ(column(List1), (std::vector<std::string>{"kAl", "kAl", "kAL"}));
    EXPECT_EQ(column(List2), (std::vector<std::string>{"kal", "kal", "kaL"}));
    EXPECT_EQ(column(List3),
              (std::vector<std::string>{"-r\xA2.rJ.-", "ltb.vw.-", "ltb.M\xBAte.-"}));
    EXPECT_EQ(speller.state.currentWord, "kAl");
    EXPECT_EQ(speller.state.pagePath, data.folder() + "/pgk.txt");
    EXPECT_EQ(speller.state.foundFlag, -1);
}

TEST_F(SpellerTest, EitherSpellingOfAPairFindsTheRecord)
{
    for (const char* word : {"kavi", "kavI"}) {
        EXPECT_EQ(check(word), Verdict::Exact) << word;
        EXPECT_EQ(column(List1), std::vector<std::string>{"kavi"});
    }
    EXPECT_EQ(check("Sloka"), Verdict::Exact);
    EXPECT_EQ(speller.state.currentKey, "shloka");
}

TEST_F(SpellerTest, CapitalInitialIsLookedUpInTheSmallLettersPage)
{
    EXPECT_EQ(check("TArA"), Verdict::Exact);
    EXPECT_EQ(speller.state.pageName, "/pgt.txt");
    EXPECT_EQ(column(List1), std::vector<std::string>{"TArA"});
}

TEST_F(SpellerTest, NotFoundShowsTheKeyAndTheAmbiguityDecides)
{
    struct Case {
        const char* word;
        Verdict verdict;
        const char* key;
    } cases[] = {
        {"kuvi", Verdict::Default, "kuvI"},
        {"kamaL", Verdict::Fine, "kamaL"},
        {"Kamal", Verdict::Fine, "Kamal"},   // case decides: no record
        {"ka mal", Verdict::Fine, "ka mal"}, // inner blanks reach the key
        {"xyz", Verdict::Fine, "xyz"},       // no page file for "x"
        {"~Rs", Verdict::Default, "~rus"},
        {"9", Verdict::Fine, "9"},
        {"\xE9t", Verdict::Fine, "\xE9t"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(check(c.word), c.verdict) << c.word;
        EXPECT_EQ(column(List1), std::vector<std::string>{c.key}) << c.word;
        EXPECT_TRUE(List2.items().empty());
        EXPECT_TRUE(List3.items().empty());
    }
}

TEST_F(SpellerTest, BlankWordOnlyClearsTheLists)
{
    check("kAl");
    EXPECT_EQ(check("   "), Verdict::Cleared);
    EXPECT_EQ(List1.count() + List2.count() + List3.count(), 0);
    EXPECT_EQ(check(""), Verdict::Cleared);
    const VerdictStyle style = verdictStyle(Verdict::Cleared);
    EXPECT_EQ(style.colour, 0xE0E0E0u);
    EXPECT_EQ(style.text, " ");
}

TEST_F(SpellerTest, VerdictColoursAndTexts)
{
    EXPECT_EQ(verdictStyle(Verdict::Exact).colour, 8978312u);
    EXPECT_EQ(verdictStyle(Verdict::Default).colour, 8947967u);
    EXPECT_EQ(verdictStyle(Verdict::Fine).colour, 8978431u);
    EXPECT_EQ(verdictStyle(Verdict::Exact).text, "   Exact spelling");
    EXPECT_EQ(verdictStyle(Verdict::Default).text, "   Default spelling");
    EXPECT_EQ(verdictStyle(Verdict::Fine).text, "   Fine as it is");
}

TEST_F(SpellerTest, SearchComparesTheTrimmedKeyFieldExactly)
{
    data.writeLines("pgk.txt", {
        "kavI",                                       // header line takes part
        FixtureDataSet::record(" kavI", "lead", "", "m-----"),
        FixtureDataSet::record("kavi", "small", "", "m-----"),
        "",                                           // empty line matches the empty key
        FixtureDataSet::record("kavI", "short", "g", "") .substr(0, 45),
        std::string(60, ' '),
    });
    speller.state.pagePath = data.path("pgk.txt");
    EXPECT_EQ(speller.searchDB("kavI"), -1);
    EXPECT_EQ(column(List1), (std::vector<std::string>{"", "short"}));
    EXPECT_EQ(column(List2), (std::vector<std::string>{"", "g"}));
    EXPECT_EQ(column(List3), (std::vector<std::string>{"-", "-"}));
    List1.clear();
    EXPECT_EQ(speller.searchDB(""), -1);
    EXPECT_EQ(List1.count(), 2); // the empty line and the blank one
    List1.clear();
    EXPECT_EQ(speller.searchDB(std::string(21, 'k')), 0);
    EXPECT_EQ(List1.count(), 0);
}

TEST_F(SpellerTest, UnreadablePageIsARunTimeErrorAndClosesNothingOpen)
{
    data.remove("pgk.txt");
    EXPECT_THROW(check("kavi"), RunTimeError);
    EXPECT_EQ(files.freeFile(), 1);
}

TEST_F(SpellerTest, AnyBytesInTheWordBoxGiveAVerdict)
{
    std::vector<std::string> words = {std::string(1, '\x01'), std::string("\xFF\xFE"),
                                      std::string(1 << 20, 'k'), std::string(1 << 20, 'G') + "n",
                                      std::string(300, ' ') + "\x7F"};
    std::mt19937 random(42);
    for (int run = 0; run < 300; ++run) {
        std::string word(random() % 3000, ' ');
        for (char& c : word)
            c = static_cast<char>(1 + random() % 255);
        words.push_back(word);
    }
    for (const std::string& word : words) {
        const Verdict verdict = check(word);
        if (verdict == Verdict::Cleared)
            continue;
        ASSERT_GE(List1.count(), 1);
        EXPECT_EQ(files.freeFile(), 1);
    }
}

TEST(CopySelectedEntry, TrailingBlanksAreRemovedAndNoSelectionCopiesNothing)
{
    MemoryListBox list;
    MemoryClipboard clipboard;
    clipboard.text = "before";
    list.addItem("kavi   ");
    copySelectedEntry(list, clipboard);
    EXPECT_EQ(clipboard.text, "before");
    list.select(0);
    copySelectedEntry(list, clipboard);
    EXPECT_EQ(clipboard.text, "kavi");
}

} // namespace
} // namespace quorle
