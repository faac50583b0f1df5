#include "platform/text_files.h"

#include "platform/run_time_error.h"

#include <fstream>
#include <filesystem>

namespace quorle {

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

namespace {
constexpr std::size_t kBlockSize = 1 << 16;
}

bool DiskTextFiles::OpenFile::refill()
{
    if (exhausted)
        return false;
    buffer.erase(0, position);
    position = 0;
    const std::size_t kept = buffer.size();
    buffer.resize(kept + kBlockSize);
    stream.read(buffer.data() + kept, static_cast<std::streamsize>(kBlockSize));
    const auto got = static_cast<std::size_t>(stream.gcount());
    buffer.resize(kept + got);
    if (stream.bad())
        throw RunTimeError("File cannot be read", path);
    if (got < kBlockSize)
        exhausted = true;
    return got > 0;
}

bool DiskTextFiles::OpenFile::atEnd()
{
    return position >= buffer.size() && !refill();
}

void DiskTextFiles::open(const std::string& path, int fileNumber)
{
    OpenFile file;
    file.path = path;
    std::error_code error;
    if (!path.empty() && !std::filesystem::is_directory(path, error))
        file.stream.open(path, std::ios::binary);
    if (!file.stream.is_open())
        throw RunTimeError("File not found", path);
    file.buffer.reserve(kBlockSize);
    files_.insert_or_assign(fileNumber, std::move(file));
}

DiskTextFiles::OpenFile& DiskTextFiles::openFile(int fileNumber)
{
    auto found = files_.find(fileNumber);
    if (found == files_.end())
        throw RunTimeError("Bad file number " + std::to_string(fileNumber), "");
    return found->second;
}

std::string_view DiskTextFiles::readLineView(int fileNumber)
{
    OpenFile& file = openFile(fileNumber);
    if (file.atEnd())
        throw RunTimeError("Input past end of file", file.path);
    std::size_t end = file.buffer.find('\n', file.position);
    while (end == std::string::npos && file.refill())
        end = file.buffer.find('\n', file.position);
    const std::size_t start = file.position;
    bool endedByLineFeed = end != std::string::npos;
    if (!endedByLineFeed)
        end = file.buffer.size();
    file.position = endedByLineFeed ? end + 1 : end;
    if (endedByLineFeed && end > start && file.buffer[end - 1] == '\r')
        --end;
    return std::string_view(file.buffer).substr(start, end - start);
}

bool DiskTextFiles::eof(int fileNumber)
{
    auto found = files_.find(fileNumber);
    return found == files_.end() || found->second.atEnd();
}

void DiskTextFiles::close(int fileNumber)
{
    files_.erase(fileNumber);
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

} // namespace quorle

namespace quorle {

std::int16_t fileExists(TextFiles& files, const std::string& path)
{
    try {
        SequentialFile probe(files, path);
        return -1;
    } catch (const RunTimeError&) {
        return 0;
    }
}

} // namespace quorle
