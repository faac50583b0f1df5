#include "builder/word_lists.h"
#include "builder_test_support.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>

namespace quorle::builder {
namespace {
using namespace testing;

TEST(WordLists, ReadsAWordALine)
{
    const std::string longest(kLongestLine, 'a');
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> words;
        std::size_t longLines;
    };
    const Case cases[] = {
        {"byte-order mark", "\xEF\xBB\xBF\u0A98\u0AB0\n\u0A95\u0AB5\u0ABF\n", {"\u0A98\u0AB0", "\u0A95\u0AB5\u0ABF"}, 0},
        {"hunspell .dic with a byte-order mark", "\xEF\xBB\xBF" "2\n\u0A98\u0AB0/12\n\u0A95\u0AB5\u0ABF\n",
         {"\u0A98\u0AB0", "\u0A95\u0AB5\u0ABF"}, 0},
        {"CR LF, blank lines and spaces, no last LF", "\u0A98\u0AB0\r\n\r\n  \u0A95\u0AB5\u0ABF \r\n\u0A98",
         {"\u0A98\u0AB0", "\u0A95\u0AB5\u0ABF", "\u0A98"}, 0},
        {"the longest line, with its CR", longest + "\r\n", {longest}, 0},
        {"longer lines passed over", "\u0A98\u0AB0\n" + longest + "a\n" + std::string(200000, 'b') + "\n\u0A95\u0AB5\u0ABF",
         {"\u0A98\u0AB0", "\u0A95\u0AB5\u0ABF"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder scratch;
        writeFile(scratch.path() / "list.txt", c.text);
        const WordList list = readWordList((scratch.path() / "list.txt").string());
        EXPECT_EQ(list.words, c.words);
        EXPECT_EQ(list.longLines, c.longLines);
        if (c.longLines > 0) {
            EXPECT_EQ(list.firstLongLine, 2u);
        }
    }
}

TEST(WordLists, ReadsAPipe)
{
    ScratchFolder scratch;
    const fs::path pipe = scratch.path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::jthread writer([&] { writeFile(pipe, "\u0A98\u0AB0\n\u0A95\u0AB5\u0ABF\n"); });
    EXPECT_EQ(readWordList(pipe.string()).words, (std::vector<std::string>{"\u0A98\u0AB0", "\u0A95\u0AB5\u0ABF"}));
}

// Every input the builder refuses: status 2, a message naming the file and
// the reason, and no folder written.
TEST(WordLists, TheBuilderRefusesWhatIsNoList)
{
    struct Case {
        const char* name;
        std::string list;    // written to list.txt, unless `path` names another file
        std::string curated; // written to curated.tsv
        std::string path;    // "DIR": the scratch folder
        std::string message;
        bool curatedFolder = false; // curated.tsv is a folder
    };
    const std::string longLine(kLongestLine + 1, 'x');
    const Case cases[] = {
        {"empty list", "", "", "", "list.txt holds no words"},
        {"blank lines only", "\n \r\n\t\n", "", "", "list.txt holds no words"},
        {"only a byte-order mark", "\xEF\xBB\xBF", "", "", "list.txt holds no words"},
        {"only a long line", longLine, "", "",
         "list.txt holds no words (only 1 line(s) longer than 4096 bytes, passed over)"},
        {"a directory", "", "", "DIR", "cannot read DIR: Is a directory"},
        {"a device", "", "", "/dev/zero", "cannot read /dev/zero: not a file or a pipe"},
        {"a missing list", "", "", "/nonexistent/list.txt", "cannot read /nonexistent/list.txt: No such file"},
        {"curated line without a tab", "\u0A98\u0AB0\n", "ghar n-----\n", "",
         "curated.tsv:1: expected a spelling, a tab and a six-character code"},
        {"curated code too short", "\u0A98\u0AB0\n", "\xEF\xBB\xBF# codes\nghar\tn----\n", "", "curated.tsv:2: expected"},
        {"curated repeat", "\u0A98\u0AB0\n", "ghar\tn-----\nkavi\tm-----\nghar\tm-----\n", "",
         "curated.tsv:3: \"ghar\" repeats line 1"},
        {"curated long line", "\u0A98\u0AB0\n", "ghar\tn-----\n" + longLine + "\n", "",
         "curated.tsv:2: longer than 4096 bytes"},
        {"curated list a directory", "\u0A98\u0AB0\n", "", "", "curated.tsv: Is a directory", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder scratch;
        writeFile(scratch.path() / "list.txt", c.list);
        if (c.curatedFolder)
            fs::create_directory(scratch.path() / "curated.tsv");
        else
            writeFile(scratch.path() / "curated.tsv", c.curated);
        std::string path = c.path.empty() ? (scratch.path() / "list.txt").string() : c.path;
        std::string message = c.message;
        if (path == "DIR") {
            path = scratch.path().string();
            message.replace(message.find("DIR"), 3, path);
        }
        const BuildRun run = runBuilder({"--output", (scratch.path() / "out").string(), path},
                                        (scratch.path() / "curated.tsv").string());
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(scratch.path() / "out"));
    }
}

// One line of a gigabyte (sparse, so it costs no disk) and a word: the line
// is passed over with a message, and the build stays small.
TEST(WordLists, AGigabyteLineCostsNoMemory)
{
    ScratchFolder scratch;
    const fs::path list = scratch.path() / "huge.txt";
    writeFile(list, "");
    fs::resize_file(list, std::uintmax_t{1} << 30);
    std::ofstream(list, std::ios::binary | std::ios::app) << "\n\u0A98\u0AB0\n";

    BuilderProcess builder({"--hunspell", (scratch.path() / "hunspell").string(), list.string()},
                           scratch.path() / "log");
    ASSERT_TRUE(builder.started());
    const int status = builder.wait();
    const std::string log = readFile(scratch.path() / "log");
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;
    EXPECT_NE(log.find(list.string() + ": passed over 1 line(s) longer than 4096 bytes, the first at line 1"),
              std::string::npos) << log;
    EXPECT_NE(log.find("words read\t" + list.string() + "\t1\n"), std::string::npos) << log;
    rusage usage{};
    ASSERT_EQ(::getrusage(RUSAGE_CHILDREN, &usage), 0);
    constexpr long kCeilingKiB = 200 * 1024; // reading the whole line took 6 GB
    EXPECT_LT(usage.ru_maxrss, kCeilingKiB);
    std::cout << "peak resident memory " << usage.ru_maxrss / 1024 << " MiB\n";
}

TEST(WordLists, NormalisesTheListsSpellingOfGujarati)
{
    const std::pair<std::string, std::string> cases[] = {
        {"અત:", "અતઃ"},                        // colon after a Gujarati letter: the visarga
        {"a:b", "a:b"},                        // elsewhere it stays
        {"ક\u0ACD\u0ABC", "ક\u0ABC\u0ACD"}, // NFC orders the nukta before the virama
        {"\xff", ""},                          // not UTF-8
    };
    for (const auto& [word, normal] : cases)
        EXPECT_EQ(normaliseWord(word), normal) << word;
}

} // namespace
} // namespace quorle::builder
