#include "platform/text_files.h"

#include "platform/run_time_error.h"

#include <fstream>
#include <iterator>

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

void DiskTextFiles::open(const std::string& path, int fileNumber)
{
    std::ifstream in(path, std::ios::binary);
    if (!in || path.empty())
        throw RunTimeError("File not found", path);
    OpenFile file{path, std::string(std::istreambuf_iterator<char>(in), {}), 0};
    if (in.bad())
        throw RunTimeError("File cannot be read", path);
    files_.insert_or_assign(fileNumber, std::move(file));
}

DiskTextFiles::OpenFile& DiskTextFiles::openFile(int fileNumber)
{
    auto found = files_.find(fileNumber);
    if (found == files_.end())
        throw RunTimeError("Bad file number " + std::to_string(fileNumber), "");
    return found->second;
}

std::string DiskTextFiles::readLine(int fileNumber)
{
    OpenFile& file = openFile(fileNumber);
    if (file.position >= file.content.size())
        throw RunTimeError("Input past end of file", file.path);
    const std::size_t start = file.position;
    std::size_t end = file.content.find('\n', start);
    if (end == std::string::npos) {
        end = file.content.size();
        file.position = end;
    } else {
        file.position = end + 1;
    }
    if (end > start && file.content[end - 1] == '\r' && end < file.content.size())
        --end;
    return file.content.substr(start, end - start);
}

bool DiskTextFiles::eof(int fileNumber) const
{
    auto found = files_.find(fileNumber);
    return found == files_.end() || found->second.position >= found->second.content.size();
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
