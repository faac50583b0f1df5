#pragma once
// The evidence for each word of the dictionary that it is real and common:
// how many of the word lists name it, and how often it stands in counted
// Gujarati text (core/word_sources.h holds the file's format).
#include "builder/dictionary_builder.h"

#include <string>
#include <string_view>
#include <vector>

namespace quorle::builder {

// Words of counted text with how often each stands there.
struct WordCount {
    std::string word; // UTF-8 Gujarati, as in the text
    unsigned times = 0;
};

// "WORD TAB TIMES" lines of `text` ("#" begins a comment line); throws a
// BuildError naming `name` and the line of a malformed one.
std::vector<WordCount> parseWordCounts(std::string_view text, const std::string& name);

// The text of word_sources.txt for the records' spellings: each named by two
// or more of `lists` (each list counted once, however often it repeats a
// word), or standing in the counted text, with its evidence.
std::string wordSourcesText(const std::vector<WordSource>& lists, const Pages& pages,
                            const std::vector<WordCount>& counted = {});

} // namespace quorle::builder
