#include "platform/output_file.h"

#include "platform/run_time_error.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <string_view>
#include <vector>

namespace quorle {
namespace {

constexpr std::size_t kFlushSize = 1 << 16;

// ".NAME.XXXXXX" beside the target; mkstemp fills in the six characters.
constexpr std::string_view kTemporarySuffix = ".XXXXXX";
std::string temporaryPattern(const std::string& target)
{
    const std::filesystem::path path(target);
    return (path.parent_path() / ("." + path.filename().string() + std::string(kTemporarySuffix))).string();
}

mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

} // namespace

AtomicOutputFile::AtomicOutputFile(std::string targetPath) : target_(std::move(targetPath))
{
    if (target_.empty())
        throw RunTimeError("No output file named", target_);
    struct stat status {};
    const bool exists = ::stat(target_.c_str(), &status) == 0;
    if (exists && S_ISDIR(status.st_mode))
        fail("Cannot write the file", EISDIR);
    if (exists && !S_ISREG(status.st_mode)) {
        fd_ = UniqueFd(::open(target_.c_str(), O_WRONLY | O_CLOEXEC));
        if (!fd_)
            fail("Cannot write the file", errno);
        return;
    }

    std::string pattern = temporaryPattern(target_);
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    fd_ = UniqueFd(::mkostemp(name.data(), O_CLOEXEC));
    if (!fd_)
        fail("Cannot create a file beside", errno);
    temporary_ = name.data();
    // mkstemp gives 0600; the new file takes the old one's permissions, or
    // the usual ones for a new file.
    const mode_t mode = exists ? (status.st_mode & 07777) : (0666 & ~currentUmask());
    if (::fchmod(fd_.get(), mode) != 0)
        fail("Cannot set the permissions of the file", errno);
}

AtomicOutputFile::~AtomicOutputFile()
{
    if (!committed_)
        discard();
}

void AtomicOutputFile::discard() noexcept
{
    fd_.close();
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
    pending_.clear();
}

void AtomicOutputFile::fail(const std::string& step, int error)
{
    discard();
    committed_ = true; // nothing left to clean up
    throw RunTimeError(step + " (" + std::strerror(error) + ")", target_);
}

void AtomicOutputFile::write(std::string_view bytes)
{
    if (committed_ || !fd_)
        throw RunTimeError("Write after the file was closed", target_);
    pending_.append(bytes);
    if (pending_.size() >= kFlushSize)
        flush();
}

void AtomicOutputFile::flush()
{
    std::size_t done = 0;
    while (done < pending_.size()) {
        const ssize_t written = ::write(fd_.get(), pending_.data() + done, pending_.size() - done);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            fail("Cannot write the file", errno);
        }
        done += static_cast<std::size_t>(written);
    }
    pending_.clear();
}

void AtomicOutputFile::commit()
{
    if (committed_)
        throw RunTimeError("Write after the file was closed", target_);
    flush();
    if (!temporary_.empty() && ::fsync(fd_.get()) != 0)
        fail("Cannot write the file", errno);
    if (const int error = fd_.close(); error != 0)
        fail("Cannot write the file", error);
    if (!temporary_.empty()) {
        if (::rename(temporary_.c_str(), target_.c_str()) != 0)
            fail("Cannot replace the file", errno);
        temporary_.clear();
    }
    committed_ = true;
}

void removeTemporaryFilesOf(const std::string& targetPath)
{
    const std::filesystem::path pattern(temporaryPattern(targetPath));
    const std::string patternName = pattern.filename().string();
    const std::string prefix = patternName.substr(0, patternName.size() - kTemporarySuffix.size() + 1);
    std::error_code error;
    const std::filesystem::path folder = pattern.parent_path().empty() ? "." : pattern.parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() == patternName.size() && name.starts_with(prefix) &&
            entry.is_regular_file(error) && !entry.is_symlink(error))
            ::unlink(entry.path().c_str());
    }
}

namespace {

// Links and ".." resolved; where the system cannot resolve (a folder that
// cannot be searched), the plain normal form is the best left.
std::filesystem::path resolved(const std::string& path)
{
    std::error_code error;
    auto absolute = std::filesystem::absolute(path, error);
    auto canonical = std::filesystem::weakly_canonical(absolute, error);
    return error ? absolute.lexically_normal() : canonical;
}

} // namespace

bool liesInFolder(const std::string& target, const std::string& folder)
{
    // An empty name names no folder; resolved, it would have no parts and so
    // hold every path.
    if (folder.empty())
        return false;
    const auto resolvedTarget = resolved(target);
    const auto resolvedFolder = resolved(folder);
    auto targetPart = resolvedTarget.begin();
    for (const auto& folderPart : resolvedFolder) {
        if (folderPart.empty())
            continue; // the empty last part of a folder path ending in "/"
        if (targetPart == resolvedTarget.end() || *targetPart != folderPart)
            return false;
        ++targetPart;
    }
    return true;
}

void refuseTargetInFolder(const std::string& target, const std::string& folder)
{
    if (liesInFolder(target, folder))
        throw RunTimeError("The output file must not lie in the data folder " + folder, target);
}

} // namespace quorle
