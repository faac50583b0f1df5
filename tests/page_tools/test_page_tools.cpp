// The line count report, the viewer's entry test, its listing and printout,
// and the rendering of part-of-speech codes.
#include "page_tools/page_tools.h"
#include "platform/printer.h"
#include "platform/run_time_error.h"
#include "platform/text_files.h"
#include "support/fixture_data_set.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorle {
namespace {

using testing::FixtureDataSet;

std::vector<std::string> numberedLines(int count)
{
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back("line " + std::to_string(i));
    return lines;
}

TEST(FormatCount, BlanksLeadingZerosOnlyAndWritesWideNumbersInFull)
{
    const struct {
        std::int64_t n;
        int sz;
        const char* text;
    } cases[] = {
        {250, 5, "  250"}, {3, 2, " 3"},       {274, 2, "274"},        {0, 5, "     "},
        {0, 2, "  "},      {1005, 5, " 1005"}, {40000, 5, "40000"},    {10, 2, "10"},
        {100000, 5, "100000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatCount(c.n, c.sz), c.text) << c.n << " in " << c.sz;
}

// The report's rows as they are handed out, and its total.
struct Report {
    std::vector<std::string> rows;
    std::int64_t total = -1;
};

Report countRows(TextFiles& files, const FixtureDataSet& data)
{
    Report report;
    report.total = countReport(files, DataSet(data.folder()),
                               [&report](const std::string& row) { report.rows.push_back(row); });
    return report;
}

TEST(CountReport, RowsForPageSizesAroundPageBoundaries)
{
    // The other 22 page files of the fixture hold 30 lines together.
    const struct {
        int lines;
        const char* row;
        const char* total;
    } cases[] = {
        {0, "pga.txt           1 ", "  Total      30     "},
        {1, "pga.txt       1   1 ", "  Total      31     "},
        {119, "pga.txt     119   1 ", "  Total     149     "},
        {120, "pga.txt     120   2 ", "  Total     150     "},
        {240, "pga.txt     240   3 ", "  Total     270     "},
    };
    FixtureDataSet data;
    DiskTextFiles files;
    for (const auto& c : cases) {
        data.writeLines("pga.txt", numberedLines(c.lines));
        const Report report = countRows(files, data);
        EXPECT_EQ(report.total, c.lines + 30);
        ASSERT_EQ(report.rows.size(), 25u);
        EXPECT_EQ(report.rows[0], "file      Words  Pages   ");
        EXPECT_EQ(report.rows[1], c.row) << c.lines << " lines";
        EXPECT_EQ(report.rows[24], c.total) << c.lines << " lines";
    }
}

TEST(CountReport, RowsFollowPageLetterOrderAndCountsPass16Bits)
{
    FixtureDataSet data;
    data.writeLines("pga.txt", numberedLines(40000));
    data.writeLines("pgi.txt", numberedLines(40000));
    data.writeLines("pgh.txt", numberedLines(20000));
    // A last line without CR LF still counts.
    data.writeBytes("pgz.txt", "header\r\nrecord");
    DiskTextFiles files;
    const Report report = countRows(files, data);
    EXPECT_EQ(report.total, 100000 + 29);

    std::string order;
    for (std::size_t row = 1; row <= 23; ++row)
        order += report.rows[row][2];
    EXPECT_EQ(order, "aiueokgcjztdnpfbmyrlvsh");
    EXPECT_EQ(report.rows[1], "pga.txt   40000  334");
    EXPECT_EQ(report.rows[10], "pgz.txt       2   1 ");
    EXPECT_EQ(report.rows[23], "pgh.txt   20000  167");
    EXPECT_EQ(report.rows[24], "  Total   100029    ");
    EXPECT_EQ(countPageLines(files, DataSet(data.folder()), 'i'), 40000);
}

TEST(CountReport, MissingPageFileIsARunTimeErrorAfterTheRowsBeforeIt)
{
    FixtureDataSet data;
    data.remove("pgu.txt");
    DiskTextFiles files;
    std::vector<std::string> rows;
    EXPECT_THROW(countReport(files, DataSet(data.folder()),
                             [&rows](const std::string& row) { rows.push_back(row); }),
                 RunTimeError);
    EXPECT_EQ(rows.size(), 3u); // heading, pga, pgi
}

TEST(CodeNumbers, RendersEachOfSixPositions)
{
    EXPECT_EQ(codeNumbers("mfnMFN"), " 13  6 14113106114");
    EXPECT_EQ(codeNumbers("gitzaN"), "  7  9 20 26  1114");
    EXPECT_EQ(codeNumbers("abc"), "  1  .  .  .  .  .");
    EXPECT_EQ(codeNumbers(""), "  .  .  .  .  .  .");
    EXPECT_EQ(codeNumbers("A-mm-----z"), "  .  . 13 13  .  .") << "only six positions count";
}

TEST(ViewerEntry, AcceptsRunsOfTheViewersLettersOnly)
{
    for (const char* entry : {"t", "T", "R", "S", "h", "Sh", "aiu", "TD", ""})
        EXPECT_TRUE(acceptsEntry(entry)) << '"' << entry << '"';
    for (const char* entry : {"A", "x", "ta", "hS", "t t", "aiuReokgcjztdTDnpfbmyrlvsSh "})
        EXPECT_FALSE(acceptsEntry(entry)) << '"' << entry << '"';

    EXPECT_EQ(viewerFileName("T"), "pgt.txt");
    EXPECT_EQ(viewerFileName("S"), "pgs.txt");
    EXPECT_EQ(viewerFileName("TD"), "pgtd.txt");
    EXPECT_EQ(viewerFileName(""), "pg.txt");
}

// A viewer over the fixture data set with a page t of the given records.
struct Viewer {
    explicit Viewer(const std::vector<std::string>& records = {})
    {
        std::vector<std::string> lines{FixtureDataSet::kHeader};
        lines.insert(lines.end(), records.begin(), records.end());
        data.writeLines("pgt.txt", lines);
    }

    ViewerListing show(std::string_view entry) { return listPageForms(files, DataSet(data.folder()), entry); }
    ViewerChoice print(std::string_view entry, const PrinterSource& source)
    {
        return printPage(files, DataSet(data.folder()), entry, source);
    }

    FixtureDataSet data;
    DiskTextFiles files;
};

std::vector<std::string> formRecords(int count)
{
    std::vector<std::string> records;
    for (int i = 1; i <= count; ++i)
        records.push_back(FixtureDataSet::record("k" + std::to_string(i), "s", "f" + std::to_string(i),
                                                 "m-----"));
    return records;
}

TEST(ViewerShow, ListsGujaratiColumnOfEveryRecordWithTrailingBlanks)
{
    Viewer v({
        FixtureDataSet::record("TArA", "TArA", "tara", "M-----"),
        "short line",
        FixtureDataSet::record("Tel", "Tel", "tel", ""),
        std::string(40, 'k') + "abcdefghijklmnopqrstuvwxyz",
    });
    const ViewerListing listing = v.show(" t ");
    EXPECT_EQ(listing.choice.outcome, ViewerOutcome::Done);
    EXPECT_EQ(listing.text, "tara                \r\n\r\ntel                 \r\n"
                            "abcdefghijklmnopqrst\r\n");
    EXPECT_EQ(listing.choice.caption(), "Display pgt.txt");

    EXPECT_EQ(v.show("T").text.substr(0, 6), "tara  ") << "T opens the page file of t";
}

TEST(ViewerShow, HeaderOnlyPageGivesEmptyText)
{
    Viewer v;
    EXPECT_EQ(v.show("t").choice.outcome, ViewerOutcome::Done);
    EXPECT_EQ(v.show("t").text, "");
}

TEST(ViewerShow, RefusedEntryListsNothingAndNamesNoFile)
{
    Viewer v(formRecords(1));
    for (const char* entry : {"A", "x", "t t"}) {
        const ViewerListing listing = v.show(entry);
        EXPECT_EQ(listing.choice.outcome, ViewerOutcome::Refused) << entry;
        EXPECT_EQ(listing.text, "") << entry;
        EXPECT_EQ(listing.choice.caption(), "Display") << entry;
    }
}

TEST(ViewerShow, EntryNamingNoPageFileIsReportedNotFatal)
{
    Viewer v(formRecords(1));
    const struct {
        const char* entry;
        const char* name;
    } cases[] = {{"aiu", "pgaiu.txt"}, {"   ", "pg.txt"}, {"TD", "pgtd.txt"}};
    for (const auto& c : cases) {
        const ViewerListing listing = v.show(c.entry);
        EXPECT_EQ(listing.choice.outcome, ViewerOutcome::Missing) << c.entry;
        EXPECT_EQ(listing.choice.fileName, c.name);
        EXPECT_EQ(listing.choice.caption(), "Display " + std::string(c.name));
        EXPECT_EQ(listing.text, "");
    }
}

TEST(ViewerShow, PageWithoutHeaderLineIsARunTimeError)
{
    Viewer v;
    v.data.writeBytes("pgt.txt", "");
    EXPECT_THROW(v.show("t"), RunTimeError);
}

// What the printer put where, in print order.
struct Placement {
    int page;
    std::string face;
    double points;
    long x;
    long y;
    std::string text;
    TextKind kind = TextKind::Plain;
};

std::vector<Placement> placements(const RecordingPrinter& printer)
{
    std::vector<Placement> result;
    Placement current{1, "", 0, 0, 0, "", TextKind::Plain};
    for (const auto& op : printer.operations) {
        switch (op.op) {
        case RecordingPrinter::Op::Font:
            current.face = op.text;
            current.points = op.a;
            break;
        case RecordingPrinter::Op::At:
            current.x = std::lround(op.a);
            current.y = std::lround(op.b);
            break;
        case RecordingPrinter::Op::Text:
            current.text = op.text;
            current.kind = op.kind;
            result.push_back(current);
            break;
        case RecordingPrinter::Op::NewPage:
            ++current.page;
            break;
        case RecordingPrinter::Op::End:
            break;
        }
    }
    return result;
}

TEST(ViewerPrint, HeaderOnlyAndOneRecord)
{
    Viewer empty;
    RecordingPrinter printer;
    EXPECT_EQ(empty.print("t ", [&](const ViewerChoice&) { return &printer; }).outcome, ViewerOutcome::Done);
    EXPECT_EQ(printer.traceLines(), (std::vector<std::string>{
                                        "font\tCourier\t16", "at\t720\t1008",
                                        "text\tt      page  1", "end"}));

    Viewer one(formRecords(1));
    RecordingPrinter printerOne;
    EXPECT_EQ(one.print(" t ", [&](const ViewerChoice&) { return &printerOne; }).outcome, ViewerOutcome::Done);
    EXPECT_EQ(printerOne.traceLines(),
              (std::vector<std::string>{"font\tCourier\t16", "at\t720\t1008",
                                        "text\t t      page  1", "font\tGopika\t12",
                                        "at\t720\t1440", "text\tf1                  ",
                                        "font\tCourier\t12", "at\t2304\t1440", "text\tm-----",
                                        "end"}));
}

TEST(ViewerPrint, FullPageFillsThreeColumnsThenAHeaderOnlyPage)
{
    Viewer v(formRecords(120));
    RecordingPrinter printer;
    EXPECT_EQ(v.print("t", [&](const ViewerChoice&) { return &printer; }).outcome, ViewerOutcome::Done);

    const std::vector<Placement> placed = placements(printer);
    ASSERT_EQ(placed.size(), 1u + 240u + 1u);
    // Record i (from 1) has its form at 1 + 2(i-1) + 1 and its code after it.
    auto form = [&](int i) { return placed[static_cast<std::size_t>(2 * i - 1)]; };
    auto code = [&](int i) { return placed[static_cast<std::size_t>(2 * i)]; };
    const struct {
        int record;
        long x, codeX, y;
    } cells[] = {{1, 720, 2304, 1440},   {2, 720, 2304, 1728},    {40, 720, 2304, 12672},
                 {41, 3600, 5184, 1440}, {80, 3600, 5184, 12672}, {81, 6480, 8064, 1440},
                 {120, 6480, 8064, 12672}};
    for (const auto& cell : cells) {
        EXPECT_EQ(form(cell.record).x, cell.x) << cell.record;
        EXPECT_EQ(form(cell.record).y, cell.y) << cell.record;
        EXPECT_EQ(form(cell.record).text, "f" + std::to_string(cell.record) +
                                              std::string(19 - std::to_string(cell.record).size(), ' '));
        EXPECT_EQ(form(cell.record).face, "Gopika");
        EXPECT_EQ(form(cell.record).kind, TextKind::Gujarati8Bit) << "the form is 8-bit Gujarati";
        EXPECT_EQ(code(cell.record).kind, TextKind::Plain);
        EXPECT_EQ(code(cell.record).x, cell.codeX) << cell.record;
        EXPECT_EQ(code(cell.record).y, cell.y) << cell.record;
        EXPECT_EQ(code(cell.record).face, "Courier");
        EXPECT_EQ(code(cell.record).page, 1);
    }

    const Placement& firstHeader = placed.front();
    const Placement& secondHeader = placed.back();
    EXPECT_EQ(firstHeader.text, "t      page  1");
    EXPECT_EQ(firstHeader.points, 16);
    EXPECT_EQ(secondHeader.page, 2);
    EXPECT_EQ(secondHeader.text, "t      page  2");
    EXPECT_EQ(secondHeader.face, "Courier");
    EXPECT_EQ(secondHeader.points, 12) << "later headers keep the code's font";
    EXPECT_EQ(secondHeader.x, 720);
    EXPECT_EQ(secondHeader.y, 1008);
    EXPECT_EQ(printer.traceLines().back(), "end");
}

TEST(ViewerPrint, RecordAfterAFullPageStartsPageTwo)
{
    Viewer v(formRecords(121));
    RecordingPrinter printer;
    EXPECT_EQ(v.print("T", [&](const ViewerChoice&) { return &printer; }).outcome, ViewerOutcome::Done);
    const std::vector<Placement> placed = placements(printer);
    ASSERT_EQ(placed.size(), 1u + 242u + 1u);
    const Placement& header = placed[241];
    EXPECT_EQ(header.text, "T      page  2");
    const Placement& last = placed[242];
    EXPECT_EQ(last.page, 2);
    EXPECT_EQ(last.text.substr(0, 4), "f121");
    EXPECT_EQ(last.x, 720);
    EXPECT_EQ(last.y, 1440);
    std::size_t newPages = 0;
    for (const std::string& line : printer.traceLines())
        newPages += line == "newpage";
    EXPECT_EQ(newPages, 1u);
}

TEST(ViewerPrint, NoPrinterIsAskedForARefusedOrMissingEntryAndNoneMeansNoOutput)
{
    Viewer v(formRecords(3));
    int asked = 0;
    std::string chosen;
    const PrinterSource none = [&](const ViewerChoice& choice) -> Printer* {
        ++asked;
        chosen = choice.caption();
        return nullptr;
    };
    EXPECT_EQ(v.print("A", none).outcome, ViewerOutcome::Refused);
    EXPECT_EQ(v.print("aiu", none).outcome, ViewerOutcome::Missing);
    EXPECT_EQ(asked, 0);
    const ViewerChoice cancelled = v.print("t", none);
    EXPECT_EQ(cancelled.outcome, ViewerOutcome::Cancelled);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(chosen, "Display pgt.txt") << "the printer is asked once the page file is chosen";
    EXPECT_EQ(cancelled.caption(), "Display pgt.txt");
}

} // namespace
} // namespace quorle
