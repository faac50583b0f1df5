#include "page_tools/page_tools.h"

#include "platform/printer.h"
#include "platform/text_files.h"
#include "startup/data_set.h"
#include "startup/page_record.h"

#include <string>

namespace quorle {
namespace {

// Writes `text` over the blanks of `row` from 1-based `column`. A text that
// runs past the end lengthens the row: cutting it would misstate a number.
void placeAt(std::string& row, int column, std::string_view text)
{
    const auto from = static_cast<std::size_t>(column - 1);
    if (row.size() < from + text.size())
        row.resize(from + text.size(), ' ');
    row.replace(from, text.size(), text);
}

} // namespace

std::string formatCount(std::int64_t n, int width)
{
    std::string digits = std::to_string(n);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    for (int k = 0; k < width && digits[static_cast<std::size_t>(k)] == '0'; ++k)
        digits[static_cast<std::size_t>(k)] = ' ';
    return digits;
}

std::string countHeadingRow()
{
    std::string row(25, ' ');
    placeAt(row, 1, "file");
    placeAt(row, 11, "Words");
    placeAt(row, 18, "Pages");
    return row;
}

std::string countPageRow(std::string_view letter, std::int64_t lines)
{
    std::string row(20, ' ');
    placeAt(row, 1, pageFileName(letter));
    placeAt(row, 11, formatCount(lines, 5));
    placeAt(row, 18, formatCount(lines / kLinesPerPage + 1, 2));
    return row;
}

std::string countTotalRow(std::int64_t total)
{
    std::string row(20, ' ');
    placeAt(row, 11, formatCount(total, 5));
    placeAt(row, 3, "Total");
    return row;
}

std::int64_t countPageLines(TextFiles& files, const DataSet& dataSet, char letter)
{
    PageReader page(files, dataSet.pagePath(letter));
    std::int64_t lines = 0;
    std::string_view line;
    while (page.nextLine(line))
        ++lines;
    return lines;
}

std::int64_t countReport(TextFiles& files, const DataSet& dataSet,
                         const std::function<void(const std::string& row)>& addRow)
{
    std::int64_t total = 0;
    addRow(countHeadingRow());
    for (char letter : kPageLetters) {
        const std::int64_t lines = countPageLines(files, dataSet, letter);
        addRow(countPageRow(std::string_view(&letter, 1), lines));
        total += lines;
    }
    addRow(countTotalRow(total));
    return total;
}

bool acceptsEntry(std::string_view entry)
{
    return kViewerLetters.find(entry) != std::string_view::npos;
}

std::string viewerFileName(std::string_view entry)
{
    std::string letters;
    letters.reserve(entry.size());
    for (char c : entry)
        letters += pageLetterOf(c).value_or(c);
    return pageFileName(letters);
}

std::string codeNumbers(std::string_view code)
{
    std::string result;
    result.reserve(18);
    for (std::size_t k = 0; k < 6; ++k) {
        const char ch = k < code.size() ? code[k] : '\0';
        switch (ch) {
        case 'a': result += "  1"; break;
        case 'f': result += "  6"; break;
        case 'g': result += "  7"; break;
        case 'i': result += "  9"; break;
        case 'm': result += " 13"; break;
        case 'n': result += " 14"; break;
        case 't': result += " 20"; break;
        case 'z': result += " 26"; break;
        case 'F': result += "106"; break;
        case 'M': result += "113"; break;
        case 'N': result += "114"; break;
        default: result += "  ."; break;
        }
    }
    return result;
}

std::string ViewerChoice::caption() const
{
    std::string caption(kViewerCaption);
    if (!fileName.empty())
        caption += " " + fileName;
    return caption;
}

namespace {

ViewerChoice choosePageFile(TextFiles& files, const DataSet& dataSet, std::string_view typed)
{
    ViewerChoice choice;
    const std::string_view entry = trimBlanks(typed);
    if (!acceptsEntry(entry))
        return choice;
    choice.fileName = viewerFileName(entry);
    // The entry test admits runs such as "aiu" and the empty entry, which
    // name no page file: say so and go on instead of failing.
    choice.outcome = fileExists(files, dataSet.path(choice.fileName))
                         ? ViewerOutcome::Done
                         : ViewerOutcome::Missing;
    return choice;
}

} // namespace

ViewerListing listPageForms(TextFiles& files, const DataSet& dataSet, std::string_view entry)
{
    ViewerListing listing{choosePageFile(files, dataSet, entry), {}};
    if (listing.choice.outcome != ViewerOutcome::Done)
        return listing;
    PageReader page(files, dataSet.path(listing.choice.fileName));
    page.skipHeader();
    PageRecord record;
    while (page.nextRecord(record)) {
        listing.text += record.gujarati;
        listing.text += "\r\n";
    }
    return listing;
}

ViewerChoice printPage(TextFiles& files, const DataSet& dataSet, std::string_view entry,
                       const PrinterSource& openPrinter)
{
    ViewerChoice choice = choosePageFile(files, dataSet, entry);
    if (choice.outcome != ViewerOutcome::Done)
        return choice;
    PageReader page(files, dataSet.path(choice.fileName));
    page.skipHeader();
    Printer* printer = openPrinter ? openPrinter(choice) : nullptr;
    if (!printer) {
        choice.outcome = ViewerOutcome::Cancelled;
        return choice;
    }

    const std::string heading = std::string(trimTrailingBlanks(entry)) + "      page ";
    int slot = 0;
    int pageNumber = 1;
    // Only the first header has its own font; later headers keep the font
    // of the last code printed.
    printer->setFont("Courier", 16);
    PageRecord record;
    for (;;) {
        printer->setPosition(720, 1008);
        printer->print(heading + " " + std::to_string(pageNumber), TextKind::Plain);
        while (slot < kLinesPerPage) {
            if (!page.nextRecord(record)) {
                printer->endDoc();
                return choice;
            }
            const int column = slot / 40;
            const int row = slot % 40;
            // Positions in inches, single precision.
            const float x = 2.0f * static_cast<float>(column) + 0.5f;
            const float y = 0.2f * static_cast<float>(row) + 1.0f;
            printer->setFont("Gopika", 12);
            printer->setPosition(x * 1440.0f, y * 1440.0f);
            printer->print(std::string(record.gujarati), TextKind::Gujarati8Bit);
            printer->setFont("Courier", 12);
            printer->setPosition((x + 1.1f) * 1440.0f, y * 1440.0f);
            printer->print(std::string(record.code), TextKind::Plain);
            ++slot;
        }
        printer->newPage();
        slot = 0;
        ++pageNumber;
    }
}

} // namespace quorle
