#include "builder/list_evidence.h"

#include "builder/parallel.h"
#include "builder/word_lists.h"

#include "core/transliteration.h"
#include "core/word_sources.h"

#include <algorithm>
#include <unordered_map>

namespace quorle::builder {

std::string wordSourcesText(const std::vector<WordSource>& lists, const Pages& pages)
{
    std::unordered_map<std::string, int> counts;
    for (const std::string& spelling : spellingsOf(pages))
        counts.emplace(spelling, 0);
    for (const WordSource& list : lists) {
        // Each word's spelling as the builder makes it; the conversions are
        // independent, so they run in parallel.
        std::vector<std::string> spellings(list.words.size());
        inParallel(list.words.size(), [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) {
                const translit::Result roman = translit::toRoman(normaliseWord(list.words[i]));
                if (roman.ok())
                    spellings[i] = roman.text;
            }
        });
        std::sort(spellings.begin(), spellings.end());
        spellings.erase(std::unique(spellings.begin(), spellings.end()), spellings.end());
        for (const std::string& spelling : spellings)
            if (const auto it = counts.find(spelling); it != counts.end())
                ++it->second;
    }
    std::vector<std::pair<std::string, int>> named;
    for (auto& [spelling, count] : counts)
        if (count >= 2)
            named.emplace_back(spelling, count);
    std::sort(named.begin(), named.end());
    std::string text = "# How many word lists name each spelling; one named by a single list is not listed.\n";
    for (const auto& [spelling, count] : named)
        text += wordSourcesLine(spelling, count);
    return text;
}

} // namespace quorle::builder
