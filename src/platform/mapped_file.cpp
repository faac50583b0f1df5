#include "platform/mapped_file.h"

#include "platform/run_time_error.h"
#include "platform/text_files.h"

#include <cerrno>
#include <cstring>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace quorle {

MappedFile::MappedFile(const std::string& path)
{
    const UniqueFd fd = openRegularFile(path);
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0)
        throw RunTimeError(std::strerror(errno), path);
    if (status.st_size == 0)
        return;
    void* address = ::mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, fd.get(), 0);
    if (address == MAP_FAILED)
        throw RunTimeError(std::strerror(errno), path);
    address_ = address;
    size_ = static_cast<std::size_t>(status.st_size);
}

MappedFile::~MappedFile() { unmap(); }

MappedFile::MappedFile(MappedFile&& other) noexcept
    : address_(std::exchange(other.address_, nullptr)), size_(std::exchange(other.size_, 0))
{
}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept
{
    if (this != &other) {
        unmap();
        address_ = std::exchange(other.address_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

void MappedFile::release(std::string_view part) const noexcept
{
    const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(part.data());
    const std::uintptr_t first = (begin + pageSize - 1) / pageSize * pageSize;
    const std::uintptr_t end = (begin + part.size()) / pageSize * pageSize;
    if (part.empty() || first >= end || begin < reinterpret_cast<std::uintptr_t>(address_) ||
        begin + part.size() > reinterpret_cast<std::uintptr_t>(address_) + size_)
        return;
    // A private mapping never written: its pages come back from the file.
    ::madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

void MappedFile::unmap() noexcept
{
    if (address_ != nullptr)
        ::munmap(address_, size_);
    address_ = nullptr;
    size_ = 0;
}

FileStamp fileStamp(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    return {true, static_cast<std::uint64_t>(status.st_size), static_cast<std::int64_t>(status.st_mtim.tv_sec)};
}

} // namespace quorle
