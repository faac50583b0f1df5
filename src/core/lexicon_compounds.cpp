// Compounds: two listed words written as one, as Gujarati writes them.
#include "core/lexicon_data.h"

#include <algorithm>
#include <iterator>

namespace quorle {

bool Lexicon::Data::isCompoundPrefix(std::string_view part)
{
    return std::find(std::begin(kCompoundPrefixes), std::end(kCompoundPrefixes), part) != std::end(kCompoundPrefixes);
}

bool Lexicon::Data::isCompound(std::string_view word) const
{
    // Each part is a listed word (the first perhaps with the inherent a
    // written after it) or, the second, a listed stem with an ending:
    // only splits that leave both parts that short are tried, which keeps
    // a long word's test linear in its length.
    const std::size_t longestFirst = longestListed() + 1;
    const std::size_t longestSecond = std::max(longestListed(), longestStemWithEnding());
    if (word.size() > longestFirst + longestSecond)
        return false;
    const std::size_t firstSplit = word.size() > longestSecond ? word.size() - longestSecond : 1;
    for (std::size_t split = std::max<std::size_t>(firstSplit, 1); split < word.size() && split <= longestFirst;
         ++split) {
        const std::string_view second = word.substr(split);
        if (consonantCount(second) < Lexicon::kCompoundSecondConsonants)
            break;
        if (!contains(second) && stemOf(second).empty())
            continue;
        for (const std::string_view first : stemParts(word.substr(0, split), second, false)) {
            const bool listedFirst = consonantCount(first) >= Lexicon::kCompoundFirstConsonants && contains(first);
            if ((listedFirst || isCompoundPrefix(first)) && lastConsonant(first) != firstConsonant(second))
                return true;
        }
    }
    return false;
}

} // namespace quorle
