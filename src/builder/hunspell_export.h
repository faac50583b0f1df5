#pragma once
// The dictionary for hunspell-based programs (LibreOffice, Firefox,
// Thunderbird, `hunspell -d`): gu_IN.dic holds every spelling of the data set
// in Gujarati script, gu_IN.aff makes hunspell read Gujarati words whole
// (WORDCHARS), suggest along the same uncertain letters as the lookup key
// (REP and MAP) and accept the endings as suffix rules.
#include "core/lexicon.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorle::builder {

// Every combining sign of the Gujarati block (vowel signs, virama, nukta,
// anusvara, candrabindu, visarga) and the zero-width (non-)joiner: hunspell
// splits words at characters it does not count as letters.
std::string gujaratiWordChars();

struct HunspellDictionary {
    std::string dic;
    std::string aff;
    std::size_t words = 0;       // lines of the .dic after the count, forbidden forms not counted
    std::size_t suffixRules = 0; // SFX lines
    std::size_t refused = 0;     // spellings the transliteration refused
    std::size_t forbidden = 0;   // lines marked FORBIDDENWORD
};

// The i/I and u/U variants of the spellings that are not listed themselves
// but read as a listed stem with an ending: hunspell's suffix rules would
// accept them, where the lookup key shows them to be the listed word
// misspelt; and the spellings with a virama left out that read so, which
// the check refuses as that slip. Sorted, each once.
std::vector<std::string> misspeltInflections(const Lexicon& lexicon, const std::vector<std::string>& romanSpellings);

// The .dic and .aff for the roman spellings (repeats dropped) and the rules
// of endings.txt: each rule is one suffix flag, on every word that ends
// with the rule's stripped text; its Gujarati changes are read off the
// words themselves (for chhokaro + "Ano": strip ો, add ાનો after ર). The
// misspeltInflections follow, flagged FORBIDDENWORD, so that hunspell
// rejects them as the program does.
//
// With the words' evidence (word_sources.txt's text), the words the check
// refuses as slips of a word the counted text holds are forbidden too: the
// listed ones instead of their entry, and the listed stems with an ending
// one likely slip from a counted word (slipsOfCountedWords). A listed word
// with its candra marks left out, which the check accepts, is a word too.
HunspellDictionary makeHunspellDictionary(const std::vector<std::string>& romanSpellings,
                                          const std::vector<EndingRule>& rules,
                                          const std::vector<StemClass>& classes = {},
                                          const std::string& wordSources = {});

// The spellings one likely slip (at most Lexicon::kCountedSlipLimit) from a
// word the counted text of word_sources.txt holds at least
// Lexicon::kLeastCountedTimes times, that read as a listed stem with an
// ending and that the check refuses. Sorted, each once.
std::vector<std::string> slipsOfCountedWords(const Lexicon& lexicon, const std::string& wordSources);

inline constexpr std::string_view kHunspellDicName = "gu_IN.dic";
inline constexpr std::string_view kHunspellAffName = "gu_IN.aff";

// Writes gu_IN.dic and gu_IN.aff into `folder` (created when missing), each
// file whole or not at all.
void writeHunspellDictionary(const HunspellDictionary& dictionary, const std::string& folder);

} // namespace quorle::builder
