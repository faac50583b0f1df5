#include "cli/personal_words.h"

#include "platform/output_file.h"
#include "platform/run_time_error.h"
#include "platform/text_files.h"
#include "startup/data_set.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace quorle::cli {

std::optional<std::string> defaultPersonalWordsPath()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/')
        return std::string(dataHome) + "/quorle/personal-words";
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0')
        return std::string(home) + "/.local/share/quorle/personal-words";
    return std::nullopt;
}

PersonalWords::PersonalWords(std::string path, const std::string& dataFolder)
    : path_(std::move(path)), dataFolder_(dataFolder)
{
    refuseTargetInFolder(path_, dataFolder_);
    std::error_code error;
    if (!std::filesystem::exists(path_, error))
        return;
    DiskTextFiles files;
    SequentialFile file(files, path_);
    while (!file.atEnd()) {
        const std::string_view word = trimBlanks(file.readLineView());
        if (!word.empty() && std::find(words_.begin(), words_.end(), word) == words_.end())
            words_.emplace_back(word);
    }
}

bool PersonalWords::add(std::string_view roman)
{
    if (roman.empty() || std::find(words_.begin(), words_.end(), roman) != words_.end())
        return false;
    words_.emplace_back(roman);
    modified_ = true;
    return true;
}

void PersonalWords::save()
{
    // Checked again: the folder may have become a link into the data set.
    refuseTargetInFolder(path_, dataFolder_);
    const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
    std::error_code error;
    if (!folder.empty())
        std::filesystem::create_directories(folder, error);
    if (error)
        throw RunTimeError("Cannot create the folder " + folder.string() + " (" + error.message() + ")",
                           path_);
    AtomicOutputFile output(path_);
    for (const std::string& word : words_)
        output.write(word + "\n");
    output.commit();
    modified_ = false;
}

} // namespace quorle::cli
