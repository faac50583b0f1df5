/*
 * Tests PageSorter: mnuSort_Click takes an answer naming a page letter and field, loads that
 * page's records after its header into List1, and mysort orders them by an exchange sort through
 * compare, yielding once per pass, writing the finished pass's index to Text1_0 and showing the
 * list to other events only at each refresh. A change to the list during a yield ends the sort,
 * and the reference exchangeSort fixes the order, snapshots and state texts the sorter must
 * reproduce.
 */
#include "engine/sorter.h"
#include "platform/controls.h"
#include "platform/run_time_error.h"
#include "platform/text_files.h"
#include "platform/toolkit.h"
#include "support/fixture_data_set.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace quorle {
namespace {

using testing::FixtureDataSet;
using Items = std::vector<std::string>;

struct SorterRig {
    FixtureDataSet data;
    WorkingState state;
    DiskTextFiles files;
    HeadlessToolkit toolkit;
    MemoryListBox List1;
    MemoryTextBox Text1_0{"kamal"};
    // Declared last because it is built from references to the members above, which are
    // initialised first in declaration order.
    PageSorter sorter{state, files, toolkit, DataSet(data.folder()), List1, Text1_0};

    // The list as other events see it is checked at every yield.
    SorterRig() { sorter.setRefreshInterval(std::chrono::milliseconds(0)); }

