#pragma once
// A regular file mapped read-only into memory for the life of the object, and
// the size and modification time that tell whether a file has changed.
#include <cstdint>
#include <string>
#include <string_view>

namespace quorle {

class MappedFile {
public:
    // Maps the whole file (a regular file only, as openRegularFile checks);
    // throws RunTimeError ("File not found", the system's reason) naming it.
    // An empty file maps to no bytes.
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view bytes() const { return {static_cast<const char*>(address_), size_}; }
    // Gives back the memory of the whole pages inside `part` (of bytes()):
    // what was read once to be checked need not stay resident, and is read
    // again from the file, unchanged, when next used.
    void release(std::string_view part) const noexcept;

private:
    void unmap() noexcept;
    void* address_ = nullptr;
    std::size_t size_ = 0;
};

// What a file's directory entry says of it: present (a regular file), its
// size in bytes and its modification time in whole seconds, the precision
// that copies, installs and packages keep.
struct FileStamp {
    bool present = false;
    std::uint64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    bool operator==(const FileStamp&) const = default;
};
FileStamp fileStamp(const std::string& path);

} // namespace quorle
