#include "builder/data_set_writer.h"

#include "builder/build_error.h"
#include "builder/index_writer.h"
#include "builder/temporary_folder.h"
#include "builder/word_classes.h"
#include "builder/word_lists.h"

#include "core/dictionary_index.h"
#include "core/word_sources.h"

#include "startup/data_set.h"
#include "startup/glyph_map.h"
#include "startup/page_record.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>

namespace quorle::builder {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTableFiles[] = {kKeyFileName, kWordFormatFileName, kHelpFileName,
                                            kGlyphMapFileName, kEndingsFileName};

// Every file a build writes into a data set's folder.
const std::vector<std::string>& dataSetFileNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (char letter : kPageLetters)
            all.push_back(pageFileName(std::string_view(&letter, 1)));
        all.insert(all.end(), std::begin(kTableFiles), std::end(kTableFiles));
        all.emplace_back(kCandraFileName);
        all.emplace_back(kWordClassesFileName);
        all.emplace_back(kWordSourcesFileName);
        all.emplace_back(kIndexFileName);
        return all;
    }();
    return names;
}

void writeWholeFile(const fs::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        throw BuildError("cannot create " + path.string());
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close(); // flushes: a full disk shows here at the latest
    if (!out)
        throw BuildError("cannot write " + path.string());
}

// The folder that `outputDir` names, after its symbolic links, also one
// whose target does not exist yet: the build replaces the target and keeps
// the link.
fs::path resolvedFolder(const std::string& outputDir)
{
    fs::path folder = fs::absolute(fs::path(outputDir)).lexically_normal();
    if (!folder.has_filename())
        folder = folder.parent_path(); // "out/"
    constexpr int kMostLinks = 40;     // as the kernel follows
    for (int links = 0; links < kMostLinks; ++links) {
        folder = fs::weakly_canonical(folder);
        if (!fs::is_symlink(fs::symlink_status(folder)))
            return folder;
        // A link to a folder that does not exist yet
        const fs::path to = fs::read_symlink(folder);
        folder = (to.is_absolute() ? to : folder.parent_path() / to).lexically_normal();
        if (!folder.has_filename())
            folder = folder.parent_path();
    }
    throw BuildError(outputDir + ": " + std::strerror(ELOOP));
}

// The names of `names`, the first few of them when there are many.
std::string nameList(const std::vector<std::string>& names)
{
    constexpr std::size_t kShown = 5;
    std::string list;
    for (std::size_t i = 0; i < names.size() && i < kShown; ++i)
        list += (i == 0 ? "" : ", ") + names[i];
    if (names.size() > kShown)
        list += " and " + std::to_string(names.size() - kShown) + " more";
    return list;
}

void checkTarget(const fs::path& target, bool force)
{
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    if (!fs::exists(status))
        return;
    if (!fs::is_directory(status))
        throw BuildError(target.string() + " exists and is not a folder");
    const std::vector<std::string> others = entriesOtherThan(target, dataSetFileNames());
    if (!others.empty())
        throw BuildError(target.string() + " holds other files than a data set (" + nameList(others) +
                         "); choose a new or empty folder");
    if (!force && !fs::is_empty(target))
        throw BuildError(target.string() + " holds a data set; give --force to replace it");
}

// Swaps the finished folder with the old one in one step where the file system
// can (renameat2 RENAME_EXCHANGE), else moves the old one aside first.
void moveIntoPlace(TemporaryFolder& built, const fs::path& target)
{
    const std::string from = built.path().string();
    const std::string to = target.string();
    if (!fs::exists(target)) {
        if (std::rename(from.c_str(), to.c_str()) != 0)
            throw BuildError("cannot rename " + from + " to " + to + ": " + std::strerror(errno));
        built.release();
        return;
    }
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0)
        return; // `built` now names the old folder and removes it
    if (errno != EINVAL && errno != ENOSYS)
        throw BuildError("cannot replace " + to + ": " + std::strerror(errno));
    TemporaryFolder aside(target, dataSetFileNames());
    if (std::rename(to.c_str(), aside.path().c_str()) != 0 || std::rename(from.c_str(), to.c_str()) != 0)
        throw BuildError("cannot replace " + to + ": " + std::strerror(errno));
    built.release();
}

} // namespace

std::string pageFileText(const std::vector<Record>& records)
{
    constexpr std::size_t kLineLength = 3 * kRecordFieldWidth + kRecordCodeWidth + kRecordLineEnd.size();
    std::string text;
    text.reserve((records.size() + 1) * kLineLength);
    appendHeaderLine(text);
    for (const Record& record : records)
        appendRecordLine(text, record.key, record.spelling, record.bytes, record.code);
    return text;
}

void writeDataSet(const Dictionary& dictionary, const std::string& tablesDir, const std::string& outputDir,
                  bool force, BuildCounts& counts, std::string_view wordSources)
{
    const Pages& pages = dictionary.pages;
    for (std::size_t p = 0; p < kPageCount; ++p) {
        counts.pageLines[p] = pages[p].size() + 1;
        if (counts.pageLines[p] > kMaxPageLines)
            throw BuildError(pageFileName(kPageLetters.substr(p, 1)) + " would hold " +
                             std::to_string(counts.pageLines[p]) + " lines, more than " +
                             std::to_string(kMaxPageLines));
    }
    const fs::path folder = resolvedFolder(outputDir);
    removeLeftoverFolders(folder, dataSetFileNames());
    checkTarget(folder, force);

    TemporaryFolder built(folder, dataSetFileNames());
    for (std::size_t p = 0; p < kPageCount; ++p)
        writeWholeFile(built.path() / pageFileName(kPageLetters.substr(p, 1)), pageFileText(pages[p]));
    writeWholeFile(built.path() / kCandraFileName, pageFileText(dictionary.candra));
    writeWholeFile(built.path() / kWordClassesFileName, wordClassFileText(dictionary.classes));
    for (std::string_view table : kTableFiles)
        writeWholeFile(built.path() / table, readWholeFile(DataSet(tablesDir).path(table)));
    if (!wordSources.empty())
        writeWholeFile(built.path() / kWordSourcesFileName, wordSources);
    writeDictionaryIndex(built.path().string());
    checkTarget(folder, force); // again: another build may have finished meanwhile
    moveIntoPlace(built, folder);
}

} // namespace quorle::builder