    bool sortWith(const std::string& answer)
    {
        // Queued before the click, so the sorter's prompt takes it as the reply.
        toolkit.answers.push_back(answer);
        return sorter.mnuSort_Click();
    }
};

// Pads to the 20 columns listed entries take; longer text would be cut.
std::string pad(std::string text)
{
    text.resize(20, ' ');
    return text;
}

TEST(PageSorter, ListsAndSortsTheChosenField)
{
    SorterRig rig;
    rig.data.writeLines("pga.txt", {
        FixtureDataSet::record("header", "kept out", "", ""),
        FixtureDataSet::record("agni", "agni", "a", "m-----"),
        FixtureDataSet::record("akhabAr", "akhabAr", "a", "n-----"),
        FixtureDataSet::record("Abh", "Abh", "a", "n-----"),
        FixtureDataSet::record("akal", "akkal", "a", "f-----"),
        "a short line",
    });

    ASSERT_TRUE(rig.sortWith("a-1"));
    // a-1 lists the first field: akal before akhabAr as k (31) ranks below kh (32), akhabAr before
    // agni as kh ranks below g (33), agni before Abh as a (1) below A (3); the unpadded short line
    // leads because its blank ranks 0.
    EXPECT_EQ(rig.List1.items(),
              (Items{"a short line", pad("akal"), pad("akhabAr"), pad("agni"), pad("Abh")}));
    // Five entries make five passes, each with a yield, and Text1_0 ends on the last pass index.
    EXPECT_EQ(rig.Text1_0.text(), " 4");
    EXPECT_EQ(rig.toolkit.yields, 5);

    // A third character other than "1", or none, chooses the spelling field;
    // a capital names the page of its small letter.
    for (const std::string answer : {"a-2", "A", "a-"}) {
        SCOPED_TRACE(answer);
        ASSERT_TRUE(rig.sortWith(answer));
        EXPECT_EQ(rig.List1.items(), (Items{"", pad("akkal"), pad("akhabAr"), pad("agni"), pad("Abh")}));
    }
}

TEST(PageSorter, HeaderOnlyAndOneRecordPages)
{
    SorterRig rig;
    rig.List1.addItem("from the last check");
    // A page of only its header clears the list and makes no pass, so Text1_0 keeps its text.
    ASSERT_TRUE(rig.sortWith("u-1"));
    EXPECT_EQ(rig.List1.count(), 0);
    EXPECT_EQ(rig.Text1_0.text(), "kamal");
    EXPECT_EQ(rig.toolkit.yields, 0);

    ASSERT_TRUE(rig.sortWith("t-1"));
    EXPECT_EQ(rig.List1.items(), Items{pad("TArA")});
    EXPECT_EQ(rig.Text1_0.text(), " 0");
    EXPECT_EQ(rig.toolkit.yields, 1);
}

TEST(PageSorter, AnswerNamingNoPageFileLeavesTheListAlone)
{
    SorterRig rig;
    rig.List1.addItem("kept");
    for (const auto& [answer, file] : std::vector<std::pair<std::string, std::string>>{
             {"x-1", "pgx.txt"}, {"", "pg.txt"}, {"5-1", "pg5.txt"}, {"~", "pg~.txt"}}) {
        rig.toolkit.messages.clear();
        EXPECT_FALSE(rig.sortWith(answer));
        ASSERT_EQ(rig.toolkit.messages.size(), 1u);
        EXPECT_EQ(rig.toolkit.messages[0].text, file);
        EXPECT_EQ(rig.toolkit.messages[0].title, "Missing");
    }
    EXPECT_EQ(rig.List1.items(), Items{"kept"});
    EXPECT_EQ(rig.Text1_0.text(), "kamal");
}

TEST(PageSorter, EmptyPageFileIsARunTimeErrorAfterTheListIsCleared)
{
    SorterRig rig;
    rig.data.writeBytes("pgo.txt", "");
    rig.List1.addItem("old");
    // Unlike a missing file, an empty one throws, and only after the list is cleared.
    EXPECT_THROW(rig.sortWith("o-1"), RunTimeError);
    EXPECT_EQ(rig.List1.count(), 0);
}

TEST(PageSorter, EqualEntriesCanChangeOrderThroughOtherExchanges)
{
    SorterRig rig;
    for (const char* entry : {"E^", "E", "a"}) // "E^" and "E" compare equal
        rig.List1.addItem(entry);
    // Traced: E^ against E is equal and stays, E^ against a exchanges them, giving a, E, E^: the
    // equal entries changed order through the exchange with a.
    rig.sorter.mysort();
    EXPECT_EQ(rig.List1.items(), (Items{"a", "E", "E^"}));
    EXPECT_EQ(rig.Text1_0.text(), " 2");
}

TEST(PageSorter, ShowsProgressAtEachYield)
{
    SorterRig rig;
    for (const char* entry : {"m", "k", "g", "a"})
        rig.List1.addItem(entry);
    Items progress;
    rig.toolkit.onYield = [&] { progress.push_back(rig.Text1_0.text() + "|" + rig.List1.item(0)); };
    rig.sorter.mysort();
    // The first yield comes before pass 0, so Text1_0 still shows kamal and m leads; pass 0 brings
    // a to the front, and each later yield shows the index of the pass just ended.
    EXPECT_EQ(progress, (Items{"kamal|m", " 0|a", " 1|a", " 2|a"}));
    EXPECT_EQ(rig.Text1_0.text(), " 3");
}

TEST(PageSorter, BetweenRefreshesTheListHoldsAnEarlierOrder)
{
    SorterRig rig;
    rig.sorter.setRefreshInterval(std::chrono::hours(1));
    for (const char* entry : {"m", "k", "g", "a"})
        rig.List1.addItem(entry);
    std::vector<Items> seen;
    rig.toolkit.onYield = [&] { seen.push_back(rig.List1.items()); };
    rig.sorter.mysort();
    // With an hour between refreshes none falls due, so every yield sees the list as it was before
    // sorting.
    EXPECT_EQ(seen, std::vector<Items>(4, Items{"m", "k", "g", "a"}));
    EXPECT_EQ(rig.List1.items(), (Items{"a", "k", "g", "m"}));
}

TEST(PageSorter, StopsWhenTheListChangesUnderIt)
{
    SorterRig rig;
    for (const char* entry : {"m", "k", "g", "a"})
        rig.List1.addItem(entry);
    rig.toolkit.onYield = [&] {
        // yields counts from one, so this runs at the yield before pass 1; the sort ends without
        // error, keeping the replacement and pass 0's index.
        if (rig.toolkit.yields == 2) {
            rig.List1.clear();
            rig.List1.addItem("kavi");
        }
    };
    EXPECT_NO_THROW(rig.sorter.mysort());
    EXPECT_EQ(rig.List1.items(), Items{"kavi"});
    EXPECT_EQ(rig.Text1_0.text(), " 0");
}

// The exchange sort as written: every comparison walks both entries of the
// list, every exchange goes through the list.
void exchangeSort(WorkingState& state, MemoryListBox& list, const std::function<void()>& yield)
{
    const int n = list.count();
    for (int i = 0; i < n; ++i) {
        yield();
        for (int j = i + 1; j < n; ++j) {
            if (compare(state, list, i, j) == 1) {
                const std::string kept = list.item(i);
                list.setItem(i, list.item(j));
                list.setItem(j, kept);
            }
        }
    }
}

TEST(PageSorter, GivesExactlyTheOrderOfTheExchangeSort)
{
    // Few distinct units, so that many entries tie or tie up to the stop.
    const std::vector<std::string> pieces = {"k", "kh", "E", "E^", "a", "chh", "TTh", "Th",
                                             "z", "DDh", " ", "1"};
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<std::size_t> length(0, 20);

    SorterRig rig;
    MemoryListBox reference;
    for (int n = 0; n < 500; ++n) {
        std::string entry;
        const std::size_t target = length(random);
        while (entry.size() < target)
            entry += pieces[pick(random)];
        // Every third entry is padded to 20 columns; the rest are cut to the target, which may
        // split a multi-character unit.
        entry.resize(n % 3 == 0 ? 20 : target, ' ');
        rig.List1.addItem(entry);
        reference.addItem(entry);
    }
    // The list as other events would see it, every 50 passes.
    std::vector<Items> seen, expected;
    rig.toolkit.onYield = [&] {
        // Counted from one, so snapshots fall at yields 1, 51 and so on: ten over 500 passes.
        if (rig.toolkit.yields % 50 == 1)
            seen.push_back(rig.List1.items());
    };
    rig.sorter.mysort();
    WorkingState referenceState;
    int passes = 0;
    exchangeSort(referenceState, reference, [&] {
        if (++passes % 50 == 1)
            expected.push_back(reference.items());
    });

    EXPECT_EQ(seen.size(), 10u);
    EXPECT_TRUE(seen == expected);
    EXPECT_EQ(rig.List1.items(), reference.items());
    EXPECT_EQ(rig.Text1_0.text(), " 499");
    // The texts left by the last comparison match only if the sorter makes the same compare calls
    // in the same order.
    EXPECT_EQ(rig.state.firstOne, referenceState.firstOne);
    EXPECT_EQ(rig.state.firstTwo, referenceState.firstTwo);
    EXPECT_EQ(rig.state.firstThree, referenceState.firstThree);
}

TEST(PageSorter, SwapExchangesTwoEntries)
{
    SorterRig rig;
    for (const char* entry : {"a  ", "b", "c "})
        rig.List1.addItem(entry);
    rig.sorter.swap(0, 2);
    EXPECT_EQ(rig.List1.items(), (Items{"c ", "b", "a  "}));
}

} // namespace
} // namespace quorle
