#pragma once
// Sequential reading of 8-bit text files: one byte is one character, lines end
// with CR LF (a bare LF is accepted too).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorle {

class TextFiles {
public:
    virtual ~TextFiles() = default;
    // The lowest file number not in use, from 1.
    virtual int freeFile() const = 0;
    // Throws RunTimeError("File not found", path) when the file does not exist,
    // and a RunTimeError naming the reason when it cannot be read.
    virtual void open(const std::string& path, int fileNumber) = 0;
    // Throws RunTimeError("Input past end of file", path) at the end (of an
    // empty file: "The file is empty"). The view
    // stays valid until the file is read again or closed.
    virtual std::string_view readLineView(int fileNumber) = 0;
    std::string readLine(int fileNumber) { return std::string(readLineView(fileNumber)); }
    virtual bool eof(int fileNumber) = 0;
    // The next line in `line` (valid as readLineView's), or false at the end
    // instead of an error: one call a line for a loop that reads to the end.
    virtual bool nextLine(int fileNumber, std::string_view& line)
    {
        if (eof(fileNumber))
            return false;
        line = readLineView(fileNumber);
        return true;
    }
    // Lines in bulk, for a loop that reads every line and splits them itself:
    // one or more lines in `lines`, each but perhaps the last ended by its LF
    // (CR LF kept), or false at the end. Valid as readLineView's.
    virtual bool nextLines(int fileNumber, std::string_view& lines)
    {
        return nextLine(fileNumber, lines);
    }
    // Closing a number that is not open does nothing.
    virtual void close(int fileNumber) = 0;
};

// A file descriptor closed with its owner.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    ~UniqueFd();
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Closes now and reports close's error number (0 when fine).
    int close();

private:
    int fd_ = -1;
};

// Reads regular files only, through a block buffer that is reused by the next
// open, so a line costs no system call, no copy and no allocation. A
// directory, FIFO, device or link loop is refused at open, so no read can
// block or run without end.
class DiskTextFiles final : public TextFiles {
public:
    int freeFile() const override;
    void open(const std::string& path, int fileNumber) override;
    std::string_view readLineView(int fileNumber) override;
    bool eof(int fileNumber) override;
    bool nextLine(int fileNumber, std::string_view& line) override;
    bool nextLines(int fileNumber, std::string_view& lines) override;
    void close(int fileNumber) override;

private:
    struct Buffer {
        std::unique_ptr<char[]> bytes;
        std::size_t capacity = 0;
    };
    struct OpenFile {
        std::string path;
        UniqueFd fd;
        Buffer buffer;
        std::size_t begin = 0;    // first byte not yet consumed
        std::size_t end = 0;      // one past the last byte read
        std::size_t scanned = 0;  // bytes from `begin` on known to hold no LF
        bool exhausted = false;   // the file has nothing more
        bool lineRead = false;    // reading past the end of an empty file says so
        // Reads more bytes after the unconsumed ones; false at the end.
        bool refill();
        bool atEnd();
    };
    OpenFile& openFile(int fileNumber);
    // The line at `begin`; the file is not at its end.
    static std::string_view takeLine(OpenFile& file);
    OpenFile* findFile(int fileNumber);
    std::map<int, OpenFile> files_;
    // The file looked up last: a read loop finds its file without a search.
    int lastNumber_ = 0;
    OpenFile* lastFile_ = nullptr;
    std::vector<Buffer> spareBuffers_;
};

// Opens `path` for reading without blocking (a FIFO with no writer would
// wait forever) and accepts only a regular file; throws RunTimeError
// ("File not found", "Is not a regular file (FIFO)", the system's reason).
UniqueFd openRegularFile(const std::string& path);

// One file opened under a free number for the life of the object.
class SequentialFile {
public:
    SequentialFile(TextFiles& files, const std::string& path);
    ~SequentialFile();
    SequentialFile(const SequentialFile&) = delete;
    SequentialFile& operator=(const SequentialFile&) = delete;

    int number() const { return number_; }
    std::string readLine() { return files_.readLine(number_); }
    std::string_view readLineView() { return files_.readLineView(number_); }
    bool atEnd() { return files_.eof(number_); }
    bool nextLine(std::string_view& line) { return files_.nextLine(number_, line); }
    bool nextLines(std::string_view& lines) { return files_.nextLines(number_, lines); }

private:
    TextFiles& files_;
    int number_;
};

// The file can be opened for reading.
bool fileExists(TextFiles& files, const std::string& path);

// Why the file cannot be opened for reading ("File not found", "Is a
// directory", "Permission denied", ...); empty when it can.
std::string unreadableReason(TextFiles& files, const std::string& path);

} // namespace quorle
