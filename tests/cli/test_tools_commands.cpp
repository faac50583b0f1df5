// The help, count, show and print commands on the fixture data set.
#include "cli/cli.h"
#include "cli/cmd_tools.h"
#include "platform/printer.h"
#include "support/fixture_data_set.h"
#include "support/run_command.h"

#include <gtest/gtest.h>


namespace quorle {
namespace {

using testing::CommandRun;
using testing::FixtureDataSet;
using testing::runQuorle;

TEST(HelpCommand, WritesTheSectionExactly)
{
    FixtureDataSet data;
    data.writeLines("longtext.txt", {"help", "A-   intro", "B    two ", "B-   lines", "B-", "C-   x",
                                     "Z-   end"});
    const CommandRun run = runQuorle(data.folder(), {"help", "B"});
    EXPECT_EQ(run.status, cli::kSuccess);
    EXPECT_EQ(run.out, "two lines\r\n\r\n");
    EXPECT_EQ(runQuorle(data.folder(), {"help", "BC"}).status, cli::kError);
}

TEST(HelpCommand, HeaderOnlyFileGivesTheEmptyTextAndAnAbsentSectionStaysAnError)
{
    FixtureDataSet data;
    data.writeLines("longtext.txt", {"help"});
    for (const char* letter : {"A", "Z", "a"}) {
        const CommandRun run = runQuorle(data.folder(), {"help", letter});
        EXPECT_EQ(run.status, cli::kSuccess) << letter;
        EXPECT_EQ(run.out, "") << letter;
        EXPECT_EQ(run.err, "") << letter;
    }
    for (const std::vector<std::string>& lines :
         {std::vector<std::string>{"help", "A-   intro"}, std::vector<std::string>{"help", ""}}) {
        data.writeLines("longtext.txt", lines);
        const CommandRun run = runQuorle(data.folder(), {"help", "B"});
        EXPECT_EQ(run.status, cli::kError);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "quorle: the help text file holds no section \"B\"\n");
    }
}

TEST(CountCommand, WritesOneReportWithTrailingBlanks)
{
    FixtureDataSet data;
    const CommandRun run = runQuorle(data.folder(), {"count"});
    EXPECT_EQ(run.status, cli::kSuccess);
    std::istringstream lines(run.out);
    std::vector<std::string> rows;
    for (std::string row; std::getline(lines, row);)
        rows.push_back(row);
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[0], "file      Words  Pages   ");
    EXPECT_EQ(rows[6], "pgk.txt       7   1 ");
    EXPECT_EQ(rows[24], "  Total      31     ");
}

TEST(ShowCommand, WritesTheListingOrReportsTheEntry)
{
    FixtureDataSet data;
    data.writeLines("pgt.txt", {FixtureDataSet::kHeader, FixtureDataSet::record("TArA", "TArA", "tara", "M-----"),
                                FixtureDataSet::record("Tel", "Tel", "t\xE9l", "m-----")});
    const CommandRun shown = runQuorle(data.folder(), {"show", " t "});
    EXPECT_EQ(shown.status, cli::kSuccess);
    EXPECT_EQ(shown.out, "tara                \r\nt\xC3\xA9l                 \r\n");

    const CommandRun raw = runQuorle(data.folder(), {"--raw", "show", "T"});
    EXPECT_EQ(raw.out, "tara                \r\nt\xE9l                 \r\n");

    const CommandRun refused = runQuorle(data.folder(), {"show", "A"});
    EXPECT_EQ(refused.status, cli::kError);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find("Try from 'aiuReokgcjztdTDnpfbmyrlvsSh'"), std::string::npos);

    const CommandRun missing = runQuorle(data.folder(), {"show", "aiu"});
    EXPECT_EQ(missing.status, cli::kError);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("pgaiu.txt"), std::string::npos);
}

TEST(PrintCommand, TracesPrinterOperations)
{
    FixtureDataSet data;
    const CommandRun run = runQuorle(data.folder(), {"print", "t", "--trace"});
    EXPECT_EQ(run.status, cli::kSuccess);
    EXPECT_EQ(run.out, "font\tCourier\t16\nat\t720\t1008\ntext\tt      page  1\n"
                       "font\tGopika\t12\nat\t720\t1440\ntext\ttara                \n"
                       "font\tCourier\t12\nat\t2304\t1440\ntext\tM-----\nend\n");
    EXPECT_EQ(runQuorle(data.folder(), {"print", "t"}).status, cli::kError);
    EXPECT_EQ(runQuorle(data.folder(), {"print", "A", "--trace"}).status, cli::kError);
}

TEST(PrintCommand, PdfGoesThroughTheRegisteredPrinter)
{
    FixtureDataSet data;
    EXPECT_EQ(runQuorle(data.folder(), {"print", "t", "--pdf", "out.pdf"}).status, cli::kError)
        << "no PDF printer without the windowed build";

    std::string pathAsked;
    std::size_t operations = 0;
    cli::setPdfPrinterFactory([&](const std::string& path,
                                  const std::function<std::string(std::string_view)>&) {
        pathAsked = path;
        // Counts operations as they pass: the printer is gone after the run.
        struct Counting final : Printer {
            explicit Counting(std::size_t& n) : count(n) {}
            void setFont(const std::string&, double) override { ++count; }
            void setPosition(double, double) override { ++count; }
            void print(const std::string&, TextKind) override { ++count; }
            void newPage() override { ++count; }
            void endDoc() override { ++count; }
            std::size_t& count;
        };
        return std::make_unique<Counting>(operations);
    });
    const CommandRun run = runQuorle(data.folder(), {"print", "t", "--pdf", "out.pdf"});
    cli::setPdfPrinterFactory(nullptr);
    EXPECT_EQ(run.status, cli::kSuccess);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(pathAsked, "out.pdf");
    EXPECT_EQ(operations, 10u);
}

} // namespace
} // namespace quorle
