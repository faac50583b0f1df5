#pragma once
// Word operations of the spelling engine that no window calls: the trimmed
// word with its lookup key and uncertainty in one pass, the rewrite through
// the key table, the test against the letters the letter-order walk last
// examined, and the stem-and-ending examples.
#include "startup/tables.h"

#include <string>
#include <string_view>

namespace quorle {

struct KeyedWord {
    std::string word; // without blanks at either end
    std::string key;
    bool uncertain = false; // holds a letter or pair of uncertain spelling
};
KeyedWord keyTrimmedWord(std::string_view typed);

// Rewrites `word` through key-table entries 1 to 28: at each position the
// first entry whose pattern matches there wins, else the character is
// copied. Empty patterns never match.
std::string rewriteThroughKeyTable(std::string_view word, const KeyTableEntries& table);

// Whether `word` holds the first character of `examined` (the text the
// letter-order walk examined last), or the two first characters of
// `examined` hold two adjacent characters of the word or its last one.
bool holdsExaminedLetters(std::string_view word, std::string_view examined);

// For one of eight example words, its stored stem followed by `ending`; the
// empty text for any other word.
std::string exampleWithEnding(std::string_view word, std::string_view ending);

} // namespace quorle
