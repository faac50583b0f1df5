#include "page_tools/skeleton.h"
#include "platform/text_files.h"
#include "support/fixture_data_set.h"

#include <gtest/gtest.h>

#include <tuple>

namespace quorle {
namespace {

using testing::FixtureDataSet;
using Items = std::vector<std::string>;

struct SearchRig {
    FixtureDataSet data;
    DiskTextFiles files;
    SkeletonMatches found;

    bool search(const std::string& word)
    {
        found = findSkeletonMatches(files, DataSet(data.folder()), word);
        return !found.missingPageFile;
    }
};

TEST(SkeletonSearch, ListsTheSpellingsWhoseKeysShareTheSkeleton)
{
    SearchRig rig;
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
        ASSERT_TRUE(rig.search(word));
        EXPECT_EQ(rig.found.skeleton, "kv");
        EXPECT_EQ(rig.found.spellings,
                  (Items{"kavI                ", "kAvo                ", "kev                 ", ""}));
    }

    ASSERT_TRUE(rig.search("kTr"));
    EXPECT_EQ(rig.found.skeleton, "ktr");
    EXPECT_TRUE(rig.found.spellings.empty());
}

TEST(SkeletonSearch, FixtureRecordsAndTheHeaderLine)
{
    SearchRig rig;
    ASSERT_TRUE(rig.search("kuTaru^"));
    EXPECT_EQ(rig.found.spellings, Items{"kUTaro              "});
    ASSERT_TRUE(rig.search("kavI"));
    EXPECT_EQ(rig.found.spellings, Items{"kavi                "});
}

TEST(SkeletonSearch, WordNamingNoPageFileNamesTheMissingFile)
{
    SearchRig rig;
    for (const auto& [word, skeleton, file] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"", "", "pg.txt"}, {"   ", "", "pg.txt"}, {"xa", "x", "pgx.txt"},
             {"~a", "~", "pg~.txt"}, {"5", "5", "pg5.txt"}}) {
        EXPECT_FALSE(rig.search(word));
        EXPECT_EQ(rig.found.skeleton, skeleton);
        EXPECT_EQ(rig.found.missingPageFile, file);
        EXPECT_TRUE(rig.found.spellings.empty());
    }
}

} // namespace
} // namespace quorle
