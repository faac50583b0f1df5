/*
 * Runs start-up over a DataSet that findDataSet chooses. runStartup first checks that every page
 * file exists and reports the first missing one through the toolkit. It then reads help section A,
 * the key table, the word-format table and, when present, the glyph map into one StartupResult.
 * Both tables are read line by line through SequentialFile into fixed-size arrays and throw
 * RunTimeError when the file holds more lines than fit.
 */
#include "startup/startup.h"

#include "platform/run_time_error.h"
#include "platform/text_files.h"
#include "platform/toolkit.h"
#include "startup/data_set.h"
#include "startup/help_text.h"

#include <filesystem>

namespace quorle {

std::optional<std::string> firstMissingPageFile(TextFiles& files, const DataSet& dataSet)
{
    // Each page letter is turned into its one-character page file name; the first name whose file
    // is absent is returned, so later files are not checked.
    for (char letter : kPageLetters) {
        std::string name = pageFileName(std::string_view(&letter, 1));
        if (!fileExists(files, dataSet.path(name)))
            return name;
    }
    return std::nullopt;
}

KeyTable loadKeyTable(TextFiles& files, const std::string& path)
{
    KeyTable table;
    SequentialFile keys(files, path);
    int counter = 0;
    while (!keys.atEnd()) {
        const std::string line = keys.readLine();
        ++counter;
        // counter is raised before use, so position 0 is never filled. A line reaching position 31
        // throws. The "~" line is stored at its position but left out of count: with lines "ab",
        // "cd" and "~", counter ends at 3 and count is 2.
        if (counter >= kKeyTableSize)
            throw RunTimeError("Key table full (more than 30 lines without \"~\")", path);
        KeyTableEntry& entry = table.entries[static_cast<std::size_t>(counter)];
        // The pattern is the five-column field from column 1. The replacement runs from column 10,
        // and a width of the line's length is enough to reach its end.
        entry.pattern = trimTrailingBlanks(field(line, 1, 5));
        entry.replacement = trimTrailingBlanks(field(line, 10, static_cast<int>(line.size())));
        if (entry.pattern == "~")
            break;
    }
    table.count = static_cast<std::int16_t>(counter - 1);
    return table;
}

WordFormatTable loadWordFormatTable(TextFiles& files, const std::string& path)
{
    WordFormatTable table;
    SequentialFile formats(files, path);
    // The two heading lines are read and dropped before any record.
    formats.readLine();
    formats.readLine();
    int counter = 0;
    while (!formats.atEnd()) {
        const std::string line = formats.readLine();
        // The check comes before the store, so 101 records fill positions 0 to 100 and a 102nd
        // throws.
        if (counter >= kWordFormatTableSize)
            throw RunTimeError("Word-format table full (more than 101 records)", path);
        WordFormatRecord& record = table.records[static_cast<std::size_t>(counter)];
        record.first = trimTrailingBlanks(field(line, 5, 10));
        record.second = trimTrailingBlanks(field(line, 15, 7));
        // This one-column field from column 1 is kept untrimmed.
        record.third = field(line, 1, 1);
        ++counter;
    }
    table.count = static_cast<std::int16_t>(counter);
    return table;
}

StartupResult runStartup(TextFiles& files, Toolkit& toolkit, const DataSet& dataSet)
{
    if (const auto missing = firstMissingPageFile(files, dataSet)) {
        // A page file that exists but cannot be read (a directory, FIFO,
        // link loop, no permission) names the system's reason too.
        const std::string reason = unreadableReason(files, dataSet.path(*missing));
        // For an absent file the message names only the file; any other reason is added after its
        // name.
        toolkit.messageBox(reason == "File not found" ? *missing : *missing + ": " + reason,
                           "Missing");
        toolkit.end(2);
    }
    StartupResult result;
    result.introduction = readHelpSection(files, dataSet.helpPath(), 'A');
    result.keyTable = loadKeyTable(files, dataSet.keyTablePath());
    result.wordFormatTable = loadWordFormatTable(files, dataSet.wordFormatPath());
    result.fieldStart = kFieldStart;
    const std::string glyphMapPath = dataSet.path(kGlyphMapFileName);
    if (fileExists(files, glyphMapPath)) {
        result.glyphMap = GlyphMap::load(files, glyphMapPath);
        // Without entries it would pass every byte through undecoded.
        if (result.glyphMap->empty()) {
            result.glyphMap.reset();
            result.notices.push_back(std::string(kGlyphMapFileName) +
                                     " holds no entry: 8-bit Gujarati is shown as bytes for its font");
        }
    }
    return result;
}

DataSet findDataSet(const std::optional<std::string>& dataDir, const std::string& executablePath)
{
    namespace fs = std::filesystem;
    if (dataDir)
        return DataSet(*dataDir);
    const fs::path executableFolder = fs::path(executablePath).parent_path();
    std::error_code error;
    // The error_code overload does not throw: a folder that cannot be checked counts as not
    // holding the key file.
    if (fs::exists(executableFolder / kKeyFileName, error))
        return DataSet(executableFolder.string());
    // For example, an executable at /opt/q/bin/quorle gives /opt/q/share/quorle; lexically_normal
    // removes the "..".
    return DataSet((executableFolder / ".." / "share" / "quorle").lexically_normal().string());
}

} // namespace quorle
