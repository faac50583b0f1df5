/*
 * Tests the skeleton search: makeKey101 trims the word in place and returns its skeleton (kavI
 * gives kv); searchSkeleton shows the skeleton in Text2, opens the page file named pg plus the
 * skeleton's first character, and lists into List1 each spelling whose key shares the skeleton. A
 * missing page file gives false and one message titled Missing naming the file.
 */
#include "engine/skeleton.h"
#include "platform/controls.h"
#include "platform/text_files.h"
#include "platform/toolkit.h"
#include "support/fixture_data_set.h"

#include <gtest/gtest.h>

namespace quorle {
namespace {

using testing::FixtureDataSet;
using Items = std::vector<std::string>;

TEST(MakeKey101, TrimsTheWordAndLeavesItsLastCharacterInFirstOne)
{
    WorkingState state;
    std::string word = "  kavI  ";
    EXPECT_EQ(makeKey101(state, word), "kv");
    EXPECT_EQ(word, "kavI");
    EXPECT_EQ(state.firstOne, "I");

    std::string single = " k";
    EXPECT_EQ(makeKey101(state, single), "k");
    EXPECT_EQ(state.firstOne, "I"); // a one-character word examines nothing after its first
}

struct SearchRig {
    FixtureDataSet data;
    WorkingState state;
    DiskTextFiles files;
    HeadlessToolkit toolkit;
    MemoryListBox List1;
    MemoryTextBox Text2{"Text2"};

    bool search(const std::string& word)
    {
        return searchSkeleton(state, files, toolkit, DataSet(data.folder()), word, List1, Text2);
    }
};

TEST(SkeletonSearch, ListsTheSpellingsWhoseKeysShareTheSkeleton)
{
    SearchRig rig;
    // Below the header, kamal's key has another skeleton, the blank-edged kev is trimmed, and a
    // line with an empty spelling field lists an empty entry; listed spellings are padded to 20
    // columns.
    rig.data.writeLines("pgk.txt", {
        FixtureDataSet::record("kavI", "kavi", "", ""),    // same skeleton
        FixtureDataSet::record("kavI", "kavI", "", "m-----"),
        FixtureDataSet::record("kAvo", "kAvo", "", ""),
        FixtureDataSet::record("kamal", "kamal", "", ""),
        FixtureDataSet::record(" kev ", "kev", "", ""),
        "kuv",                                             // spelling field empty
    });
    // The first line is the header, whatever it holds.
    for (const std::string word : {"kavI", " KUvA ", "kiv"}) {
        SCOPED_TRACE(word);
        // Capitals, blanks and other vowels give the same skeleton and the same list, which
        // replaces the earlier one rather than adding to it.
        ASSERT_TRUE(rig.search(word));
        EXPECT_EQ(rig.Text2.text(), "kv");
        EXPECT_EQ(rig.List1.items(),
                  (Items{"kavI                ", "kAvo                ", "kev                 ", ""}));
    }

    // No key in pgk.txt shares the skeleton ktr, so the list ends empty and no message is shown.
    ASSERT_TRUE(rig.search("kTr"));
    EXPECT_EQ(rig.Text2.text(), "ktr");
    EXPECT_EQ(rig.List1.count(), 0);
    EXPECT_TRUE(rig.toolkit.messages.empty());
}

TEST(SkeletonSearch, FixtureRecordsAndTheHeaderLine)
{
    SearchRig rig;
    ASSERT_TRUE(rig.search("kuTaru^"));
    EXPECT_EQ(rig.List1.items(), Items{"kUTaro              "});
    ASSERT_TRUE(rig.search("kavI"));
    EXPECT_EQ(rig.List1.items(), Items{"kavi                "});
}

TEST(SkeletonSearch, WordNamingNoPageFileIsReported)
{
    SearchRig rig;
    rig.List1.addItem("kept");
    for (const auto& [word, skeleton, file] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"", "", "pg.txt"}, {"   ", "", "pg.txt"}, {"xa", "x", "pgx.txt"},
             {"~a", "~", "pg~.txt"}, {"5", "5", "pg5.txt"}}) {
        rig.toolkit.messages.clear();
        // Empty and blank words have the empty skeleton and so name pg.txt; on failure the list
        // keeps its item while Text2 still shows the skeleton.
        EXPECT_FALSE(rig.search(word));
        EXPECT_EQ(rig.Text2.text(), skeleton);
        ASSERT_EQ(rig.toolkit.messages.size(), 1u);
        EXPECT_EQ(rig.toolkit.messages[0].text, file);
        EXPECT_EQ(rig.toolkit.messages[0].title, "Missing");
    }
    EXPECT_EQ(rig.List1.items(), Items{"kept"});
}

} // namespace
} // namespace quorle
