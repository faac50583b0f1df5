#include "platform/output_file.h"
#include "platform/run_time_error.h"
#include "support/fixture_data_set.h"
#include "support/file_content.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

namespace quorle {
using quorle::testing::readFile;

namespace {

namespace fs = std::filesystem;
using testing::FixtureDataSet;

std::size_t filesIn(const std::string& folder)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

class OutputFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        out = data.folder() + "/out";
        fs::create_directory(out);
        target = out + "/print.pdf";
        std::ofstream(target) << "old";
    }
    FixtureDataSet data;
    std::string out;
    std::string target;
};

TEST_F(OutputFileTest, CommitReplacesTheTargetWhole)
{
    const std::string big(200000, 'p'); // more than one flush
    {
        AtomicOutputFile file(target);
        file.write(big);
        file.write("end");
        EXPECT_EQ(readFile(target), "old") << "the target changes only on commit";
        file.commit();
    }
    EXPECT_EQ(readFile(target), big + "end");
    EXPECT_EQ(filesIn(out), 1u) << "no temporary file is left";

    AtomicOutputFile fresh(out + "/new.pdf");
    fresh.write("n");
    fresh.commit();
    EXPECT_EQ(readFile(out + "/new.pdf"), "n");
    EXPECT_NE(fs::status(out + "/new.pdf").permissions() & fs::perms::others_read, fs::perms::none)
        << "a new file gets the usual permissions, not the temporary file's 0600";
}

TEST_F(OutputFileTest, WithoutCommitNothingChanges)
{
    {
        AtomicOutputFile file(target);
        file.write("half");
    }
    EXPECT_EQ(readFile(target), "old");
    EXPECT_EQ(filesIn(out), 1u);
}

TEST_F(OutputFileTest, AFailedWriteIsAnErrorAndKeepsTheOldFile)
{
    // A file size limit makes the temporary file's writes fail (EFBIG).
    struct sigaction ignore {}, previous {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &previous);
    rlimit limit{}, saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    limit = saved;
    limit.rlim_cur = 1000;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::string message;
    try {
        AtomicOutputFile file(target);
        file.write(std::string(100000, 'x'));
        file.commit();
    } catch (const RunTimeError& error) {
        message = error.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::sigaction(SIGXFSZ, &previous, nullptr);
    EXPECT_EQ(message, "Cannot write the file (File too large): " + target);
    EXPECT_EQ(readFile(target), "old");
    EXPECT_EQ(filesIn(out), 1u);
}

TEST_F(OutputFileTest, AFullDeviceIsAnError)
{
    AtomicOutputFile file("/dev/full");
    file.write("pdf");
    try {
        file.commit();
        FAIL() << "writing to a full device succeeded";
    } catch (const RunTimeError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot write the file (No space left on device): /dev/full");
    }
    EXPECT_TRUE(fs::is_character_file("/dev/full")) << "a device is written in place, never replaced";
}

TEST_F(OutputFileTest, ADirectoryTargetIsRefused)
{
    EXPECT_THROW(AtomicOutputFile{out}, RunTimeError);
}

TEST_F(OutputFileTest, AReadOnlyFolderIsAnErrorAndKeepsTheOldFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder; needs a non-root user";
    fs::permissions(out, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(AtomicOutputFile{target}, RunTimeError);
    fs::permissions(out, fs::perms::owner_all);
    EXPECT_EQ(readFile(target), "old");
}

TEST_F(OutputFileTest, TargetsInTheDataFolderAreRefused)
{
    const std::string folder = data.folder();
    fs::create_symlink(folder, out + "/link-to-data");
    const struct {
        std::string target;
        bool inside;
    } cases[] = {
        {folder + "/pgk.txt", true},
        {folder + "/new.pdf", true},                    // does not exist yet
        {folder + "/out/../pgk.txt", true},
        {out + "/link-to-data/pgk.txt", true},          // through a link
        {folder, true},
        {folder + "/nowhere/deeper/x.pdf", true},
        {folder + "-other/x.pdf", false},               // shares only a name prefix
        {fs::temp_directory_path().string() + "/x.pdf", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(liesInFolder(c.target, folder + "/out/.."), c.inside) << c.target;
        if (c.inside)
            EXPECT_THROW(refuseTargetInFolder(c.target, folder), RunTimeError) << c.target;
        else
            EXPECT_NO_THROW(refuseTargetInFolder(c.target, folder)) << c.target;
    }
}

} // namespace
} // namespace quorle
