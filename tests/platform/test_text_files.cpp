#include "platform/run_time_error.h"
#include "platform/text_files.h"
#include "support/fixture_data_set.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace quorle {
namespace {

using testing::FixtureDataSet;

std::vector<std::string> readAll(TextFiles& files, const std::string& path)
{
    SequentialFile file(files, path);
    std::vector<std::string> lines;
    while (!file.atEnd())
        lines.push_back(file.readLine());
    return lines;
}

std::string joined(const std::vector<std::string>& lines, const std::string& end)
{
    std::string bytes;
    for (const auto& line : lines)
        bytes += line + end;
    return bytes;
}

// The block buffer is 64 KiB: lines are placed to end, and CR LF to be split,
// on its boundaries, and to outgrow it many times.
TEST(DiskTextFiles, LinesAcrossBlockBoundaries)
{
    constexpr std::size_t kBlock = 1 << 16;
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::string lineEnd;
    };
    const std::vector<Case> cases = {
        {"CR LF split by the block end", {std::string(kBlock - 1, 'a'), "b", "c"}, "\r\n"},
        {"LF as the block's last byte", {std::string(kBlock - 1, 'a'), "b"}, "\n"},
        {"line of exactly one block", {std::string(kBlock, 'x'), ""}, "\r\n"},
        {"line of many blocks among short ones",
         {"first", std::string(5 * kBlock + 123, 'y'), "last"}, "\r\n"},
        {"many short lines", std::vector<std::string>(40000, "kamal  kml"), "\n"},
    };
    FixtureDataSet data;
    DiskTextFiles files;
    for (const auto& c : cases) {
        data.writeBytes("t.txt", joined(c.lines, c.lineEnd));
        EXPECT_EQ(readAll(files, data.path("t.txt")), c.lines) << c.name;
    }
    // No final line end; and a short file read into a buffer that held a long one.
    data.writeBytes("t.txt", std::string(3 * kBlock, 'z') + "\r\nend");
    EXPECT_EQ(readAll(files, data.path("t.txt")),
              (std::vector<std::string>{std::string(3 * kBlock, 'z'), "end"}));
    data.writeBytes("t.txt", "p\r\nq");
    EXPECT_EQ(readAll(files, data.path("t.txt")), (std::vector<std::string>{"p", "q"}));
    data.writeBytes("t.txt", "");
    EXPECT_TRUE(readAll(files, data.path("t.txt")).empty());
}

TEST(DiskTextFiles, OnlyReadableRegularFilesOpen)
{
    namespace fs = std::filesystem;
    FixtureDataSet data;
    data.writeBytes("plain.txt", "x\r\n");
    fs::create_directory(data.path("folder.txt"));
    ASSERT_EQ(::mkfifo(data.path("fifo.txt").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", data.path("zero.txt"));
    fs::create_symlink(data.path("loop.txt"), data.path("loop.txt"));
    fs::create_symlink(data.path("absent.txt"), data.path("dangling.txt"));
    const struct {
        std::string name;
        std::string reason;
    } cases[] = {
        {"plain.txt", ""},
        {"absent.txt", "File not found"},
        {"dangling.txt", "File not found"},
        {"plain.txt/below", "File not found"},
        {"folder.txt", "Is a directory"},
        {"fifo.txt", "Is not a regular file (FIFO)"},
        {"zero.txt", "Is not a regular file (character device)"},
        {"loop.txt", "Too many levels of symbolic links"},
    };
    DiskTextFiles files;
    for (const auto& c : cases) {
        const std::string path = data.path(c.name);
        EXPECT_EQ(unreadableReason(files, path), c.reason) << c.name;
        EXPECT_EQ(fileExists(files, path), c.reason.empty()) << c.name;
        if (c.reason.empty())
            continue;
        try {
            files.open(path, 1);
            ADD_FAILURE() << c.name << " opened";
        } catch (const RunTimeError& error) {
            EXPECT_EQ(error.file(), path);
            EXPECT_EQ(std::string(error.what()), c.reason + ": " + path);
        }
    }
    EXPECT_EQ(files.freeFile(), 1);
}

TEST(DiskTextFiles, AnUnreadableFileSaysSo)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "needs a non-root user (root reads any file)";
    FixtureDataSet data;
    data.writeBytes("locked.txt", "x\r\n");
    std::filesystem::permissions(data.path("locked.txt"), std::filesystem::perms::none);
    DiskTextFiles files;
    EXPECT_EQ(unreadableReason(files, data.path("locked.txt")), "Permission denied");
}

} // namespace
} // namespace quorle
