#pragma once
// The maintenance tools over the page files: the line count report of the
// statistics window and the viewer's listing on screen and on the printer.
// Windows, the command line and the tests run these same operations; they
// return what they found, and the windows show it.
#include "startup/data_set.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace quorle {

class Printer;
class TextFiles;

// ---- Page statistics --------------------------------------------------------

inline constexpr int kLinesPerPage = 120;

// `n` right-aligned in at least `width` characters: the leading zeros of a
// zero-filled number become blanks (zero gives `width` blanks); a number
// with more digits is written in full.
std::string formatCount(std::int64_t n, int width);

// The rows of the report, in their fixed lengths (25, 20, 20). A number too
// wide for the row lengthens it rather than being cut.
std::string countHeadingRow();
std::string countPageRow(std::string_view letter, std::int64_t lines);
std::string countTotalRow(std::int64_t total);

// Every line of the page file of `letter`, header included. Counts are not
// limited to 16 bits.
std::int64_t countPageLines(TextFiles& files, const DataSet& dataSet, char letter);

// One report: hands the heading, a row per page letter and the total row
// (25 rows) to `addRow` as each is ready, so that the rows before a page
// file that cannot be read are shown. Returns the total.
std::int64_t countReport(TextFiles& files, const DataSet& dataSet,
                         const std::function<void(const std::string& row)>& addRow);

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
std::string codeNumbers(std::string_view code);

enum class ViewerOutcome {
    Done,      // listed, or printed to its end
    Refused,   // the entry is not a run of the viewer's letters
    Missing,   // the entry names no page file
    Cancelled, // no printer was chosen
};

// The page file an entry (as typed, blanks around it allowed) chose.
struct ViewerChoice {
    ViewerOutcome outcome = ViewerOutcome::Refused;
    std::string fileName; // empty when refused
    // "Display", then "Display " + the page file chosen.
    std::string caption() const;
};

struct ViewerListing {
    ViewerChoice choice;
    // The Gujarati form (columns 41-60, blanks kept) of every record, each
    // followed by CR LF; empty unless Done.
    std::string text;
};

ViewerListing listPageForms(TextFiles& files, const DataSet& dataSet, std::string_view entry);

// The printout of the chosen page file: one document of 120 records a page
// in three columns of 40, each record's Gujarati form (as 8-bit Gujarati
// text) and its part-of-speech code. `openPrinter` is asked for the printer
// once the page file is open and its header read; a null answer cancels the
// run before any output.
using PrinterSource = std::function<Printer*(const ViewerChoice& choice)>;
ViewerChoice printPage(TextFiles& files, const DataSet& dataSet, std::string_view entry,
                       const PrinterSource& openPrinter);

} // namespace quorle
