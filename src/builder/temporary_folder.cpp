#include "builder/temporary_folder.h"

#include "builder/build_error.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace quorle::builder {
namespace fs = std::filesystem;

namespace {

// mkdtemp's six characters after the prefix.
constexpr std::string_view kUniqueSuffix = "XXXXXX";

std::string folderPrefix(const fs::path& target)
{
    return "." + target.filename().string() + ".building-";
}

// The folders that a signal removes. Only the thread that builds changes the
// list; a slot's path and names are set before it is marked active, so the
// handler reads whole entries only.
struct Slot {
    std::atomic<bool> active{false};
    std::string path;
    const std::vector<std::string>* names = nullptr;
};
static_assert(std::atomic<bool>::is_always_lock_free, "read inside a signal handler");
std::array<Slot, 4> slots;
int activeSlots = 0;

constexpr std::array<int, 2> kSignals = {SIGINT, SIGTERM};
std::array<struct sigaction, kSignals.size()> previousActions;
std::array<bool, kSignals.size()> installed{};

// Appends `text` to the NUL-terminated `buffer` of `size` bytes; false when it
// does not fit. Safe in a signal handler, unlike the standard string functions.
bool append(char* buffer, std::size_t size, const char* text)
{
    std::size_t at = 0;
    while (buffer[at] != '\0')
        ++at;
    for (; *text != '\0'; ++text, ++at) {
        if (at + 1 >= size)
            return false;
        buffer[at] = *text;
    }
    buffer[at] = '\0';
    return true;
}

// Removes the build's files and folders with async-signal-safe calls only,
// then lets the signal do what it did before: usually end the program.
void removeFoldersOnSignal(int signal)
{
    const int savedErrno = errno;
    for (const Slot& slot : slots) {
        if (!slot.active.load())
            continue;
        for (const std::string& name : *slot.names) {
            char file[PATH_MAX] = "";
            if (append(file, sizeof file, slot.path.c_str()) && append(file, sizeof file, "/") &&
                append(file, sizeof file, name.c_str()))
                ::unlink(file);
        }
        ::rmdir(slot.path.c_str());
    }
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (kSignals[i] == signal)
            ::sigaction(signal, &previousActions[i], nullptr);
    }
    errno = savedErrno;
    ::raise(signal); // delivered when the handler returns
}

// A signal that the program ignores (a background job's SIGINT) stays ignored.
void installHandlers()
{
    struct sigaction action {};
    action.sa_handler = removeFoldersOnSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals)
        sigaddset(&action.sa_mask, signal); // one handler at a time
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        installed[i] = ::sigaction(kSignals[i], nullptr, &previousActions[i]) == 0 &&
                       previousActions[i].sa_handler != SIG_IGN &&
                       ::sigaction(kSignals[i], &action, nullptr) == 0;
    }
}

void restoreHandlers()
{
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (installed[i])
            ::sigaction(kSignals[i], &previousActions[i], nullptr);
        installed[i] = false;
    }
}

int registerFolder(const fs::path& path, const std::vector<std::string>& names)
{
    const auto free = std::find_if(slots.begin(), slots.end(), [](const Slot& slot) { return !slot.active.load(); });
    if (free == slots.end())
        return -1; // only removed by the destructor and the next build then
    free->path = path.string();
    free->names = &names;
    if (activeSlots++ == 0)
        installHandlers();
    free->active.store(true);
    return static_cast<int>(free - slots.begin());
}

void unregisterFolder(int slot)
{
    if (slot < 0)
        return;
    slots[static_cast<std::size_t>(slot)].active.store(false);
    if (--activeSlots == 0)
        restoreHandlers();
}

} // namespace

TemporaryFolder::TemporaryFolder(const fs::path& target, const std::vector<std::string>& ownFiles)
{
    std::string pattern = (target.parent_path() / (folderPrefix(target) + std::string(kUniqueSuffix))).string();
    if (!mkdtemp(pattern.data()))
        throw BuildError("cannot create a folder beside " + target.string() + ": " + std::strerror(errno));
    path_ = pattern;
    lock_ = UniqueFd(::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (lock_)
        ::flock(lock_.get(), LOCK_EX | LOCK_NB); // new and unseen: no one else holds it
    slot_ = registerFolder(path_, ownFiles);
}

TemporaryFolder::~TemporaryFolder()
{
    if (!path_.empty()) {
        std::error_code ignored; // nothing to report from a destructor
        fs::remove_all(path_, ignored);
    }
    release();
}

void TemporaryFolder::release()
{
    unregisterFolder(std::exchange(slot_, -1));
    path_.clear();
    lock_.close();
}

std::vector<std::string> entriesOtherThan(const fs::path& folder, const std::vector<std::string>& names)
{
    std::vector<std::string> others;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || entry.is_symlink() ||
            std::find(names.begin(), names.end(), name) == names.end())
            others.push_back(std::move(name));
    }
    std::sort(others.begin(), others.end());
    return others;
}

void removeLeftoverFolders(const fs::path& target, const std::vector<std::string>& ownFiles)
{
    const std::string prefix = folderPrefix(target);
    std::vector<fs::path> candidates;
    std::error_code error;
    for (fs::directory_iterator entry(target.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.starts_with(prefix) && name.size() == prefix.size() + kUniqueSuffix.size())
            candidates.push_back(entry->path());
    }
    for (const fs::path& folder : candidates) {
        const UniqueFd lock(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!lock || ::flock(lock.get(), LOCK_EX | LOCK_NB) != 0)
            continue; // not a folder, or a build that runs now writes there
        try {
            if (entriesOtherThan(folder, ownFiles).empty())
                fs::remove_all(folder, error);
        } catch (const fs::filesystem_error&) {
            // unreadable: not a folder this program left
        }
    }
}

} // namespace quorle::builder
