#include "cli/cli.h"
#include "support/fixture_data_set.h"
#include "support/run_command.h"

#include <gtest/gtest.h>


namespace quorle {
namespace {

using testing::CommandRun;
using testing::FixtureDataSet;
using testing::runQuorle;

TEST(SortCommand, PrintsTheSortedEntriesAndTheProgress)
{
    FixtureDataSet data;
    const CommandRun keys = runQuorle(data.folder(), {"sort", "k-1"});
    EXPECT_EQ(keys.status, cli::kSuccess);
    EXPECT_EQ(keys.err, "");
    EXPECT_EQ(keys.out, "entry\tkamal               \n"
                        "entry\tkavI                \n"
                        "entry\tkAl                 \n"
                        "entry\tkAl                 \n"
                        "entry\tkAl                 \n"
                        "entry\tkuTaro              \n"
                        "progress\t 5\n");

    const CommandRun spellings = runQuorle(data.folder(), {"sort", "K"});
    EXPECT_EQ(spellings.status, cli::kSuccess);
    EXPECT_EQ(spellings.out, "entry\tkamal               \n"
                             "entry\tkavi                \n"
                             "entry\tkAl                 \n"
                             "entry\tkAl                 \n"
                             "entry\tkAL                 \n"
                             "entry\tkUTaro              \n"
                             "progress\t 5\n");

    const CommandRun empty = runQuorle(data.folder(), {"sort", "u-1"});
    EXPECT_EQ(empty.status, cli::kSuccess);
    EXPECT_EQ(empty.out, "progress\t \n");
}

TEST(SortCommand, AnswerNamingNoPageFileFails)
{
    FixtureDataSet data;
    for (const auto& [answer, message] : std::vector<std::pair<std::string, std::string>>{
             {"x-1", "quorle: \"x\" names no page file: the answer must begin with one of the "
                     "page letters aiueokgcjztdnpfbmyrlvsh (or a capital of one)\n"},
             {"", "quorle: \"\" names no page file: the answer must begin with one of the page "
                  "letters aiueokgcjztdnpfbmyrlvsh (or a capital of one)\n"}}) {
        const CommandRun run = runQuorle(data.folder(), {"sort", answer});
        EXPECT_EQ(run.status, cli::kError);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, message);
    }
    EXPECT_EQ(runQuorle(data.folder(), {"sort"}).status, cli::kError);

    data.writeBytes("pgo.txt", "");
    const CommandRun fault = runQuorle(data.folder(), {"sort", "o-1"});
    EXPECT_EQ(fault.status, cli::kError);
    EXPECT_NE(fault.err.find("pgo.txt"), std::string::npos);
}

TEST(SkeletonCommand, PrintsTheSkeletonAndTheMatchingSpellings)
{
    FixtureDataSet data;
    const CommandRun found = runQuorle(data.folder(), {"skeleton", " KuvA "});
    EXPECT_EQ(found.status, cli::kSuccess);
    EXPECT_EQ(found.out, "skeleton\tkv\nrow\tkavi                \n");

    const CommandRun capital = runQuorle(data.folder(), {"skeleton", "kTr"});
    EXPECT_EQ(capital.status, cli::kSuccess);
    EXPECT_EQ(capital.out, "skeleton\tktr\nrow\tkUTaro              \n");

    const CommandRun missing = runQuorle(data.folder(), {"skeleton", "xa"});
    EXPECT_EQ(missing.status, cli::kError);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("\"xa\" names no page file"), std::string::npos) << missing.err;
}

} // namespace
} // namespace quorle
