#include "cli/cmd_tools.h"

#include "page_tools/page_tools.h"
#include "platform/output_file.h"
#include "platform/printer.h"
#include "startup/data_set.h"
#include "startup/help_text.h"
#include "platform/text_files.h"

namespace quorle::cli {
namespace {

PdfPrinterFactory& pdfPrinterFactory()
{
    static PdfPrinterFactory factory;
    return factory;
}

int statusOf(ViewerOutcome outcome)
{
    return outcome == ViewerOutcome::Done ? kSuccess : kError;
}

// The viewer's refusals, as its window shows them in a message box.
int reportChoice(Context& context, const ViewerChoice& choice)
{
    if (choice.outcome == ViewerOutcome::Refused)
        context.error(std::string(kRefusalTitle) + ": " + std::string(kRefusalText));
    else if (choice.outcome == ViewerOutcome::Missing)
        context.error(std::string(kMissingTitle) + ": " + choice.fileName);
    return statusOf(choice.outcome);
}

// A help text file of its header line alone holds no section at all; its
// reader gives every letter the empty text.
bool holdsOnlyItsHeader(TextFiles& files, const std::string& path)
{
    SequentialFile help(files, path);
    help.readLineView();
    return help.atEnd();
}

} // namespace

void setPdfPrinterFactory(PdfPrinterFactory factory)
{
    pdfPrinterFactory() = std::move(factory);
}

int helpCommand(Context& context, const std::vector<std::string>& args)
{
    const std::string letter = args.size() == 1 ? context.text(args[0]) : std::string();
    if (letter.size() != 1)
        throw UsageError{"help needs one LETTER"};
    const std::string path = context.dataSet.helpPath();
    const auto section = findHelpSection(context.files, path, letter.front());
    if (!section && !holdsOnlyItsHeader(context.files, path))
        throw UsageError{"the help text file holds no section \"" + letter + "\""};
    context.write(section.value_or(std::string()));
    return kSuccess;
}

int countCommand(Context& context, const std::vector<std::string>& args)
{
    if (!args.empty())
        throw UsageError{"count takes no arguments"};
    // Rows are written once the report is whole: a page file that cannot be
    // read leaves no report.
    std::vector<std::string> rows;
    countReport(context.files, context.dataSet, [&rows](const std::string& row) { rows.push_back(row); });
    for (const std::string& row : rows)
        context.writeLine(row);
    return kSuccess;
}

int showCommand(Context& context, const std::vector<std::string>& args)
{
    if (args.size() != 1)
        throw UsageError{"show needs one ENTRY"};
    const ViewerListing viewed = listPageForms(context.files, context.dataSet, context.text(args[0]));
    if (viewed.choice.outcome != ViewerOutcome::Done)
        return reportChoice(context, viewed.choice);
    // Line by line: the byte table's matches never span a line end.
    const std::string& listing = viewed.text;
    std::size_t start = 0;
    while (start < listing.size()) {
        std::size_t end = listing.find("\r\n", start);
        const bool lineEnd = end != std::string::npos;
        if (!lineEnd)
            end = listing.size();
        context.writeGujarati(std::string_view(listing).substr(start, end - start));
        if (lineEnd)
            context.write("\r\n");
        start = lineEnd ? end + 2 : end;
    }
    return kSuccess;
}

int printCommand(Context& context, const std::vector<std::string>& args)
{
    const bool trace = args.size() == 2 && args[1] == "--trace";
    const bool pdf = args.size() == 3 && args[1] == "--pdf";
    if (!trace && !pdf)
        throw UsageError{"print needs ENTRY and --trace or --pdf FILE"};
    if (pdf && !pdfPrinterFactory())
        throw UsageError{"PDF output is not available in this build"};

    // Checked before the page is read, so that no file of the data set
    // can be replaced by the printout.
    if (pdf)
        refuseTargetInFolder(args[2], context.dataSet.folder());

    // The trace is written as the printout goes, so a long page needs no
    // memory.
    RecordingPrinter recorder;
    recorder.sink = [&context](const RecordingPrinter::Operation& operation) {
        if (operation.op == RecordingPrinter::Op::Text && operation.kind == TextKind::Gujarati8Bit) {
            context.write("text\t");
            context.writeGujarati(operation.text);
            context.writeLine("");
        } else {
            context.writeLine(RecordingPrinter::traceLine(operation));
        }
    };
    std::unique_ptr<Printer> pdfPrinter;
    const ViewerChoice printed = printPage(context.files, context.dataSet, context.text(args[0]), [&](const ViewerChoice&) -> Printer* {
        if (trace)
            return &recorder;
        std::function<std::string(std::string_view)> decoder;
        if (const auto& glyphMap = context.startup.glyphMap)
            decoder = [&glyphMap](std::string_view bytes) { return glyphMap->decode(bytes); };
        pdfPrinter = pdfPrinterFactory()(args[2], decoder);
        return pdfPrinter.get();
    });
    return reportChoice(context, printed);
}

} // namespace quorle::cli
