#include "builder/word_lists.h"

#include "builder/build_error.h"
#include "platform/text_files.h"
#include "startup/page_record.h"

#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/stringpiece.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace quorle::builder {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The lines of a file, each without its LF and a CR before it, read through a
// buffer of fixed size: a line longer than kLongestLine is passed over (its
// bytes read and dropped) and reported as such.
class LineReader {
public:
    explicit LineReader(std::string path) : path_(std::move(path))
    {
        fd_ = UniqueFd(::open(path_.c_str(), O_RDONLY | O_CLOEXEC));
        if (!fd_)
            fail(errno);
        struct stat status {};
        if (::fstat(fd_.get(), &status) != 0)
            fail(errno);
        if (S_ISDIR(status.st_mode))
            fail(EISDIR);
        // A device such as /dev/zero would be read without end.
        if (!S_ISREG(status.st_mode) && !S_ISFIFO(status.st_mode))
            throw BuildError("cannot read " + path_ + ": not a file or a pipe");
    }

    // The next line in `line` (valid until the next call), or false at the
    // end. `tooLong` says that the line was passed over; `line` is then empty.
    bool next(std::string_view& line, bool& tooLong)
    {
        tooLong = false;
        for (;;) {
            const char* const from = buffer_.data() + begin_;
            const char* const newline = static_cast<const char*>(std::memchr(from, '\n', end_ - begin_));
            if (newline || (exhausted_ && begin_ < end_)) {
                const std::size_t length = newline ? static_cast<std::size_t>(newline - from) : end_ - begin_;
                line = std::string_view(from, length);
                begin_ += newline ? length + 1 : length;
                return take(line, tooLong);
            }
            if (exhausted_)
                return false;
            if (end_ - begin_ > kLongestLine + 1) { // a CR may follow the longest line
                skipRestOfLine();
                line = {};
                tooLong = true;
                ++number_;
                return true;
            }
            fill();
        }
    }

    // The number of the line `next` gave last, from 1.
    std::size_t lineNumber() const { return number_; }
    const std::string& path() const { return path_; }

private:
    [[noreturn]] void fail(int error) const
    {
        throw BuildError("cannot read " + path_ + ": " + std::strerror(error));
    }

    bool take(std::string_view& line, bool& tooLong)
    {
        ++number_;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (number_ == 1 && line.starts_with(kByteOrderMark))
            line.remove_prefix(kByteOrderMark.size());
        if (line.size() > kLongestLine) {
            line = {};
            tooLong = true;
        }
        return true;
    }

    // Moves the unread bytes to the front and reads after them.
    void fill()
    {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
        const ssize_t count = readSome(buffer_.data() + end_, buffer_.size() - end_);
        if (count == 0)
            exhausted_ = true;
        end_ += static_cast<std::size_t>(count);
    }

    // Drops bytes up to and with the next LF, or to the end of the file.
    void skipRestOfLine()
    {
        for (;;) {
            const char* const from = buffer_.data() + begin_;
            if (const void* newline = std::memchr(from, '\n', end_ - begin_)) {
                begin_ += static_cast<std::size_t>(static_cast<const char*>(newline) - from) + 1;
                return;
            }
            begin_ = end_ = 0;
            const ssize_t count = readSome(buffer_.data(), buffer_.size());
            if (count == 0) {
                exhausted_ = true;
                return;
            }
            end_ = static_cast<std::size_t>(count);
        }
    }

    ssize_t readSome(char* into, std::size_t size)
    {
        for (;;) {
            const ssize_t count = ::read(fd_.get(), into, size);
            if (count >= 0)
                return count;
            if (errno != EINTR)
                fail(errno);
        }
    }

    std::string path_;
    UniqueFd fd_;
    std::vector<char> buffer_ = std::vector<char>(std::size_t{1} << 16);
    std::size_t begin_ = 0; // first byte not yet given out
    std::size_t end_ = 0;   // one past the last byte read
    bool exhausted_ = false;
    std::size_t number_ = 0;
};

