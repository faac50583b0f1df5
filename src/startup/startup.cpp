#include "startup/startup.h"

#include "platform/run_time_error.h"
#include "platform/text_files.h"
#include "platform/toolkit.h"
#include "startup/data_set.h"
#include "startup/help_text.h"

#include <filesystem>

namespace quorle {

std::optional<std::string> firstMissingPageFile(TextFiles& files, const std::string& folder)
{
    for (char letter : kPageLetters) {
        std::string name = pageFileName(std::string_view(&letter, 1));
        if (fileExists(files, pathInFolder(folder, name)) != -1)
            return name;
    }
    return std::nullopt;
}

void loadKeyTable(TextFiles& files, const std::string& path, WorkingState& state)
{
    SequentialFile keys(files, path);
    int counter = 0;
    while (!keys.atEnd()) {
        const std::string line = keys.readLine();
        ++counter;
        if (counter >= kKeyTableSize)
            throw RunTimeError("Key table full (more than 30 lines without \"~\")", path);
        KeyTableEntry& entry = state.keyTable[static_cast<std::size_t>(counter)];
        entry.pattern = trimTrailingBlanks(field(line, 1, 5));
        entry.replacement = trimTrailingBlanks(field(line, 10, static_cast<int>(line.size())));
        if (entry.pattern == "~")
            break;
    }
    state.keyCount = static_cast<std::int16_t>(counter - 1);
}

void loadWordFormatTable(TextFiles& files, const std::string& path, WorkingState& state)
{
    SequentialFile formats(files, path);
    formats.readLine();
    formats.readLine();
    int counter = 0;
    while (!formats.atEnd()) {
        const std::string line = formats.readLine();
        if (counter >= kWordFormatTableSize)
            throw RunTimeError("Word-format table full (more than 101 records)", path);
        WordFormatRecord& record = state.wordFormatTable[static_cast<std::size_t>(counter)];
        record.first = trimTrailingBlanks(field(line, 5, 10));
        record.second = trimTrailingBlanks(field(line, 15, 7));
        record.third = field(line, 1, 1);
        ++counter;
    }
    state.wordFormatCount = static_cast<std::int16_t>(counter);
}

std::string runStartup(TextFiles& files, Toolkit& toolkit, const std::string& folder,
                       WorkingState& state)
{
    if (const auto missing = firstMissingPageFile(files, folder)) {
        toolkit.messageBox(*missing, "Missing");
        toolkit.end(2);
    }
    std::string introduction = readHelpSection(files, pathInFolder(folder, kHelpFileName), 'A');
    loadKeyTable(files, pathInFolder(folder, kKeyFileName), state);
    loadWordFormatTable(files, pathInFolder(folder, kWordFormatFileName), state);
    state.fieldStart = {0, 1, 21, 41, 61, 67};
    return introduction;
}

std::string findProgramFolder(const std::optional<std::string>& dataDir,
                              const std::string& executablePath)
{
    namespace fs = std::filesystem;
    if (dataDir) {
        std::string folder = *dataDir;
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        return folder;
    }
    const fs::path executableFolder = fs::path(executablePath).parent_path();
    std::error_code error;
    if (fs::exists(executableFolder / kKeyFileName, error))
        return executableFolder.string();
    return (executableFolder / ".." / "share" / "quorle").lexically_normal().string();
}

} // namespace quorle
