#pragma once
// The user's personal word list: roman spellings accepted beyond the
// dictionary, one per line, kept in the user's data folder and written whole
// or not at all.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorle::cli {

// $XDG_DATA_HOME/quorle/personal-words, or ~/.local/share/quorle/personal-words
// when XDG_DATA_HOME is unset or not absolute (as the XDG rules ask); nothing
// when neither it nor HOME is set.
std::optional<std::string> defaultPersonalWordsPath();

class PersonalWords {
public:
    // Reads the list at `path`; a list that does not exist yet is empty.
    // Throws RunTimeError when `path` lies in `dataFolder` (the list must
    // never overwrite a file of the data set) or cannot be read.
    PersonalWords(std::string path, const std::string& dataFolder);

    const std::vector<std::string>& words() const { return words_; }
    const std::string& path() const { return path_; }
    // False when the word was listed already.
    bool add(std::string_view roman);
    bool modified() const { return modified_; }
    // Writes the list atomically, creating its folder; throws RunTimeError.
    void save();

private:
    std::string path_;
    std::string dataFolder_;
    std::vector<std::string> words_; // in the order they were added
    bool modified_ = false;
};

} // namespace quorle::cli
