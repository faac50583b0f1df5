#pragma once
// How many independent word lists name each spelling: evidence that a word is
// real and common, which ranks suggestions of the same cost. The builder
// writes it beside the page files; the dictionary reads it at its first
// suggestion. A data set without it has no evidence, and nothing else changes.
//
// Format (ASCII, one spelling a line, "#" begins a comment line):
//     SPELLING COUNT
// Only spellings named by two lists or more are written; every other listed
// spelling counts as named once.
#include <string>
#include <string_view>

namespace quorle {

class TextFiles;

inline constexpr std::string_view kWordSourcesFileName = "word_sources.txt";

// The line for `spelling` named by `count` lists, with its line end.
std::string wordSourcesLine(std::string_view spelling, int count);

// visit(spelling, count) for every line of the file's text that holds a
// spelling and a count from 1 to 255; a line that does not is passed over,
// since the counts only order suggestions.
template <typename Visit> void forEachWordSources(std::string_view text, Visit visit);

// The text of the file at `path`, empty when there is none; one that cannot
// be read throws a RunTimeError naming the reason and the file.
std::string readWordSources(TextFiles& files, const std::string& path);

// ---- implementation ----------------------------------------------------------

bool parseWordSourcesLine(std::string_view line, std::string_view& spelling, int& count);

template <typename Visit> void forEachWordSources(std::string_view text, Visit visit)
{
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        std::string_view spelling;
        int count = 0;
        if (parseWordSourcesLine(line, spelling, count))
            visit(spelling, count);
    }
}

} // namespace quorle
