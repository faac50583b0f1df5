#include "builder/data_set_writer.h"
#include "builder_test_support.h"
#include "support/build_paths.h"

#include "platform/text_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>

namespace quorle::builder {
namespace {
using namespace testing;

const std::string kWords = "\u0A98\u0AB0\n\u0A95\u0AB5\u0ABF\n"; // ઘર કવિ

bool holdsNewDataSet(const fs::path& folder)
{
    return readFile(folder / "pgg.txt").find("ghar") != std::string::npos;
}

TEST(DataSetWriter, ReplacesOnlyAFolderThatHoldsNothingButADataSet)
{
    struct Case {
        const char* name;
        std::vector<std::string> files; // in the output folder beforehand; "NAME/" a folder
        bool force;
        const char* message; // nullptr: the folder is replaced
        bool folderExists = true;
    };
    const Case cases[] = {
        {"new folder", {}, false, nullptr, false},
        {"empty folder", {}, false, nullptr},
        {"data set without --force", {"pgk.txt", "key.txt"}, false, "holds a data set; give --force to replace it"},
        {"data set with --force", {"pgk.txt", "key.txt"}, true, nullptr},
        {"data set and the user's files with --force", {"pgk.txt", "notes.txt", "key.txt", ".hidden"}, true,
         "holds other files than a data set (.hidden, notes.txt); choose a new or empty folder"},
        {"the user's file alone", {"notes.txt"}, false, "holds other files than a data set (notes.txt)"},
        {"a folder named as a page file", {"pga.txt/"}, true, "holds other files than a data set (pga.txt)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder scratch;
        const fs::path output = scratch.path() / "out";
        if (c.folderExists)
            fs::create_directory(output);
        for (const std::string& name : c.files) {
            if (name.ends_with('/'))
                fs::create_directory(output / name);
            else
                writeFile(output / name, "old\r\n");
        }
        writeFile(scratch.path() / "words.txt", kWords);
        std::vector<std::string> arguments = {"--output", output.string(), (scratch.path() / "words.txt").string()};
        if (c.force)
            arguments.insert(arguments.begin(), "--force");

        const BuildRun run = runBuilder(arguments, QUORLE_CURATED_LIST);
        if (c.message) {
            EXPECT_EQ(run.status, 2);
            EXPECT_NE(run.err.find(output.string() + " " + c.message), std::string::npos) << run.err;
            for (const std::string& name : c.files) {
                if (!name.ends_with('/')) {
                    EXPECT_EQ(readFile(output / name), "old\r\n") << name;
                }
            }
            EXPECT_FALSE(fs::exists(output / "pgg.txt"));
        } else {
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_TRUE(holdsNewDataSet(output));
            EXPECT_FALSE(fs::exists(output / "notes.txt"));
        }
        // Neither the new folder nor the replaced one stays behind.
        EXPECT_EQ(scratch.entries(), (std::set<std::string>{"out", "words.txt"}));
    }
    ScratchFolder scratch;
    writeFile(scratch.path() / "out", "a file");
    writeFile(scratch.path() / "words.txt", kWords);
    const BuildRun file = runBuilder(
        {"--force", "--output", (scratch.path() / "out").string(), (scratch.path() / "words.txt").string()},
        QUORLE_CURATED_LIST);
    EXPECT_EQ(file.status, 2);
    EXPECT_NE(file.err.find("out exists and is not a folder"), std::string::npos) << file.err;
}

TEST(DataSetWriter, WritesThroughALinkAndKeepsIt)
{
    struct Case {
        const char* name;
        bool relative;      // the link names its target relative to its folder
        bool targetExists;  // the target holds a data set
        const char* suffix; // after the link's name on the command line
    };
    const Case cases[] = {
        {"link to a data set", false, true, ""},
        {"link to a folder not made yet", false, false, ""},
        {"relative link given with a slash", true, true, "/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder scratch;
        const fs::path target = scratch.path() / "real";
        const fs::path link = scratch.path() / "link";
        if (c.targetExists) {
            fs::create_directory(target);
            writeFile(target / "pga.txt", "old\r\n");
        }
        const fs::path linkText = c.relative ? fs::path("real") : target;
        fs::create_directory_symlink(linkText, link);
        writeFile(scratch.path() / "words.txt", kWords);

        const BuildRun run = runBuilder({"--force", "--output", link.string() + c.suffix,
                                         (scratch.path() / "words.txt").string()},
                                        QUORLE_CURATED_LIST);
        EXPECT_EQ(run.status, 0) << run.err;
        ASSERT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link), linkText);
        EXPECT_TRUE(holdsNewDataSet(target));
        EXPECT_EQ(scratch.entries(), (std::set<std::string>{"link", "real", "words.txt"}));
    }
}

TEST(DataSetWriter, RemovesOnlyTheFoldersThatKilledBuildsLeft)
{
    ScratchFolder scratch;
    const fs::path& folder = scratch.path();
    auto makeFolder = [&](const std::string& name, const std::string& file) {
        fs::create_directory(folder / name);
        writeFile(folder / name / file, "old\r\n");
    };
    makeFolder(".out.building-Ab3xZ9", "pga.txt");     // left by a killed build
    makeFolder(".out.building-Live01", "pga.txt");     // a build that runs now
    makeFolder(".out.building-User01", "notes.txt");   // not written by a build
    makeFolder(".other.building-Qq1234", "pga.txt");   // another target's
    const UniqueFd running(::open((folder / ".out.building-Live01").c_str(), O_RDONLY | O_DIRECTORY));
    ASSERT_EQ(::flock(running.get(), LOCK_EX | LOCK_NB), 0);
    writeFile(folder / "words.txt", kWords);

    const BuildRun run = runBuilder({"--output", (folder / "out").string(), (folder / "words.txt").string()},
                                    QUORLE_CURATED_LIST);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(scratch.entries(), (std::set<std::string>{".other.building-Qq1234", ".out.building-Live01",
                                                        ".out.building-User01", "out", "words.txt"}));
}

// A FIFO as a table holds the build in its write phase, after the page files
// and before the tables, until the signal comes.
TEST(DataSetWriter, ASignalRemovesTheFolderBeingWritten)
{
    struct Case {
        int signal;
        bool leftBehind; // SIGKILL cannot be caught: the next build removes it
    };
    for (const Case c : {Case{SIGINT, false}, Case{SIGTERM, false}, Case{SIGKILL, true}}) {
        SCOPED_TRACE(strsignal(c.signal));
        ScratchFolder scratch;
        const fs::path tables = scratch.path() / "tables";
        fs::copy(QUORLE_DATA_DIR, tables, fs::copy_options::recursive);
        fs::remove(tables / "longtext.txt");
        ASSERT_EQ(::mkfifo((tables / "longtext.txt").c_str(), 0600), 0);
        writeFile(scratch.path() / "words.txt", kWords);
        const std::vector<std::string> listAndOutput = {"--output", (scratch.path() / "out").string(),
                                                        (scratch.path() / "words.txt").string()};
        std::vector<std::string> arguments = {"--tables", tables.string()};
        arguments.insert(arguments.end(), listAndOutput.begin(), listAndOutput.end());
        BuilderProcess builder(arguments, scratch.path() / "log");
        ASSERT_TRUE(builder.started());

        // The folder being written, once the build waits for the FIFO.
        auto building = [&] {
            for (const std::string& name : scratch.entries()) {
                if (name.starts_with(".out.building-"))
                    return scratch.path() / name;
            }
            return fs::path();
        };
        // Never a relative path: before the folder exists, a wordformat.txt
        // of the current folder must not count.
        auto tablesWritten = [&] {
            const fs::path folder = building();
            return !folder.empty() && fs::exists(folder / "wordformat.txt");
        };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!tablesWritten() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(tablesWritten()) << readFile(scratch.path() / "log");
        builder.signal(c.signal);
        const int status = builder.wait();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
        EXPECT_EQ(!building().empty(), c.leftBehind);
        EXPECT_FALSE(fs::exists(scratch.path() / "out"));

        const BuildRun next = runBuilder(listAndOutput, QUORLE_CURATED_LIST);
        EXPECT_EQ(next.status, 0) << next.err;
        EXPECT_EQ(scratch.entries(), (std::set<std::string>{"log", "out", "tables", "words.txt"}));
    }
}

TEST(DataSetWriter, RefusesAPageOverTheLineLimitAndWritesNothing)
{
    ScratchFolder scratch;
    Dictionary dictionary;
    dictionary.pages[kPageLetters.find('k')].assign(kMaxPageLines, Record{"ka", "ka", "k", std::string(kNoCode)});
    BuildCounts counts;
    const fs::path output = scratch.path() / "out";
    try {
        writeDataSet(dictionary, QUORLE_DATA_DIR, output.string(), false, counts);
        ADD_FAILURE() << "no error";
    } catch (const BuildError& error) {
        EXPECT_NE(std::string(error.what()).find("pgk.txt would hold 32768 lines"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(scratch.entries().empty());
}

} // namespace
} // namespace quorle::builder
