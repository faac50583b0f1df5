#pragma once
// The builder's input: word lists (one word a line, or a hunspell .dic) and
// the curated list of roman spellings with part-of-speech codes. Files are
// read line by line through a fixed buffer, so even a list of one endless
// line costs no more memory than its words.
#include "builder/build_error.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorle::builder {

// A longer line holds no word that fits a record; it is skipped unread.
inline constexpr std::size_t kLongestLine = 4096;

struct CuratedWord {
    std::string spelling;
    std::string code;
};

struct WordList {
    std::vector<std::string> words;
    std::size_t longLines = 0;     // lines skipped for their length
    std::size_t firstLongLine = 0; // the number of the first of them, from 1
};

// One word per line; blank lines are no words. A hunspell .dic (first line a
// count) is recognised: the count is dropped and "/flags" stripped. A UTF-8
// byte-order mark at the start is skipped. A regular file or a pipe is read;
// anything else, a list that cannot be read and a list without a word are
// refused with a BuildError that names the file and the reason.
WordList readWordList(const std::string& path);

// "spelling TAB code" lines; blank lines and lines starting with '#' are
// comments. Throws BuildError naming the line of a malformed or repeated one.
std::vector<CuratedWord> readCurated(const std::string& path);

// A table file whole (a directory is refused with its reason).
std::string readWholeFile(const std::string& path);

// The word as the transliteration expects it: ASCII ':' after a Gujarati
// letter becomes the visarga (the lists write it so), then NFC. Empty when
// the text is not valid UTF-8.
std::string normaliseWord(std::string_view utf8);

} // namespace quorle::builder
