#pragma once
// Lookup keys: the five spelling pairs of the roman scheme that fall together
// (i/I, u/U, R/ru, S/sh, Gn/gn) collapse to one member, so either spelling
// finds the same records.
#include <string>
#include <string_view>

namespace quorle {

// Appends the key of `word` to `key` (which the caller empties first).
void appendKey(std::string_view word, std::string& key);
std::string lookupKey(std::string_view word);

// Whether the word holds a letter or pair of uncertain spelling.
bool hasUncertainSpelling(std::string_view word);

} // namespace quorle
