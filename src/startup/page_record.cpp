/*
 * Cuts page-file lines into their fixed-column fields and builds record lines in the same layout.
 * PageReader holds one TextFiles file number, from freeFile in its constructor to close in its
 * destructor. nextLine hands out lines from pending_, which nextBlock refills a block at a time.
 * skipHeader reads the header line, so it comes before the first record is read.
 */
#include "startup/page_record.h"

#include "platform/text_files.h"

namespace quorle {

PageRecord cutRecord(std::string_view line)
{
    // Positions 1 to 4 of kFieldStart give the starts of the key, spelling, Gujarati and code
    // fields; position 0 is not used here.
    return {field(line, kFieldStart[1], kRecordFieldWidth),
            field(line, kFieldStart[2], kRecordFieldWidth),
            field(line, kFieldStart[3], kRecordFieldWidth),
            field(line, kFieldStart[4], kRecordCodeWidth)};
}

bool fitsRecordField(std::string_view text, int width)
{
    // With width 20, a text of 20 characters fits and one of 21 does not. find_first_of rejects a
    // lone CR or a lone LF as well as the pair.
    return text.size() <= static_cast<std::size_t>(width) &&
           text.find_first_of(kRecordLineEnd) == std::string_view::npos;
}

namespace {

void appendPadded(std::string& text, std::string_view value, int width)
{
    text += value;
    // A longer value is appended whole, not cut, and every later column shifts, which is why
    // callers must check fitsRecordField first.
    if (value.size() < static_cast<std::size_t>(width))
        text.append(static_cast<std::size_t>(width) - value.size(), ' ');
}

} // namespace

void appendRecordLine(std::string& text, std::string_view key, std::string_view spelling,
                      std::string_view gujarati, std::string_view code)
{
    appendPadded(text, key, kRecordFieldWidth);
    appendPadded(text, spelling, kRecordFieldWidth);
    appendPadded(text, gujarati, kRecordFieldWidth);
    appendPadded(text, code, kRecordCodeWidth);
    text += kRecordLineEnd;
}

void appendHeaderLine(std::string& text)
{
    appendRecordLine(text, "key", "spelling", "gujarati", "code");
}

PageReader::PageReader(TextFiles& files, const std::string& path)
    : files_(files), number_(files.freeFile())
{
    files_.open(path, number_);
}

PageReader::~PageReader()
{
    files_.close(number_);
}

void PageReader::skipHeader()
{
    files_.readLineView(number_);
}

bool PageReader::nextBlock()
{
    // Returns false at the end of the file, and nextLine then reports the end too.
    return files_.nextLines(number_, pending_);
}

bool PageReader::nextRecord(PageRecord& record)
{
    std::string_view line;
    if (!nextLine(line))
        return false;
    record = cutRecord(line);
    return true;
}

} // namespace quorle
