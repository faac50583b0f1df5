#pragma once
// Running text: its words, found with ICU's word break iterator, and the check
// of one word against the lexicon in the word's own script.
#include "core/lexicon.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorle {

struct TextWord {
    // Byte offset and length of the word in the text exactly as passed to
    // findWords (not in its NFC form): callers can underline or replace the
    // bytes they hold. `text` is the word in NFC.
    std::size_t offset = 0;
    std::size_t length = 0;
    std::string text; // UTF-8, NFC
    enum class Kind { Gujarati, Latin, Number, Other } kind = Kind::Other;
};

// The words of a UTF-8 text, in order; spaces and punctuation are no words.
// The signs of the roman scheme stay inside a Latin word ("karavu^",
// "du:kh", "~ebak"), and an ASCII ":" between Gujarati letters (the visarga
// as word lists write it, "દુ:ખ") keeps the word whole.
// A word holding a Gujarati letter is Gujarati, one holding a digit (of any
// script) and no letter is a Number, one of Latin letters (ASCII or not) is
// Latin; anything else (e.g. mixed scripts) is Other. Where the word break
// iterator joins Gujarati letters with digits or letters of another script
// (ભાશા12, ભાશાabc), each part is a word of its own. Invalid UTF-8 is read
// as U+FFFD and never part of a word.
std::vector<TextWord> findWords(std::string_view utf8Text);

struct WordCheck {
    enum class Outcome { Correct, Misspelled, NotChecked } outcome = Outcome::NotChecked;
    std::string root;                     // the dictionary stem when accepted as stem + ending, in the word's script
    bool compound = false;                // accepted as two dictionary words written as one
    std::vector<std::string> suggestions; // in the word's own script, best first, at most 10
};

// One word of running text, zero-width joiners and non-joiners left out:
// Gujarati is converted to the roman scheme
// (translit::toRoman) and checked; a word that cannot be converted is
// Misspelled without suggestions. Numbers, Other words and words of one
// letter (one letter code point, whatever vowel signs it carries: "ક", "કા",
// "a") are NotChecked; Latin words too unless `romanLatin`, when they are
// read as the roman scheme. Without suggestions wanted (a list of misspelled
// words shows none), a misspelled word gets none, which saves their ranking.
enum class Suggestions { Wanted, None };

// The roman spelling under which a word of running text is listed, accepted
// or kept in a personal word list: Gujarati converted (zero-width joiners
// and non-joiners left out, as the check leaves them out), any other word
// as it is; none when the Gujarati has no roman spelling.
std::optional<std::string> listedSpellingOf(std::string_view word);
WordCheck checkTextWord(const Lexicon& lexicon, const TextWord& word, bool romanLatin,
                        Suggestions suggestions = Suggestions::Wanted);

} // namespace quorle
