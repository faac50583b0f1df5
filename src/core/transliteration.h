#pragma once
// The roman spelling scheme and Unicode Gujarati, both ways. Units of the
// scheme are read longest first ("chh", then the two-letter units, then single
// letters); two consonants in a row join through the virama, "a" after a
// consonant is the inherent vowel, "^" is the anusvara and ":" the visarga.
#include <string>
#include <string_view>

namespace quorle::translit {

struct Result {
    std::string text;     // UTF-8 Gujarati, or the roman spelling (ASCII)
    std::string refusal;  // empty on success; else a one-line English reason naming the offending character, e.g. "U+0A99 GUJARATI LETTER NGA is outside the spelling scheme" or "does not come back unchanged: ..."
    bool ok() const { return refusal.empty(); }
};

Result toGujarati(std::string_view roman);        // roman scheme -> UTF-8 Gujarati (NFC)
// UTF-8 Gujarati -> roman scheme. Input is NFC-normalised first (ICU). Refuses
// a character outside the spelling scheme, and a word whose spelling does not
// come back unchanged through toGujarati.
Result toRoman(std::string_view utf8);
bool holdsGujarati(std::string_view utf8);        // true when the text holds at least one character of the Gujarati block U+0A80-U+0AFF

} // namespace quorle::translit
