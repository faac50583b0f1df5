#include "page_tools/sorter.h"
#include "platform/run_time_error.h"
#include "platform/text_files.h"
#include "support/fixture_data_set.h"

#include <gtest/gtest.h>

#include <random>

namespace quorle {
namespace {

using testing::FixtureDataSet;
using Items = std::vector<std::string>;

std::string pad(std::string text)
{
    text.resize(20, ' ');
    return text;
}

// The answer's page and field, listed and sorted to the end.
struct SortRig {
    FixtureDataSet data;
    DiskTextFiles files;

    Items sortWith(const std::string& answer)
    {
        const SortRequest request = parseSortAnswer(answer);
        EXPECT_FALSE(request.missing) << answer;
        PageSort sort(listPageField(files, data.path(request.fileName), request.column));
        EXPECT_TRUE(sort.run());
        return sort.sortedEntries();
    }
};

TEST(PageSort, ListsAndSortsTheChosenField)
{
    SortRig rig;
    rig.data.writeLines("pga.txt", {
        FixtureDataSet::record("header", "kept out", "", ""),
        FixtureDataSet::record("agni", "agni", "a", "m-----"),
        FixtureDataSet::record("akhabAr", "akhabAr", "a", "n-----"),
        FixtureDataSet::record("Abh", "Abh", "a", "n-----"),
        FixtureDataSet::record("akal", "akkal", "a", "f-----"),
        "a short line",
    });
    EXPECT_EQ(rig.sortWith("a-1"),
              (Items{"a short line", pad("akal"), pad("akhabAr"), pad("agni"), pad("Abh")}));
    // A third character other than "1", or none, chooses the spelling field;
    // a capital names the page of its small letter.
    for (const std::string answer : {"a-2", "A", "a-"})
        EXPECT_EQ(rig.sortWith(answer), (Items{"", pad("akkal"), pad("akhabAr"), pad("agni"), pad("Abh")}))
            << answer;
}

TEST(PageSort, AnswerNamingNoPageFileNamesTheMissingFile)
{
    for (const auto& [answer, file] : std::vector<std::pair<std::string, std::string>>{
             {"x-1", "pgx.txt"}, {"", "pg.txt"}, {"5-1", "pg5.txt"}, {"~", "pg~.txt"}}) {
        const SortRequest request = parseSortAnswer(answer);
        EXPECT_TRUE(request.missing) << answer;
        EXPECT_EQ(request.fileName, file);
    }
    EXPECT_EQ(parseSortAnswer("K-1").fileName, "pgk.txt");
    EXPECT_EQ(parseSortAnswer("K-1").column, 1);
}

TEST(PageSort, HeaderOnlyPageAndEmptyFile)
{
    SortRig rig;
    EXPECT_EQ(rig.sortWith("u-1"), Items{});
    EXPECT_EQ(rig.sortWith("t-1"), Items{pad("TArA")});
    rig.data.writeBytes("pgo.txt", "");
    EXPECT_THROW(listPageField(rig.files, rig.data.path("pgo.txt"), 1), RunTimeError);
}

TEST(PageSort, ReportsEachPassAndStopsWhenAsked)
{
    std::vector<std::string> calls;
    PageSort sort({"m", "k", "g", "a"});
    EXPECT_TRUE(sort.run({[&](int pass) { calls.push_back("before " + std::to_string(pass)); return true; },
                          [&](int pass) { calls.push_back("after " + std::to_string(pass)); }}));
    EXPECT_EQ(calls, (Items{"before 0", "after 0", "before 1", "after 1", "before 2", "after 2",
                            "before 3", "after 3"}));
    EXPECT_EQ(sort.sortedEntries(), (Items{"a", "k", "g", "m"})); // ક before ગ

    PageSort stopped({"m", "k", "g", "a"});
    int passes = 0;
    EXPECT_FALSE(stopped.run({[&](int pass) { return pass < 1; }, [&](int) { ++passes; }}));
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(stopped.sortedEntries(), (Items{"a", "m", "g", "k"})) << "one pass made";
}

TEST(PageSort, HandsOutTheChangedPositionsOnce)
{
    PageSort sort({"m", "k", "g", "a"});
    std::vector<std::vector<int>> changes;
    sort.run({[&](int) {
                  changes.push_back(sort.takeChangedPositions());
                  return true;
              },
              {}});
    changes.push_back(sort.takeChangedPositions());
    // Pass 0 exchanges position 0 with 1 ("k") and then with 3 ("a").
    EXPECT_EQ(changes, (std::vector<std::vector<int>>{{}, {0, 1, 3}, {1, 2, 3}, {2, 3}, {}}));
    EXPECT_EQ(sort.entryAt(0), "a");
    EXPECT_EQ(sort.entryAt(3), "m");
}

TEST(PageSort, EqualEntriesCanChangeOrderThroughOtherExchanges)
{
    PageSort sort({"E^", "E", "a"}); // "E^" and "E" compare equal
    sort.run();
    EXPECT_EQ(sort.sortedEntries(), (Items{"a", "E", "E^"}));
}

TEST(PageSort, MoreEntriesThanSixteenBitsNumberIsARunTimeError)
{
    EXPECT_NO_THROW(PageSort(Items(32767, "k")));
    EXPECT_THROW(PageSort(Items(32768, "k")), RunTimeError);
}

// The exchange sort as written: every comparison walks both entries.
Items exchangeSort(Items entries)
{
    const std::size_t n = entries.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (compareInLetterOrder(entries[i], entries[j]) == 1)
                std::swap(entries[i], entries[j]);
    return entries;
}

TEST(PageSort, GivesExactlyTheOrderOfTheExchangeSort)
{
    // Few distinct units, so that many entries tie or tie up to the stop.
    const std::vector<std::string> pieces = {"k", "kh", "E", "E^", "a", "chh", "TTh", "Th",
                                             "z", "DDh", " ", "1"};
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<std::size_t> length(0, 20);
    Items entries;
    for (int n = 0; n < 500; ++n) {
        std::string entry;
        const std::size_t target = length(random);
        while (entry.size() < target)
            entry += pieces[pick(random)];
        entry.resize(n % 3 == 0 ? 20 : target, ' ');
        entries.push_back(entry);
    }
    PageSort sort(entries);
    sort.run();
    EXPECT_TRUE(sort.sortedEntries() == exchangeSort(entries));
}

} // namespace
} // namespace quorle
