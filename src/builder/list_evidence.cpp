#include "builder/list_evidence.h"

#include "builder/build_error.h"
#include "builder/parallel.h"
#include "builder/word_lists.h"

#include "core/transliteration.h"
#include "core/word_sources.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <unordered_map>

namespace quorle::builder {
namespace {

// The spelling the builder makes of each list word ("" where it makes none);
// the conversions are independent, so they run in parallel.
template <typename WordOf>
std::vector<std::string> spellingsOfWords(std::size_t count, const WordOf& wordOf)
{
    std::vector<std::string> spellings(count);
    inParallel(count, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            const translit::Result roman = translit::toRoman(normaliseWord(wordOf(i)));
            if (roman.ok())
                spellings[i] = roman.text;
        }
    });
    return spellings;
}

} // namespace

std::vector<WordCount> parseWordCounts(std::string_view text, const std::string& name)
{
    std::vector<WordCount> counts;
    for (std::size_t number = 1; !text.empty(); ++number) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t tab = line.find('\t');
        WordCount count;
        const std::string_view times = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
        const auto [last, error] = std::from_chars(times.data(), times.data() + times.size(), count.times);
        if (tab == 0 || times.empty() || error != std::errc() || last != times.data() + times.size())
            throw BuildError(name + ": line " + std::to_string(number) + " is no \"WORD TAB TIMES\"");
        count.word = line.substr(0, tab);
        counts.push_back(std::move(count));
    }
    return counts;
}

std::string wordSourcesText(const std::vector<WordSource>& lists, const Pages& pages,
                            const std::vector<WordCount>& counted)
{
    std::unordered_map<std::string, WordEvidence> evidence;
    for (const std::string& spelling : spellingsOf(pages))
        evidence.emplace(spelling, WordEvidence{});
    for (const WordSource& list : lists) {
        std::vector<std::string> spellings =
            spellingsOfWords(list.words.size(), [&](std::size_t i) -> const std::string& { return list.words[i]; });
        std::sort(spellings.begin(), spellings.end());
        spellings.erase(std::unique(spellings.begin(), spellings.end()), spellings.end());
        for (const std::string& spelling : spellings)
            if (const auto it = evidence.find(spelling); it != evidence.end())
                ++it->second.sources;
    }
    const std::vector<std::string> countedSpellings =
        spellingsOfWords(counted.size(), [&](std::size_t i) -> const std::string& { return counted[i].word; });
    for (std::size_t i = 0; i < counted.size(); ++i)
        if (const auto it = evidence.find(countedSpellings[i]); it != evidence.end())
            it->second.times += counted[i].times;

    std::map<std::string, WordEvidence> written;
    for (auto& [spelling, found] : evidence) {
        if (found.sources >= 2 || found.times > 0) {
            found.sources = std::clamp(found.sources, 1, 255);
            written.emplace(spelling, found);
        }
    }
    std::string text = "# Evidence for each spelling: how many word lists name it (one when it is not\n"
                       "# written), how often the counted text holds it (never when no number follows).\n";
    for (const auto& [spelling, found] : written)
        text += wordSourcesLine(spelling, found);
    return text;
}

} // namespace quorle::builder
