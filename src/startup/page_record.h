#pragma once
// Page-file records: reading one line into its fields and writing one.
//
// A page file is a header line and then one record a line, in fixed columns
// of 8-bit text (code page 1252), lines ended by CR LF:
//
//   columns  1-20  the lookup key
//           21-40  the roman spelling
//           41-60  the Gujarati form, 8-bit bytes for a Gujarati font layout
//           61-66  the part-of-speech code
//
// Fields are padded with blanks. A short line gives shorter or empty fields;
// the reader never fails. Every reader of the page files cuts records here,
// and every writer writes them here.
#include "startup/data_set.h"

#include <string>
#include <string_view>

namespace quorle {

class TextFiles;

inline constexpr int kRecordFieldWidth = 20; // key, spelling and Gujarati form
inline constexpr int kRecordCodeWidth = 6;   // part-of-speech code
inline constexpr std::string_view kRecordLineEnd = "\r\n";

// The fields of one line as stored, blanks kept: views into the line.
struct PageRecord {
    std::string_view key;
    std::string_view spelling;
    std::string_view gujarati;
    std::string_view code;
};

// Cuts a line (without its line end) into the four fields.
PageRecord cutRecord(std::string_view line);

// The key field alone (columns 1-20, blanks kept): a lookup compares it on
// every line of a page and cuts the other fields only where it matches.
inline std::string_view recordKey(std::string_view line)
{
    return line.substr(0, kRecordFieldWidth);
}

// Whether `text` fits a field of `width` columns: no longer, and no line end
// inside it.
bool fitsRecordField(std::string_view text, int width = kRecordFieldWidth);

// Appends one record line, each field padded with blanks, CR LF at its end.
// The fields must fit (fitsRecordField).
void appendRecordLine(std::string& text, std::string_view key, std::string_view spelling,
                      std::string_view gujarati, std::string_view code);
// The header line the builder writes at the top of each page file.
void appendHeaderLine(std::string& text);

// Reads a page file line by line, in blocks: a page of 20,000 records is
// read at about the cost of a bare scan of the file. The file is closed with
// the reader.
class PageReader {
public:
    // Throws RunTimeError when the file cannot be opened, as SequentialFile.
    PageReader(TextFiles& files, const std::string& path);
    ~PageReader();
    PageReader(const PageReader&) = delete;
    PageReader& operator=(const PageReader&) = delete;

    // Reads the header line, which is never a record. Throws RunTimeError
    // ("The file is empty") on an empty file.
    void skipHeader();
    // The next line (CR LF taken off), or false at the end of the file.
    // Inline: a lookup reads every line of a page.
    bool nextLine(std::string_view& line)
    {
        if (pending_.empty() && !nextBlock())
            return false;
        const std::size_t lineFeed = pending_.find('\n');
        line = pending_.substr(0, lineFeed);
        pending_.remove_prefix(lineFeed == std::string_view::npos ? pending_.size() : lineFeed + 1);
        if (lineFeed != std::string_view::npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return true;
    }
    // The next line cut into its fields, or false at the end of the file.
    bool nextRecord(PageRecord& record);

private:
    bool nextBlock();

    TextFiles& files_;
    int number_;
    std::string_view pending_; // lines read in bulk and not yet handed out
};

} // namespace quorle
