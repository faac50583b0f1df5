#pragma once
// Word operations of the spelling engine that no window calls: the lookup key
// and ambiguity flag in one pass, the rewrite through the key table, the
// first-letter test and the stem-and-ending examples.
#include "engine/working_state.h"

#include <cstdint>
#include <string>

namespace quorle {

// Trims `s` into currentWord and returns its lookup key; sets ambiguousFlag
// when the word holds a letter or pair of uncertain spelling.
std::string makekey2(WorkingState& state, const std::string& s);

// Rewrites currentWord into currentKey through key-table entries 1 to 28:
// at each position the first entry whose pattern matches there wins, else
// the character is copied. Empty patterns never match.
void makekey3(WorkingState& state);

// -1 when firstOne (non-empty) occurs in currentWord, or firstTwo (non-empty)
// holds two adjacent characters of it or its last character; else 0.
std::int16_t doubtful(const WorkingState& state);

// For one of eight example words, its stored stem followed by `wtail`; the
// empty text for any other word.
void searchdb2(const std::string& wk, const std::string& wtail, std::string& wout);

} // namespace quorle
