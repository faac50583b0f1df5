#include "core/speller.h"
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
    Verdict check(const std::string& text)
    {
        result = speller.check(text);
        return result.verdict;
    }
    std::vector<std::string> spellings() const { return column(&ResultRow::spelling); }
    std::vector<std::string> column(std::string ResultRow::*field) const
    {
        std::vector<std::string> items;
        for (const ResultRow& row : result.rows)
            items.push_back(row.*field);
        return items;
    }

    FixtureDataSet data;
    DiskTextFiles files;
    Speller speller{files, DataSet(data.folder())};
    CheckResult result;
};

TEST_F(SpellerTest, FoundWordGivesOneRowPerRecordInFileOrder)
{
    EXPECT_EQ(check("  kAl "), Verdict::Exact);
    EXPECT_EQ(spellings(), (std::vector<std::string>{"kAl", "kAl", "kAL"}));
    EXPECT_EQ(column(&ResultRow::gujarati), (std::vector<std::string>{"kal", "kal", "kaL"}));
    EXPECT_EQ(column(&ResultRow::label),
              (std::vector<std::string>{"-r\xA2.rJ.-", "ltb.vw.-", "ltb.M\xBAte.-"}));
    EXPECT_EQ(result.word, "kAl");
    EXPECT_EQ(result.key, "kAl");
}

TEST_F(SpellerTest, EitherSpellingOfAPairFindsTheRecord)
{
    for (const char* word : {"kavi", "kavI"}) {
        EXPECT_EQ(check(word), Verdict::Exact) << word;
        EXPECT_EQ(spellings(), std::vector<std::string>{"kavi"});
    }
    EXPECT_EQ(check("Sloka"), Verdict::Exact);
    EXPECT_EQ(result.key, "shloka");
}

TEST_F(SpellerTest, CapitalInitialIsLookedUpInTheSmallLettersPage)
{
    // Only pgt.txt holds the record: no page file of a capital exists.
    data.writeLines("pgt.txt", {FixtureDataSet::kHeader, FixtureDataSet::record("TArA", "found", "", "")});
    EXPECT_EQ(check("TArA"), Verdict::Exact);
    EXPECT_EQ(spellings(), std::vector<std::string>{"found"});
}

TEST_F(SpellerTest, NotFoundGivesTheKeyAndTheAmbiguityDecides)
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
        EXPECT_EQ(result.key, c.key) << c.word;
        EXPECT_TRUE(result.rows.empty()) << c.word;
    }
}

TEST_F(SpellerTest, BlankWordIsCleared)
{
    check("kAl");
    EXPECT_EQ(check("   "), Verdict::Cleared);
    EXPECT_TRUE(result.rows.empty());
    EXPECT_EQ(result.word, "");
    EXPECT_EQ(result.key, "");
    EXPECT_EQ(check(""), Verdict::Cleared);
    EXPECT_EQ(verdictText(Verdict::Cleared), "");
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
    EXPECT_EQ(findRecords(files, data.path("pgk.txt"), "kavI"),
              (std::vector<ResultRow>{{"", "", "-"}, {"short", "g", "-"}}));
    EXPECT_EQ(findRecords(files, data.path("pgk.txt"), "").size(), 2u); // the empty line and the blank one
    EXPECT_TRUE(findRecords(files, data.path("pgk.txt"), std::string(21, 'k')).empty());
    EXPECT_EQ(check("kavi"), Verdict::Exact) << "the check runs the same search";
    EXPECT_EQ(spellings(), (std::vector<std::string>{"", "short"}));
}

TEST_F(SpellerTest, UnreadablePageIsARunTimeErrorAndClosesNothingOpen)
{
    data.remove("pgk.txt");
    EXPECT_THROW(check("kavi"), RunTimeError);
    EXPECT_EQ(files.freeFile(), 1);
}

TEST_F(SpellerTest, AnyBytesInTheWordGiveAVerdict)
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
        EXPECT_FALSE(result.key.empty());
        EXPECT_EQ(files.freeFile(), 1);
    }
}

} // namespace
} // namespace quorle
