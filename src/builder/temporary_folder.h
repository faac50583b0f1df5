#pragma once
// The folder a build writes into before it takes the target's place:
// ".NAME.building-XXXXXX" beside the target NAME. The build removes it when
// it fails, and on SIGINT and SIGTERM; a folder that a killed build left
// behind is removed by the next build into the same target.
#include "platform/text_files.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quorle::builder {

class TemporaryFolder {
public:
    // `ownFiles`: the names of every file the build may write into the
    // folder; on a signal they and the folder are removed, nothing else.
    TemporaryFolder(const std::filesystem::path& target, const std::vector<std::string>& ownFiles);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The folder now lives elsewhere: it is no longer this object's to remove.
    void release();

private:
    std::filesystem::path path_;
    UniqueFd lock_; // an exclusive lock says that a build is writing here
    int slot_ = -1;   // the entry of the signal handler's list
};

// The names of the entries of `folder` that are not regular files named in
// `names`, sorted.
std::vector<std::string> entriesOtherThan(const std::filesystem::path& folder, const std::vector<std::string>& names);

// Removes the temporary folders beside `target` that no running build holds
// and that hold nothing but files named in `ownFiles`.
void removeLeftoverFolders(const std::filesystem::path& target, const std::vector<std::string>& ownFiles);

} // namespace quorle::builder
