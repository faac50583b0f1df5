#pragma once
// Evidence that a word is real and common, which ranks suggestions of the
// same cost: how many independent word lists name each spelling, and how
// often it stands in counted Gujarati text; the check refuses likely slips of
// counted words by it too. The builder writes it beside the page files and
// each entry's evidence into the compiled index; the dictionary reads the
// file at the first word that needs it. A data set without it has no
// evidence, and nothing else changes.
//
// Format (ASCII, one spelling a line, "#" begins a comment line):
//     SPELLING SOURCES [TIMES]
// Only spellings named by two lists or more, or counted in the text, are
// written; every other listed spelling counts as named once and never seen.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorle {

class TextFiles;

inline constexpr std::string_view kWordSourcesFileName = "word_sources.txt";

struct WordEvidence {
    int sources = 0;       // word lists naming the spelling, 1 to 255
    unsigned times = 0;    // how often the counted text holds it
};

// The evidence as the compiled index stores it for each entry, in a u32:
// the sources in the low 8 bits, the times (at most 2^24 - 1) above them.
constexpr std::uint32_t packedEvidence(WordEvidence evidence)
{
    const unsigned times = evidence.times < (1u << 24) ? evidence.times : (1u << 24) - 1;
    return static_cast<std::uint32_t>(evidence.sources & 0xFF) | times << 8;
}
constexpr WordEvidence unpackedEvidence(std::uint32_t packed)
{
    return {static_cast<int>(packed & 0xFF), packed >> 8};
}

// The line for `spelling` with its evidence, with its line end.
std::string wordSourcesLine(std::string_view spelling, WordEvidence evidence);

// visit(spelling, evidence) for every line of the file's text that holds a
// spelling, a number of sources from 1 to 255 and perhaps a count; a line that
// does not is passed over, since the evidence only orders suggestions.
template <typename Visit> void forEachWordSources(std::string_view text, Visit visit);

// Each entry's evidence: for every line whose spelling findEntry(spelling)
// numbers (below entryCount; kNoEntry-like numbers past it are passed over),
// what the line says; every other entry is listed, so named once at least.
template <typename FindEntry>
std::vector<WordEvidence> evidenceByEntry(std::string_view text, std::size_t entryCount, FindEntry findEntry);

// The text of the file at `path`, empty when there is none; one that cannot
// be read throws a RunTimeError naming the reason and the file.
std::string readWordSources(TextFiles& files, const std::string& path);

// ---- implementation ----------------------------------------------------------

bool parseWordSourcesLine(std::string_view line, std::string_view& spelling, WordEvidence& evidence);

template <typename Visit> void forEachWordSources(std::string_view text, Visit visit)
{
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        std::string_view spelling;
        WordEvidence evidence;
        if (parseWordSourcesLine(line, spelling, evidence))
            visit(spelling, evidence);
    }
}

template <typename FindEntry>
std::vector<WordEvidence> evidenceByEntry(std::string_view text, std::size_t entryCount, FindEntry findEntry)
{
    std::vector<WordEvidence> evidence(entryCount, WordEvidence{1, 0});
    forEachWordSources(text, [&](std::string_view spelling, WordEvidence named) {
        if (const std::size_t entry = findEntry(spelling); entry < entryCount)
            evidence[entry] = named;
    });
    return evidence;
}

} // namespace quorle
