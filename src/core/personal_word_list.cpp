#include "core/personal_word_list.h"

#include "platform/output_file.h"
#include "platform/run_time_error.h"
#include "platform/text_files.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorle {
namespace {

std::string_view trimmedWord(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string hexCode(UChar32 c)
{
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return code;
}

[[noreturn]] void fail(const std::string& step, int error, const std::string& path)
{
    throw RunTimeError(step + " (" + std::strerror(error) + ")", path);
}

// Every byte of an open regular file.
std::string readAll(int fd, const std::string& path)
{
    std::string text;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && status.st_size > 0)
        text.reserve(static_cast<std::size_t>(status.st_size));
    char block[1 << 16];
    while (true) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            fail("Cannot read the file", errno, path);
        }
        if (got == 0)
            return text;
        text.append(block, static_cast<std::size_t>(got));
    }
}

// The file a chain of symbolic links ends at (the path itself when it is no
// link), so that a save replaces the list the link points to, not the link.
std::string finalTarget(const std::string& path)
{
    std::filesystem::path current(path);
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!std::filesystem::is_symlink(current, error))
            return current.string();
        const std::filesystem::path next = std::filesystem::read_symlink(current, error);
        if (error)
            fail("Cannot read the link", error.value(), current.string());
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    fail("Cannot follow the link", ELOOP, path);
}

// Creates the missing folders of `folder` with permissions 0700, as the XDG
// base directory rules ask for the user's data.
void createPrivateFolders(const std::filesystem::path& folder, const std::string& listPath)
{
    std::filesystem::path partial;
    for (const auto& part : folder) {
        partial /= part;
        if (part.empty() || partial == partial.root_path())
            continue;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
            fail("Cannot create the folder " + partial.string(), errno, listPath);
    }
}

// Opens the list for its lock, creating an empty one when there is none. A
// save that held the lock may have replaced the file meanwhile: the lock is
// then on a file no longer listed under the name, so it is taken again on
// the new one.
UniqueFd lockList(const std::string& target)
{
    while (true) {
        UniqueFd fd(::open(target.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666));
        if (!fd)
            fail("Cannot open the file", errno, target);
        struct stat locked {};
        if (::fstat(fd.get(), &locked) != 0)
            fail("Cannot open the file", errno, target);
        if (!S_ISREG(locked.st_mode))
            throw RunTimeError("Is not a regular file", target);
        while (::flock(fd.get(), LOCK_EX) != 0) {
            if (errno != EINTR)
                fail("Cannot lock the file", errno, target);
        }
        struct stat named {};
        if (::stat(target.c_str(), &named) == 0 && named.st_dev == locked.st_dev &&
            named.st_ino == locked.st_ino)
            return fd;
    }
}

} // namespace

std::optional<std::string> defaultPersonalWordListPath()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/')
        return std::string(dataHome) + "/quorle/personal-words";
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0')
        return std::string(home) + "/.local/share/quorle/personal-words";
    return std::nullopt;
}

std::optional<std::string> PersonalWordList::refusalOf(std::string_view word)
{
    word = trimmedWord(word);
    if (word.empty())
        return "the word is empty";
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(word.data());
    const auto length = static_cast<std::int32_t>(word.size());
    for (std::int32_t i = 0; i < length;) {
        const std::int32_t at = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0)
            return "the word is not valid UTF-8 (byte " + std::to_string(at + 1) + ")";
        // Control characters would let a word write lines or columns of its own.
        if (c < 0x20 || (c >= 0x7F && c < 0xA0))
            return "the word holds a control character (" + hexCode(c) + ")";
    }
    return std::nullopt;
}

namespace {

// Each line of a list's text, trimmed, that may be a word (blank lines and
// refused words skipped), repeats included.
template <typename Visit> void forEachLine(std::string_view text, Visit visit)
{
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view word = trimmedWord(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!word.empty() && !PersonalWordList::refusalOf(word))
            visit(word);
    }
}

} // namespace

void PersonalWordList::Words::take(std::string_view word)
{
    if (!index.contains(word))
        index.insert(words.emplace_back(word));
}

void PersonalWordList::Words::takeText(std::string_view text)
{
    index.reserve(index.size() + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    forEachLine(text, [this](std::string_view word) { take(word); });
}

std::vector<std::string> PersonalWordList::parse(std::string_view text)
{
    Words list;
    list.takeText(text);
    return {list.words.begin(), list.words.end()};
}

PersonalWordList::PersonalWordList(std::string path, std::string dataFolder)
    : path_(std::move(path)), dataFolder_(std::move(dataFolder))
{
    if (path_.empty())
        throw RunTimeError("No personal word list named", path_);
    refuseTargetInFolder(path_, dataFolder_);
    struct stat status {};
    if (::stat(path_.c_str(), &status) != 0 && (errno == ENOENT || errno == ENOTDIR))
        return;
    const UniqueFd fd = openRegularFile(path_);
    list_.takeText(readAll(fd.get(), path_));
}

bool PersonalWordList::contains(std::string_view word) const
{
    return list_.index.contains(trimmedWord(word));
}

bool PersonalWordList::add(std::string_view word)
{
    word = trimmedWord(word);
    if (refusalOf(word) || contains(word))
        return false;
    added_.emplace_back(word);
    list_.take(word);
    return true;
}

void PersonalWordList::save()
{
    const std::string target = finalTarget(path_);
    // Checked again: the folder, or the link, may lead into the data set now.
    refuseTargetInFolder(path_, dataFolder_);
    refuseTargetInFolder(target, dataFolder_);
    const std::filesystem::path folder = std::filesystem::path(target).parent_path();
    if (!folder.empty())
        createPrivateFolders(folder, path_);

    const UniqueFd lock = lockList(target);
    removeTemporaryFilesOf(target);
    // What other programs saved since this list was read, then what was added here.
    Words merged;
    merged.takeText(readAll(lock.get(), target));
    for (const std::string& word : added_)
        merged.take(word);

    AtomicOutputFile output(target);
    for (const std::string& word : merged.words) {
        output.write(word);
        output.write("\n");
    }
    output.commit();

    // Moving the deque keeps its strings in place, so the views stay valid.
    list_ = std::move(merged);
    added_.clear();
}

} // namespace quorle
