#include "platform/run_time_error.h"
#include "platform/text_files.h"
#include "platform/toolkit.h"
#include "startup/data_set.h"
#include "startup/help_text.h"
#include "startup/startup.h"
#include "support/fixture_data_set.h"
#include "support/build_paths.h"

#include <gtest/gtest.h>

namespace quorle {
namespace {

using testing::FixtureDataSet;

class StartupTest : public ::testing::Test {
protected:
    std::string help(char letter)
    {
        return readHelpSection(files, data.path("longtext.txt"), letter);
    }

    FixtureDataSet data;
    DiskTextFiles files;
    HeadlessToolkit toolkit;
};

TEST_F(StartupTest, OnlyTheFirstMissingPageInLetterOrderIsReported)
{
    data.remove("pgk.txt");
    data.remove("pgh.txt");
    data.remove("pgo.txt");
    try {
        runStartup(files, toolkit, DataSet(data.folder()));
        FAIL() << "start-up went on without a page file";
    } catch (const ProgramEnd& end) {
        EXPECT_NE(end.status, 0);
    }
    ASSERT_EQ(toolkit.messages.size(), 1u);
    EXPECT_EQ(toolkit.messages[0].text, "pgo.txt");
    EXPECT_EQ(toolkit.messages[0].title, "Missing");
}

TEST_F(StartupTest, CompleteDataSetLoadsTablesAndIntroduction)
{
    const StartupResult state = runStartup(files, toolkit, DataSet(data.folder()));
    EXPECT_EQ(state.introduction, "Type a word and press Enter.\r\n");
    EXPECT_TRUE(toolkit.messages.empty());
    EXPECT_EQ(state.keyTable.count, 5);
    EXPECT_EQ(state.keyTable.entries[1].pattern, "Gn");
    EXPECT_EQ(state.keyTable.entries[1].replacement, "gn");
    EXPECT_EQ(state.keyTable.entries[6].pattern, "~");
    EXPECT_EQ(state.wordFormatTable.count, 3);
    EXPECT_EQ(state.wordFormatTable.records[2].first, "verb tr.");
    EXPECT_EQ(state.wordFormatTable.records[2].second, "t");
    EXPECT_EQ(state.wordFormatTable.records[2].third, "3");
    EXPECT_EQ(state.fieldStart, (std::array<std::int16_t, 6>{0, 1, 21, 41, 61, 67}));
    EXPECT_EQ(files.freeFile(), 1) << "every file is closed again";
}

TEST_F(StartupTest, ShippedDataSetStarts)
{
    const StartupResult state = runStartup(files, toolkit, DataSet(QUORLE_DATA_DIR));
    EXPECT_FALSE(state.introduction.empty());
    EXPECT_GT(state.keyTable.count, 0);
    EXPECT_GT(state.wordFormatTable.count, 0);
}

TEST_F(StartupTest, KeyTableLimits)
{
    auto lines = [](int count) {
        std::vector<std::string> result;
        for (int i = 1; i <= count; ++i)
            result.push_back("p" + std::to_string(i) + "   xxxxr" + std::to_string(i) + "  ");
        return result;
    };
    struct Case {
        std::vector<std::string> lines;
        int keyCount;
        int terminatorAt; // 0: no terminator stored
    };
    auto with = [](std::vector<std::string> v, std::string last) {
        v.push_back(std::move(last));
        return v;
    };
    const Case cases[] = {
        {{"~"}, 0, 1},
        {with(lines(28), "~"), 28, 29},
        {lines(30), 29, 0},
        {with(lines(2), "~    xxxxignored"), 2, 3},
        {with(with(lines(1), "~a"), "~"), 2, 3},
        {{}, -1, 0},
    };
    for (const Case& c : cases) {
        data.writeLines("key.txt", c.lines);
        const KeyTable fresh = loadKeyTable(files, data.path("key.txt"));
        EXPECT_EQ(fresh.count, c.keyCount) << c.lines.size();
        if (c.terminatorAt) {
            EXPECT_EQ(fresh.entries[static_cast<std::size_t>(c.terminatorAt)].pattern, "~");
        }
    }
    data.writeLines("key.txt", lines(2));
    const KeyTable fresh = loadKeyTable(files, data.path("key.txt"));
    EXPECT_EQ(fresh.entries[1].pattern, "p1");
    EXPECT_EQ(fresh.entries[1].replacement, "r1") << "columns 6 to 9 never reach the table";

    data.writeLines("key.txt", lines(31));
    EXPECT_THROW(loadKeyTable(files, data.path("key.txt")), RunTimeError);
    EXPECT_EQ(files.freeFile(), 1);
}

TEST_F(StartupTest, WordFormatTableLimits)
{
    data.writeLines("wordformat.txt", {"title", "columns"});
    EXPECT_EQ(loadWordFormatTable(files, data.path("wordformat.txt")).count, 0);

    std::vector<std::string> lines = {"title", "columns"};
    for (int i = 0; i < 101; ++i)
        lines.push_back("1   name      m");
    data.writeLines("wordformat.txt", lines);
    EXPECT_EQ(loadWordFormatTable(files, data.path("wordformat.txt")).count, 101);

    lines.push_back("1   one too many");
    data.writeLines("wordformat.txt", lines);
    EXPECT_THROW(loadWordFormatTable(files, data.path("wordformat.txt")), RunTimeError);
    data.writeLines("wordformat.txt", {"only one header"});
    EXPECT_THROW(loadWordFormatTable(files, data.path("wordformat.txt")), RunTimeError);
}

TEST_F(StartupTest, MissingTableFilesAreRunTimeErrors)
{
    for (const char* name : {"key.txt", "wordformat.txt", "longtext.txt"}) {
        FixtureDataSet fresh;
        fresh.remove(name);
        EXPECT_THROW(runStartup(files, toolkit, DataSet(fresh.folder())), RunTimeError) << name;
    }
}

TEST_F(StartupTest, HelpSections)
{
    data.writeLines("longtext.txt", {
        "A-   header is never a section",
        "a-   small a is another section",
        "A    runs on ",
        "A-   to here",
        "A-",
        "B-   first B",
        "A-   a later run is ignored",
        "C",
        "C    x",
        "D-   last line of the file",
    });
    EXPECT_EQ(help('A'), "runs on to here\r\n\r\n");
    EXPECT_EQ(help('a'), "small a is another section\r\n");
    EXPECT_EQ(help('C'), "x") << "a line shorter than six characters adds nothing";
    EXPECT_EQ(help('D'), "last line of the file\r\n") << "a section may end the file";
    EXPECT_EQ(help('Q'), "") << "an absent section";
    EXPECT_EQ(files.freeFile(), 1);

    data.writeLines("longtext.txt", {"header only"});
    EXPECT_EQ(help('A'), "");
    data.writeBytes("longtext.txt", "");
    EXPECT_THROW(help('A'), RunTimeError);
}

TEST(TextFiles, LinesEofAndFreeNumbers)
{
    FixtureDataSet data;
    data.writeBytes("t.txt", "one\r\n\r\nthree\nfour\r");
    DiskTextFiles files;
    SequentialFile file(files, data.path("t.txt"));
    EXPECT_EQ(file.number(), 1);
    EXPECT_EQ(files.freeFile(), 2);
    std::vector<std::string> lines;
    while (!file.atEnd())
        lines.push_back(file.readLine());
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "", "three", "four\r"}));
    EXPECT_THROW(file.readLine(), RunTimeError);
    files.close(7); // not open: nothing happens
    EXPECT_THROW(SequentialFile(files, data.path("absent.txt")), RunTimeError);
    EXPECT_EQ(files.freeFile(), 2);
}

