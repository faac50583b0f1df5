#pragma once
// Sequential reading of 8-bit text files: one byte is one character, lines end
// with CR LF (a bare LF is accepted too).
#include <map>
#include <string>

namespace quorle {

class TextFiles {
public:
    virtual ~TextFiles() = default;
    // The lowest file number not in use, from 1.
    virtual int freeFile() const = 0;
    // Throws RunTimeError("File not found", path) when the file cannot be read.
    virtual void open(const std::string& path, int fileNumber) = 0;
    // Throws RunTimeError("Input past end of file", path) at the end.
    virtual std::string readLine(int fileNumber) = 0;
    virtual bool eof(int fileNumber) const = 0;
    // Closing a number that is not open does nothing.
    virtual void close(int fileNumber) = 0;
};

// Reads each file whole when it is opened; page files are small and this keeps
// the line loop free of system calls.
class DiskTextFiles final : public TextFiles {
public:
    int freeFile() const override;
    void open(const std::string& path, int fileNumber) override;
    std::string readLine(int fileNumber) override;
    bool eof(int fileNumber) const override;
    void close(int fileNumber) override;

private:
    struct OpenFile {
        std::string path;
        std::string content;
        std::size_t position = 0;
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
    bool atEnd() const { return files_.eof(number_); }

private:
    TextFiles& files_;
    int number_;
};

} // namespace quorle
