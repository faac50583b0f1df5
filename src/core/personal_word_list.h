#pragma once
// The user's personal word list: spellings accepted beyond the dictionary,
// one a line (UTF-8; the roman scheme for the words of the text checker),
// shared by every front-end that checks text. Several programs may hold the
// same list open at once (an editor's pipe beside the text window), so a
// save merges: it locks the list, reads it again, adds the words this
// object added since it read the list, and replaces it atomically.
//
// Rules, the same for every front-end:
// - a line is trimmed of blanks, tabs and carriage returns at both ends;
//   blank lines and repeats are skipped (the first one counts);
// - a word holding a control character or invalid UTF-8 is refused (read
//   from the file: skipped; given to add: refused with a reason);
// - only a regular file is read (a FIFO or device is refused at once);
// - the list never lies in the data set's folder (refused when opened and
//   again at each save);
// - a symbolic link is followed: its target is read and replaced;
// - a missing folder is created with permissions 0700.
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace quorle {

// $XDG_DATA_HOME/quorle/personal-words, or ~/.local/share/quorle/personal-words
// when XDG_DATA_HOME is unset or not absolute (as the XDG rules ask); nothing
// when neither it nor HOME is set.
std::optional<std::string> defaultPersonalWordListPath();

class PersonalWordList {
public:
    // Reads the list at `path`; a list that does not exist yet is empty.
    // Throws RunTimeError when `path` lies in `dataFolder`, is not a regular
    // file or cannot be read.
    PersonalWordList(std::string path, std::string dataFolder);

    // Why `word` (trimmed as a line is) cannot be listed: it is empty, holds
    // a control character or is not valid UTF-8. Nothing when it can.
    static std::optional<std::string> refusalOf(std::string_view word);
    // The words of a list file's text, by the rules above, in order.
    static std::vector<std::string> parse(std::string_view text);

    // The words read, then those added, each once, in order.
    const std::deque<std::string>& words() const { return list_.words; }
    const std::string& path() const { return path_; }
    bool contains(std::string_view word) const;

    // Adds `word` (trimmed). False when it was listed already or is refused
    // (refusalOf says why).
    bool add(std::string_view word);
    // Words added since the list was read or last saved.
    bool modified() const { return !added_.empty(); }

    // Locks the list (flock, which waits for another program's save), reads
    // it again, adds the words added here since and writes it atomically;
    // removes the temporary files that a killed save left. Afterwards
    // words() holds the merged list. Throws RunTimeError; the list on disk
    // is then as it was.
    void save();

private:
    // Words in order and an index of them; a deque keeps each string where
    // it is, so the index holds views instead of second copies.
    struct Words {
        std::deque<std::string> words;
        std::unordered_set<std::string_view> index;
        void take(std::string_view word);
        void takeText(std::string_view text);
    };

    std::string path_;
    std::string dataFolder_;
    Words list_;
    std::vector<std::string> added_; // since the last read, in order
};

} // namespace quorle
