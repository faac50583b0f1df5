/*
 * Reads and writes the word held in WorkingState: makekey2 stores the trimmed input as
 * currentWord, sets the ambiguity flag and returns the word's key, and makekey3 and doubtful then
 * work on that stored word, so calling either before makekey2 uses the previous word. searchdb2
 * alone answers from its own fixed examples.
 */
#include "engine/auxiliary.h"

#include "engine/roman_scheme.h"
#include "startup/data_set.h"

#include <string_view>

namespace quorle {

std::string makekey2(WorkingState& state, const std::string& s)
{
    state.currentWord = std::string(trimBlanks(s));
    state.ambiguousFlag = scheme::hasUncertainSpelling(state.currentWord);
    return scheme::lookupKey(state.currentWord);
}

void makekey3(WorkingState& state)
{
    // Entry 0 of the key table is never tried; entries 1 to 28 are tried in order.
    constexpr std::size_t kLastEntry = 28;
    const std::string& word = state.currentWord;
    state.currentKey.clear();
    std::size_t p = 0;
    while (p < word.size()) {
        bool matched = false;
        for (std::size_t entry = 1; entry <= kLastEntry; ++entry) {
            const KeyTableEntry& rule = state.keyTable[entry];
            // An empty pattern would match without moving on, for ever.
            if (rule.pattern.empty() || word.compare(p, rule.pattern.size(), rule.pattern) != 0)
                continue;
            state.currentKey += rule.replacement;
            p += rule.pattern.size();
            matched = true;
            break;
        }
        if (!matched) {
            state.currentKey += word[p];
            ++p;
        }
    }
}

std::int16_t doubtful(const WorkingState& state)
{
    const std::string& word = state.currentWord;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (state.firstOne.find(word[i]) != std::string::npos)
            return -1;
    }
    // At the last character, substr(i, 2) is that character alone, so the word's last character is
    // also looked for in firstTwo.
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (state.firstTwo.find(word.substr(i, 2)) != std::string::npos)
            return -1;
    }
    return 0;
}

void searchdb2(const std::string& wk, const std::string& wtail, std::string& wout)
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
        if (example.word == wk) {
            // The stored spelling loses as many characters as the ending has, then takes wtail:
            // kuTaru^ gives kUTar plus wtail, and kavI, with no ending, gives kavi plus wtail.
            wout = std::string(example.stored.substr(0, example.stored.size() - example.ending.size()));
            wout += wtail;
            return;
        }
    }
    wout.clear();
}

} // namespace quorle
