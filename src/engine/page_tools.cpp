/*
 * Builds the fixed-column rows of the page line-count report and runs the viewer's show and print
 * operations over one page file. countReport writes a heading, then calls countWords once per
 * letter of kPageLetters, which counts a file's lines and appends its row, and ends with the total
 * row. PageViewer's show and print both begin with choosePageFile, which checks the entry in
 * Text1, names the file and sets the caption; only on Done do they open the file, skip its header
 * and take the form field from each record.
 */
#include "engine/page_tools.h"

#include "platform/controls.h"
#include "platform/printer.h"
#include "platform/text_files.h"
#include "platform/toolkit.h"
#include "startup/data_set.h"
#include "startup/startup.h"

#include <string>

namespace quorle {
namespace {

// Writes `text` over the blanks of `row` from 1-based `column`. A text that
// runs past the end lengthens the row: cutting it would misstate a number.
void placeAt(std::string& row, int column, std::string_view text)
{
    const auto from = static_cast<std::size_t>(column - 1);
    // Growing the row first keeps replace inside it, and the new room is blanks: a 25-column row
    // given 7 characters at column 20 becomes 26 long.
    if (row.size() < from + text.size())
        row.resize(from + text.size(), ' ');
    row.replace(from, text.size(), text);
}

} // namespace

std::string Myformat(std::int64_t n, int sz)
{
    // Zero-filling and then blanking the leading zeros right-aligns the digits: n=42, sz=5 gives
    // "00042" then "   42"; n=0, sz=2 gives "  "; n=123456, sz=5 stays "123456" because the loop
    // stops at the first nonzero digit.
    std::string digits = std::to_string(n);
    if (static_cast<int>(digits.size()) < sz)
        digits.insert(0, static_cast<std::size_t>(sz) - digits.size(), '0');
    for (int k = 0; k < sz && digits[static_cast<std::size_t>(k)] == '0'; ++k)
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
    placeAt(row, 11, Myformat(lines, 5));
    // Pages is lines / 120 + 1 in integer division: 119 lines give 1, 120 give 2, 250 give 3.
    placeAt(row, 18, Myformat(lines / kLinesPerPage + 1, 2));
    return row;
}

std::string countTotalRow(std::int64_t total)
{
    std::string row(20, ' ');
    placeAt(row, 11, Myformat(total, 5));
    // The number fills columns 11 onward and "Total" takes columns 3 to 7, so the two never
    // overlap.
    placeAt(row, 3, "Total");
    return row;
}

void countWords(TextFiles& files, const DataSet& dataSet, const std::string& c,
                std::int64_t& cnt, ListBox& List1)
{
    const std::string_view letter = trimTrailingBlanks(c);
    std::int64_t lines = 0;
    {
        SequentialFile page(files, dataSet.path(pageFileName(letter)));
        while (!page.atEnd()) {
            ++lines;
            page.readLineView();
        }
    }
    cnt = lines;
    List1.addItem(countPageRow(c, lines));
}

std::int64_t countReport(TextFiles& files, const DataSet& dataSet, ListBox& List1)
{
    std::int64_t total = 0;
    List1.addItem(countHeadingRow());
    // One row per character of kPageLetters, each counted into a fresh cnt, so the returned total
    // is the sum of the rows listed.
    for (char letter : kPageLetters) {
        std::int64_t cnt = 0;
        countWords(files, dataSet, std::string(1, letter), cnt, List1);
        total += cnt;
    }
    List1.addItem(countTotalRow(total));
    return total;
}

bool acceptsEntry(std::string_view entry)
{
    // A substring test: "iuR" and the empty entry pass because they occur in kViewerLetters, while
    // "ia" fails since those letters are not adjacent there.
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

std::string decode(const std::string& c)
{
    std::string result;
    result.reserve(18);
    // Always six renderings of three characters, 18 in all: positions past the end of c read as
    // '\0' and, like any unlisted character, give "  ."; "an" gives "  1 14  .  .  .  .".
    for (std::size_t k = 0; k < 6; ++k) {
        const char ch = k < c.size() ? c[k] : '\0';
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

PageViewer::PageViewer(TextFiles& files, const DataSet& dataSet, Toolkit& toolkit,
                       TextBox& Text1, TextBox& Text2, FieldStartTable fieldStart)
    : files_(files), dataSet_(dataSet), toolkit_(toolkit), Text1_(Text1),
      Text2_(Text2), fieldStart_(fieldStart)
{
}

ViewerOutcome PageViewer::choosePageFile(std::string& path)
{
    // Text2 is cleared before the entry is checked, so a refused or missing entry leaves it empty.
    Text2_.setText("");
    const std::string text = Text1_.text();
    const std::string_view entry = trimBlanks(text);
    if (!acceptsEntry(entry)) {
        toolkit_.messageBox(std::string(kRefusalText), std::string(kRefusalTitle));
        return ViewerOutcome::Refused;
    }
    const std::string name = viewerFileName(entry);
    // The caption is set before the existence test, so a Missing outcome still changes it.
    caption_ = std::string(kViewerCaption) + " " + name;
    path = dataSet_.path(name);
    // The entry test admits runs such as "aiu" and the empty entry, which
    // name no page file: say so and go on instead of failing.
    if (fileExists(files_, path) != -1) {
        toolkit_.messageBox(name, std::string(kMissingTitle));
        return ViewerOutcome::Missing;
    }
    return ViewerOutcome::Done;
}

ViewerOutcome PageViewer::show()
{
    std::string path;
    if (const ViewerOutcome outcome = choosePageFile(path); outcome != ViewerOutcome::Done)
        return outcome;
    SequentialFile page(files_, path);
    page.readLineView(); // the header line
    // The form field runs from fieldStart_[3] up to fieldStart_[4]; each record's slice is
    // followed by CR LF.
    const int start = fieldStart_[3];
    const int width = fieldStart_[4] - fieldStart_[3];
    std::string text;
    while (!page.atEnd()) {
        text += field(page.readLineView(), start, width);
        text += "\r\n";
    }
    Text2_.setText(text);
    return ViewerOutcome::Done;
}

ViewerOutcome PageViewer::print(const std::function<Printer*()>& openPrinter)
{
    std::string path;
    if (const ViewerOutcome outcome = choosePageFile(path); outcome != ViewerOutcome::Done)
        return outcome;
    SequentialFile page(files_, path);
    page.readLineView(); // the header line
    // The printer is asked for only after choosePageFile succeeds and the header is read, so a
    // refused or missing entry never prompts for one.
    Printer* printer = openPrinter ? openPrinter() : nullptr;
    if (!printer)
        return ViewerOutcome::Cancelled;

    const std::string heading = std::string(trimTrailingBlanks(Text1_.text())) + "      page ";
    const int formStart = fieldStart_[3];
    const int formWidth = fieldStart_[4] - fieldStart_[3];
    const int codeStart = fieldStart_[4];
    int slot = 0;
    int pageNumber = 1;
    // Only the first header has its own font; later headers keep the font
    // of the last code printed.
    printer->setFont("Courier", 16);
    for (;;) {
        printer->setPosition(720, 1008);
        printer->print(heading + " " + std::to_string(pageNumber));
        while (slot < kLinesPerPage) {
            if (page.atEnd()) {
                printer->endDoc();
                return ViewerOutcome::Done;
            }
            const std::string line(page.readLineView());
            // Slots 0 to 119 fill three columns of 40 top to bottom, and positions are inches
            // times 1440: slot 85 is column 2, row 5, so the form goes at (6480, 2880) and the
            // code 1.1 inches further right, at x 8064.
            const int column = slot / 40;
            const int row = slot % 40;
            // Positions in inches, single precision.
            const float x = 2.0f * static_cast<float>(column) + 0.5f;
            const float y = 0.2f * static_cast<float>(row) + 1.0f;
            printer->setFont("Gopika", 12);
            printer->setPosition(x * 1440.0f, y * 1440.0f);
            printer->print(std::string(field(line, formStart, formWidth)));
            printer->setFont("Courier", 12);
            printer->setPosition((x + 1.1f) * 1440.0f, y * 1440.0f);
            // The code is the six characters starting at fieldStart_[4], right after the form
            // field.
            printer->print(std::string(field(line, codeStart, 6)));
            ++slot;
        }
        // After 120 records a new page starts with the next number; the loop ends only through
        // endDoc, once the file runs out.
        printer->newPage();
        slot = 0;
        ++pageNumber;
    }
}

} // namespace quorle