TEST(DataSetNames, PageLetterFolding)
{
    EXPECT_EQ(pageLetterOf('T'), 't');
    EXPECT_EQ(pageLetterOf('a'), 'a');
    EXPECT_EQ(pageLetterOf('x'), std::nullopt);
    EXPECT_EQ(pageLetterOf('X'), std::nullopt);
    EXPECT_EQ(pageLetterOf('/'), std::nullopt);
    EXPECT_EQ(pageLetterOf('\0'), std::nullopt);
    EXPECT_EQ(pageLetterOf('\xC1'), std::nullopt);
    EXPECT_EQ(pageFileNameFor("TArA"), "pgt.txt");
    EXPECT_EQ(pageFileNameFor("k"), "pgk.txt");
    EXPECT_EQ(pageFileNameFor("xk"), std::nullopt);
    EXPECT_EQ(pageFileNameFor(""), std::nullopt);
}

TEST(ProgramFolder, DataDirThenExecutableFolderThenInstalledLayout)
{
    FixtureDataSet data;
    EXPECT_EQ(findDataSet(std::string("/some/dir/"), "/x/quorle").folder(), "/some/dir");
    EXPECT_EQ(findDataSet(std::nullopt, data.path("quorle")).folder(), data.folder());
    EXPECT_EQ(findDataSet(std::nullopt, "/opt/q/bin/quorle").folder(), "/opt/q/share/quorle");
}

TEST(DataSetPaths, EveryFileLiesInTheFolder)
{
    const DataSet dataSet("/d/");
    EXPECT_EQ(dataSet.folder(), "/d");
    EXPECT_EQ(dataSet.pagePath('k'), "/d/pgk.txt");
    EXPECT_EQ(dataSet.keyTablePath(), "/d/key.txt");
    EXPECT_EQ(dataSet.wordFormatPath(), "/d/wordformat.txt");
    EXPECT_EQ(dataSet.helpPath(), "/d/longtext.txt");
    EXPECT_EQ(DataSet("/").path("pga.txt"), "//pga.txt") << "the root folder keeps its slash";
}

} // namespace
} // namespace quorle