std::string_view trimSpace(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

bool isCount(std::string_view line)
{
    line = trimSpace(line);
    return !line.empty() && std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// In UTF-8 the Gujarati block U+0A80-U+0AFF is E0 AA xx and E0 AB xx.
bool endsWithGujarati(std::string_view text)
{
    const std::size_t n = text.size();
    return n >= 3 && static_cast<unsigned char>(text[n - 3]) == 0xE0 &&
           (static_cast<unsigned char>(text[n - 2]) & 0xFE) == 0xAA;
}

bool isUtf8(std::string_view text)
{
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(text.data(), i, length, c);
        if (c < 0)
            return false;
    }
    return true;
}

} // namespace

WordList readWordList(const std::string& path)
{
    LineReader lines(path);
    WordList list;
    bool hunspell = false;
    std::string_view line;
    for (bool tooLong; lines.next(line, tooLong);) {
        if (tooLong) {
            if (list.longLines++ == 0)
                list.firstLongLine = lines.lineNumber();
            continue;
        }
        if (lines.lineNumber() == 1 && isCount(line)) {
            hunspell = true;
            continue;
        }
        if (hunspell)
            line = line.substr(0, line.find('/'));
        line = trimSpace(line);
        if (!line.empty())
            list.words.emplace_back(line);
    }
    if (list.words.empty()) {
        std::string message = path + " holds no words";
        if (list.longLines > 0)
            message += " (only " + std::to_string(list.longLines) + " line(s) longer than " +
                       std::to_string(kLongestLine) + " bytes, passed over)";
        throw BuildError(message);
    }
    return list;
}

std::vector<CuratedWord> readCurated(const std::string& path)
{
    LineReader lines(path);
    std::vector<CuratedWord> words;
    std::unordered_map<std::string, std::size_t> lineOf;
    std::string_view line;
    for (bool tooLong; lines.next(line, tooLong);) {
        const std::size_t number = lines.lineNumber();
        const std::string where = path + ":" + std::to_string(number) + ": ";
        if (tooLong)
            throw BuildError(where + "longer than " + std::to_string(kLongestLine) + " bytes");
        if (trimSpace(line).empty() || line.front() == '#')
            continue;
        const std::size_t tab = line.find('\t');
        const std::string_view spelling = line.substr(0, tab);
        const std::string_view code = tab == std::string_view::npos ? std::string_view{} : line.substr(tab + 1);
        if (spelling.empty() || code.size() != static_cast<std::size_t>(kRecordCodeWidth) ||
            spelling.find(' ') != std::string_view::npos)
            throw BuildError(where + "expected a spelling, a tab and a six-character code");
        const auto [earlier, added] = lineOf.emplace(std::string(spelling), number);
        if (!added)
            throw BuildError(where + "\"" + std::string(spelling) + "\" repeats line " +
                             std::to_string(earlier->second));
        words.push_back({std::string(spelling), std::string(code)});
    }
    return words;
}

std::string readWholeFile(const std::string& path)
{
    std::error_code ignored;
    if (fs::is_directory(path, ignored))
        throw BuildError("cannot read " + path + ": " + std::strerror(EISDIR));
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw BuildError("cannot read " + path);
    std::string text;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size < 0)
        throw BuildError("cannot read " + path);
    text.resize(static_cast<std::size_t>(size));
    if (!in.read(text.data(), size))
        throw BuildError("cannot read " + path);
    return text;
}

std::string normaliseWord(std::string_view utf8)
{
    if (!isUtf8(utf8))
        return {};
    std::string visarga;
    visarga.reserve(utf8.size() + 2);
    for (char c : utf8) {
        if (c == ':' && endsWithGujarati(visarga))
            visarga += "\u0A83";
        else
            visarga += c;
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return {};
    // Almost every word is NFC already; the check is much cheaper than a copy.
    if (nfc->isNormalizedUTF8(visarga, status) && U_SUCCESS(status))
        return visarga;
    status = U_ZERO_ERROR;
    std::string normal;
    icu::StringByteSink<std::string> sink(&normal);
    nfc->normalizeUTF8(0, visarga, sink, nullptr, status);
    return U_SUCCESS(status) ? normal : std::string{};
}

} // namespace quorle::builder
