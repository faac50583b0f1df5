#include "platform/text_files.h"

#include "platform/run_time_error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorle {

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept
{
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

UniqueFd::~UniqueFd()
{
    close();
}

int UniqueFd::close()
{
    if (fd_ < 0)
        return 0;
    const int result = ::close(std::exchange(fd_, -1));
    return result == 0 ? 0 : errno;
}

namespace {

constexpr std::size_t kBlockSize = 1 << 16;

std::string fileTypeName(mode_t mode)
{
    if (S_ISFIFO(mode))
        return "FIFO";
    if (S_ISCHR(mode))
        return "character device";
    if (S_ISBLK(mode))
        return "block device";
    if (S_ISSOCK(mode))
        return "socket";
    return "special file";
}

[[noreturn]] void throwUnreadable(const std::string& reason, const std::string& path)
{
    throw RunTimeError(reason, path);
}


} // namespace

UniqueFd openRegularFile(const std::string& path)
{
    if (path.empty())
        throwUnreadable("File not found", path);
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            throwUnreadable("File not found", path);
        throwUnreadable(std::strerror(error), path);
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0)
        throwUnreadable(std::strerror(errno), path);
    if (S_ISDIR(status.st_mode))
        throwUnreadable(std::strerror(EISDIR), path);
    if (!S_ISREG(status.st_mode))
        throwUnreadable("Is not a regular file (" + fileTypeName(status.st_mode) + ")", path);
    return fd;
}

int DiskTextFiles::freeFile() const
{
    int number = 1;
    for (const auto& [used, file] : files_) {
        if (used != number)
            break;
        ++number;
    }
    return number;
}

bool DiskTextFiles::OpenFile::refill()
{
    if (exhausted)
        return false;
    // Room after the unconsumed bytes: move them to the front once, then grow
    // by doubling, so a long line is copied a bounded number of times.
    if (begin > 0 && end == buffer.capacity) {
        std::memmove(buffer.bytes.get(), buffer.bytes.get() + begin, end - begin);
        end -= begin;
        begin = 0;
    }
    if (end == buffer.capacity) {
        const std::size_t capacity = buffer.capacity * 2;
        auto grown = std::make_unique_for_overwrite<char[]>(capacity);
        std::memcpy(grown.get(), buffer.bytes.get(), end);
        buffer.bytes = std::move(grown);
        buffer.capacity = capacity;
    }
    const std::size_t wanted = buffer.capacity - end;
    ssize_t got = 0;
    do {
        got = ::read(fd.get(), buffer.bytes.get() + end, wanted);
    } while (got < 0 && errno == EINTR);
    if (got < 0)
        throw RunTimeError(std::string("File cannot be read (") + std::strerror(errno) + ")", path);
    end += static_cast<std::size_t>(got);
    // A regular file gives less than asked only at its end.
    if (static_cast<std::size_t>(got) < wanted)
        exhausted = true;
    return got > 0;
}

bool DiskTextFiles::OpenFile::atEnd()
{
    return begin >= end && !refill();
}

void DiskTextFiles::open(const std::string& path, int fileNumber)
{
    OpenFile file;
    file.path = path;
    file.fd = openRegularFile(path);
    if (!spareBuffers_.empty()) {
        file.buffer = std::move(spareBuffers_.back());
        spareBuffers_.pop_back();
    } else {
        file.buffer = {std::make_unique_for_overwrite<char[]>(kBlockSize), kBlockSize};
    }
    close(fileNumber);
    files_.emplace(fileNumber, std::move(file));
}

DiskTextFiles::OpenFile* DiskTextFiles::findFile(int fileNumber)
{
    if (lastFile_ && lastNumber_ == fileNumber)
        return lastFile_;
    auto found = files_.find(fileNumber);
    if (found == files_.end())
        return nullptr;
    lastNumber_ = fileNumber;
    lastFile_ = &found->second;
    return lastFile_;
}

DiskTextFiles::OpenFile& DiskTextFiles::openFile(int fileNumber)
{
    OpenFile* file = findFile(fileNumber);
    if (!file)
        throw RunTimeError("Bad file number " + std::to_string(fileNumber), "");
    return *file;
}

std::string_view DiskTextFiles::readLineView(int fileNumber)
{
    OpenFile& file = openFile(fileNumber);
    if (file.atEnd())
        throw RunTimeError(file.lineRead ? "Input past end of file"
                                         : "The file is empty",
                           file.path);
    return takeLine(file);
}

bool DiskTextFiles::nextLine(int fileNumber, std::string_view& line)
{
    OpenFile& file = openFile(fileNumber);
    if (file.atEnd())
        return false;
    line = takeLine(file);
    return true;
}

bool DiskTextFiles::nextLines(int fileNumber, std::string_view& lines)
{
    OpenFile& file = openFile(fileNumber);
    if (file.atEnd())
        return false;
    const char* start = file.buffer.bytes.get() + file.begin;
    const auto* lastLineFeed =
        static_cast<const char*>(::memrchr(start, '\n', file.end - file.begin));
    if (!lastLineFeed) {
        // A line longer than what the buffer holds, or the last one without
        // its LF: read it as one line.
        lines = takeLine(file);
        return true;
    }
    file.lineRead = true;
    const auto length = static_cast<std::size_t>(lastLineFeed - start) + 1;
    file.begin += length;
    file.scanned = 0;
    lines = std::string_view(start, length);
    return true;
}

std::string_view DiskTextFiles::takeLine(OpenFile& file)
{
    file.lineRead = true;
    const char* lineFeed = nullptr;
    for (;;) {
        const char* from = file.buffer.bytes.get() + file.begin + file.scanned;
        lineFeed = static_cast<const char*>(
            std::memchr(from, '\n', file.end - file.begin - file.scanned));
        if (lineFeed)
            break;
        file.scanned = file.end - file.begin;
        if (!file.refill())
            break;
    }
    const char* start = file.buffer.bytes.get() + file.begin;
    std::size_t length = lineFeed ? static_cast<std::size_t>(lineFeed - start)
                                  : file.end - file.begin;
    file.begin += lineFeed ? length + 1 : length;
    file.scanned = 0;
    if (lineFeed && length > 0 && start[length - 1] == '\r')
        --length;
    return std::string_view(start, length);
}

bool DiskTextFiles::eof(int fileNumber)
{
    OpenFile* file = findFile(fileNumber);
    return !file || file->atEnd();
}

void DiskTextFiles::close(int fileNumber)
{
    auto found = files_.find(fileNumber);
    if (found == files_.end())
        return;
    // Only block-sized buffers are kept: one grown for a long line is let go.
    if (found->second.buffer.capacity == kBlockSize)
        spareBuffers_.push_back(std::move(found->second.buffer));
    if (lastFile_ == &found->second)
        lastFile_ = nullptr;
    files_.erase(found);
}

SequentialFile::SequentialFile(TextFiles& files, const std::string& path)
    : files_(files), number_(files.freeFile())
{
    files_.open(path, number_);
}

SequentialFile::~SequentialFile()
{
    files_.close(number_);
}

bool fileExists(TextFiles& files, const std::string& path)
{
    return unreadableReason(files, path).empty();
}

std::string unreadableReason(TextFiles& files, const std::string& path)
{
    try {
        SequentialFile probe(files, path);
        return {};
    } catch (const RunTimeError& error) {
        return error.error();
    }
}

} // namespace quorle
