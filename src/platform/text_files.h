#pragma once
// Sequential reading of 8-bit text files: one byte is one character, lines end
// with CR LF (a bare LF is accepted too).
#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

namespace quorle {

class TextFiles {
public:
    virtual ~TextFiles() = default;
    // The lowest file number not in use, from 1.
    virtual int freeFile() const = 0;
    // Throws RunTimeError("File not found", path) when the file cannot be read.
    virtual void open(const std::string& path, int fileNumber) = 0;
    // Throws RunTimeError("Input past end of file", path) at the end. The view
    // stays valid until the file is read again or closed.
    virtual std::string_view readLineView(int fileNumber) = 0;
    std::string readLine(int fileNumber) { return std::string(readLineView(fileNumber)); }
    virtual bool eof(int fileNumber) = 0;
    // Closing a number that is not open does nothing.
    virtual void close(int fileNumber) = 0;
};

// Reads through a block buffer, so a line costs no system call and no copy.
class DiskTextFiles final : public TextFiles {
public:
    int freeFile() const override;
    void open(const std::string& path, int fileNumber) override;
    std::string_view readLineView(int fileNumber) override;
    bool eof(int fileNumber) override;
    void close(int fileNumber) override;

private:
    struct OpenFile {
        std::string path;
        std::ifstream stream;
        std::string buffer;       // bytes read but not yet consumed start at `position`
        std::size_t position = 0;
        bool exhausted = false;   // the stream has nothing more
        // Reads more bytes after the unconsumed ones; false at the end.
        bool refill();
        bool atEnd();
    };
    OpenFile& openFile(int fileNumber);
    std::map<int, OpenFile> files_;
};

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

private:
    TextFiles& files_;
    int number_;
};

} // namespace quorle

namespace quorle {
// -1 when the file can be opened for reading, else 0.
std::int16_t fileExists(TextFiles& files, const std::string& path);
} // namespace quorle
