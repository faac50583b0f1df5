#pragma once
// The maintenance tools over the page files: the line count report of the
// statistics window and the viewer's listing on screen and on the printer.
// Windows, the command line and the tests run these same operations.
#include "startup/data_set.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace quorle {

class ListBox;
class Printer;
class TextBox;
class TextFiles;
class Toolkit;

// ---- Page statistics --------------------------------------------------------

inline constexpr int kLinesPerPage = 120;

// `n` right-aligned in at least `sz` characters: the leading zeros of a
// zero-filled number become blanks (zero gives `sz` blanks); a number with
// more digits is written in full.
std::string Myformat(std::int64_t n, int sz);

// The rows of the report, in their fixed lengths (25, 20, 20). A number too
// wide for the row lengthens it rather than being cut.
std::string countHeadingRow();
std::string countPageRow(std::string_view letter, std::int64_t lines);
std::string countTotalRow(std::int64_t total);

// Counts every line of the page file of `c` (header included) into `cnt` and
// appends its row to `List1`. Counts are not limited to 16 bits.
void countWords(TextFiles& files, const DataSet& dataSet, const std::string& c,
                std::int64_t& cnt, ListBox& List1);

// One press of Count: appends the heading, a row per page letter and the
// total row to `List1` (25 rows). Returns the total.
std::int64_t countReport(TextFiles& files, const DataSet& dataSet, ListBox& List1);

// ---- Page viewer and printout -----------------------------------------------

inline constexpr std::string_view kViewerLetters = "aiuReokgcjztdTDnpfbmyrlvsSh";
inline constexpr std::string_view kRefusalText = "Try from 'aiuReokgcjztdTDnpfbmyrlvsSh'";
inline constexpr std::string_view kRefusalTitle = "OOPS!";
inline constexpr std::string_view kMissingTitle = "Missing";
inline constexpr std::string_view kViewerCaption = "Display";


// An entry (already trimmed) names a page file when it is a run of the
// viewer's letters: one letter, several consecutive ones, or none.
bool acceptsEntry(std::string_view entry);

// "pg" + entry + ".txt" with capitals folded to small letters, since the
// records of a capital live in the page file of its small letter.
std::string viewerFileName(std::string_view entry);

// The six renderings, three characters each, of the characters of a
// part-of-speech code.
std::string decode(const std::string& c);

enum class ViewerOutcome {
    Done,    // shown, or printed to its end
    Refused, // the entry is not a run of the viewer's letters
    Missing, // the entry names no page file (reported in a "Missing" box)
    Cancelled, // no printer was chosen
};

// The operations of the viewer window over its two text boxes and caption.
class PageViewer {
public:
    PageViewer(TextFiles& files, const DataSet& dataSet, Toolkit& toolkit, TextBox& Text1,
               TextBox& Text2, FieldStartTable fieldStart = kFieldStart);

    // Show: Text2 gets the Gujarati form of every record, each followed by
    // CR LF, in one assignment.
    ViewerOutcome show();

    // Print: one document of 120 records a page in three columns of 40.
    // `openPrinter` is asked for the printer once the page file is open and
    // its header read; a null answer cancels the run before any output.
    ViewerOutcome print(const std::function<Printer*()>& openPrinter);

    // "Display", then "Display " + the page file last chosen.
    const std::string& caption() const { return caption_; }

private:
    ViewerOutcome choosePageFile(std::string& path);

    TextFiles& files_;
    DataSet dataSet_;
    Toolkit& toolkit_;
    TextBox& Text1_;
    TextBox& Text2_;
    FieldStartTable fieldStart_;
    std::string caption_{kViewerCaption};
};

} // namespace quorle
