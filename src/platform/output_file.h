#pragma once
// Output files that are either written whole or not at all: the bytes go to a
// temporary file beside the target, which replaces the target only on
// commit(). Every write, flush, sync and close is checked; a failure is a
// RunTimeError naming the file and the system's reason, and the old target is
// left as it was.
#include "platform/text_files.h"

#include <string>
#include <string_view>

namespace quorle {

class AtomicOutputFile {
public:
    // A target that exists and is a device or FIFO (such as /dev/stdout) is
    // written in place, since it cannot be replaced; a directory is refused.
    explicit AtomicOutputFile(std::string targetPath);
    // Without commit() the temporary file is removed.
    ~AtomicOutputFile();
    AtomicOutputFile(const AtomicOutputFile&) = delete;
    AtomicOutputFile& operator=(const AtomicOutputFile&) = delete;

    void write(std::string_view bytes);
    // Flushes, syncs, closes and renames into place; once only.
    void commit();

    const std::string& targetPath() const { return target_; }
    // Where the bytes go until commit() (the target itself when written in place).
    const std::string& writtenPath() const { return temporary_.empty() ? target_ : temporary_; }

private:
    [[noreturn]] void fail(const std::string& step, int error);
    void flush();
    void discard() noexcept;

    std::string target_;
    std::string temporary_;   // empty when writing in place
    UniqueFd fd_;
    std::string pending_;     // bytes not yet handed to write()
    bool committed_ = false;
};

// Removes the temporary files that AtomicOutputFile objects for `targetPath`
// left behind when their process was killed. Only for a caller that knows no
// other writer of that target is at work (it holds the target's lock).
void removeTemporaryFilesOf(const std::string& targetPath);

// True when `target` is `folder` or lies inside it, after resolving links and
// "..": also for a target that does not exist yet. Nothing lies in an empty
// folder name (no folder to keep out of).
bool liesInFolder(const std::string& target, const std::string& folder);

// Throws RunTimeError naming the target when it lies in `folder`, so that no
// output can overwrite a file of the data set.
void refuseTargetInFolder(const std::string& target, const std::string& folder);

} // namespace quorle
