/*
 * Derives a word's trimmed form, lookup key and uncertainty flag, rewrites a word through the key
 * table, tests a word against the letters examined last, and rebuilds one of a fixed set of
 * example words with another ending. Each function stands alone and shares no state.
 */
#include "core/auxiliary.h"

#include "core/roman_scheme.h"
#include "startup/data_set.h"

namespace quorle {

KeyedWord keyTrimmedWord(std::string_view typed)
{
    // The key and the flag are both taken from the trimmed word, so blanks at either end never
    // reach the scheme's lookups.
    KeyedWord keyed;
    keyed.word = std::string(trimBlanks(typed));
    keyed.key = scheme::lookupKey(keyed.word);
    keyed.uncertain = scheme::hasUncertainSpelling(keyed.word);
    return keyed;
}

std::string rewriteThroughKeyTable(std::string_view word, const KeyTableEntries& table)
{
    // Entry 0 is never consulted, so `table` must hold at least 29 entries. Entries are tried in
    // order, so an earlier entry beats a later one: with entry 3 as "ab" and entry 5 as "a", "abc"
    // gives entry 3's replacement and then "c".
    constexpr std::size_t kLastEntry = 28;
    std::string key;
    std::size_t p = 0;
    while (p < word.size()) {
        bool matched = false;
        for (std::size_t entry = 1; entry <= kLastEntry; ++entry) {
            const KeyTableEntry& rule = table[entry];
            // An empty pattern would match without moving on, for ever.
            if (rule.pattern.empty() || word.substr(p, rule.pattern.size()) != rule.pattern)
                continue;
            key += rule.replacement;
            p += rule.pattern.size();
            matched = true;
            break;
        }
        if (!matched) {
            key += word[p];
            ++p;
        }
    }
    return key;
}

bool holdsExaminedLetters(std::string_view word, std::string_view examined)
{
    const std::string_view firstOne = examined.substr(0, 1);
    const std::string_view firstTwo = examined.size() >= 2 ? examined.substr(0, 2) : std::string_view{};
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (firstOne.find(word[i]) != std::string_view::npos)
            return true;
    }
    // Near the word's end substr yields a single character, so this loop also accepts a last
    // character found among the first two examined: with examined "ab", the word "xb" passes here
    // through "b".
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (firstTwo.find(word.substr(i, 2)) != std::string_view::npos)
            return true;
    }
    return false;
}

std::string exampleWithEnding(std::string_view word, std::string_view ending)
{
    struct Example {
        std::string_view word;
        std::string_view stored;
        std::string_view ending;
    };
    static constexpr Example kExamples[] = {
        {"kuTaro", "kUTaro", "o"},    {"kuTaru^", "kUTaru^", "u^"}, {"kavI", "kavi", ""},
        {"rAjA", "rAjA", ""},         {"sITA", "sITA", ""},         {"pITA", "piTA", ""},
        {"karavu^", "karavu^", "avu^"}, {"bhuru^", "bhUru^", "u^"},
    };
    for (const Example& example : kExamples) {
        if (example.word == word) {
            // The stored text loses as many trailing characters as the entry's own ending has,
            // then takes the given ending; an entry with an empty ending keeps its whole stored
            // text.
            std::string result(example.stored.substr(0, example.stored.size() - example.ending.size()));
            result += ending;
            return result;
        }
    }
    return {};
}

} // namespace quorle
