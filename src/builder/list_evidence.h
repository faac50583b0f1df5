#pragma once
// The evidence the word lists give for each word of the dictionary: how many
// of them name it (core/word_sources.h holds the file's format).
#include "builder/dictionary_builder.h"

#include <string>
#include <vector>

namespace quorle::builder {

// The text of word_sources.txt for the records' spellings: each named by two
// or more of `lists` (each list counted once, however often it repeats a
// word), with how many.
std::string wordSourcesText(const std::vector<WordSource>& lists, const Pages& pages);

} // namespace quorle::builder
