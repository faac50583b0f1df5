#include "cli/cmd_tools.h"

#include "engine/page_tools.h"
#include "platform/output_file.h"
#include "platform/printer.h"
#include "startup/data_set.h"
#include "startup/help_text.h"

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
    const auto section = findHelpSection(context.files, context.dataSet.helpPath(), letter.front());
    if (!section)
        throw UsageError{"the help text file holds no section \"" + letter + "\""};
    context.write(*section);
    return kSuccess;
}

int countCommand(Context& context, const std::vector<std::string>& args)
{
    if (!args.empty())
        throw UsageError{"count takes no arguments"};
    MemoryListBox List1;
    countReport(context.files, context.dataSet, List1);
    for (const std::string& row : List1.items())
        context.writeLine(row);
    return kSuccess;
}

int showCommand(Context& context, const std::vector<std::string>& args)
{
    if (args.size() != 1)
        throw UsageError{"show needs one ENTRY"};
    MemoryTextBox Text1(context.text(args[0]));
    MemoryTextBox Text2(" \r\n");
    PageViewer viewer(context.files, context.dataSet, context.toolkit, Text1, Text2,
                      context.startup.fieldStart);
    const ViewerOutcome outcome = viewer.show();
    if (outcome != ViewerOutcome::Done)
        return statusOf(outcome);
    // Line by line: the byte table's matches never span a line end.
    const std::string listing = Text2.text();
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
    return statusOf(outcome);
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

    MemoryTextBox Text1(context.text(args[0]));
    MemoryTextBox Text2(" \r\n");
    PageViewer viewer(context.files, context.dataSet, context.toolkit, Text1, Text2,
                      context.startup.fieldStart);
    // The trace is written as the printout goes, so a long page needs no
    // memory; text printed in the Gopika face carries 8-bit Gujarati.
    RecordingPrinter recorder;
    std::string face;
    recorder.sink = [&context, &face](const std::string& line) {
        if (line.starts_with("font\t"))
            face = line.substr(5, line.find('\t', 5) - 5);
        if (line.starts_with("text\t") && face == "Gopika") {
            context.write("text\t");
            context.writeGujarati(std::string_view(line).substr(5));
            context.writeLine("");
        } else {
            context.writeLine(line);
        }
    };
    std::unique_ptr<Printer> pdfPrinter;
    const ViewerOutcome outcome = viewer.print([&]() -> Printer* {
        if (trace)
            return &recorder;
        std::function<std::string(std::string_view)> decoder;
        if (const auto& glyphMap = context.startup.glyphMap)
            decoder = [&glyphMap](std::string_view bytes) { return glyphMap->decode(bytes); };
        pdfPrinter = pdfPrinterFactory()(args[2], decoder);
        return pdfPrinter.get();
    });
    return statusOf(outcome);
}

} // namespace quorle::cli
