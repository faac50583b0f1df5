#pragma once
// The roman spelling scheme: how plain ASCII letters spell Gujarati, and the
// rules every part of the program reads words by.
//
// Letters. A spelling is made of ASCII letters and three signs: "^" the
// anusvara, ":" the visarga and "~" the candra mark that makes "~e" and "~o"
// (ઍ, ઑ). The vowel letters are a A i I u U R e E o O; every other letter
// is a consonant or part of one ("kh", "chh", "sh", "Gn"). The units of
// letters and their Gujarati are translit's (transliteration.h); their order
// is letter_order.h's.
//
// Lookup key. Five spellings fall together, since writers confuse them: i/I,
// u/U, R/ru, S/sh and Gn/gn. The key writes each pair as one member (I, u,
// ru, sh, gn), so either spelling finds the same records; a word holding a
// member of a pair has an uncertain spelling.
//
// Consonant skeleton. A word's first character and every later character
// that is no vowel letter, in small letters: words that differ only in their
// vowels or in the case of a letter share it.
//
// Typed input. A word typed or read in Gujarati script stands for its roman
// spelling; one typed in ASCII is one already.
#include "core/transliteration.h"

#include <string>
#include <string_view>

namespace quorle::scheme {

// ---- Letters ---------------------------------------------------------------

// Every character a roman spelling may hold.
inline constexpr std::string_view kRomanCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ^:~";
inline constexpr std::string_view kVowelLetters = "aAiIuUReEoO";
inline constexpr char kAnusvara = '^';
inline constexpr char kVisarga = ':';
inline constexpr char kCandra = '~';

bool isVowelLetter(char c);
// Neither a vowel letter nor one of the three signs: a consonant letter of a
// spelling ("h" of "kh" included).
bool isConsonant(char c);

// ---- Lookup key -------------------------------------------------------------

// The key of `word`: each uncertain pair written as one member. Any other
// character (blanks, signs, bytes outside the scheme) is copied.
std::string lookupKey(std::string_view word);
// The same, appended to `key`, so that a caller can reuse its buffer.
void appendLookupKey(std::string_view word, std::string& key);

// Whether `word` holds a letter or pair of uncertain spelling (i, I, u, U,
// R, S, sh, Gn, gn).
bool hasUncertainSpelling(std::string_view word);

// ---- Consonant skeleton -----------------------------------------------------

// The maintainers' skeleton search's: it reads any 8-bit text a person
// types or a page file holds, so blanks at both ends are left out and the
// capitals of code page 1252 fold too. Besides the vowel letters it leaves
// out the anusvara; "~" and ":" stay.
std::string consonantSkeleton(std::string_view text);

// Small letters of code page 1252 (A-Z, the accented capitals, Š Œ Ž Ÿ).
std::string toSmallLetters(std::string text);

// ---- Typed input ------------------------------------------------------------

// The roman spelling that a word typed or read as UTF-8 stands for: text in
// Gujarati script is transliterated (the refusal names a character the
// scheme cannot spell); anything else is returned as it is.
translit::Result romanSpellingOf(std::string_view typed);

} // namespace quorle::scheme
