#pragma once
// What a slip costs, from how Gujarati is written. Words are compared as
// Gujarati letters and signs, where every slip people make is one edit: a long
// vowel sign for a short one, an anusvara or a virama dropped or added, ન for
// ણ, one sibilant for another, લ for ળ, an aspirate for its plain consonant, a
// dental for a retroflex, a letter dropped or doubled, two neighbours
// exchanged. The likely slips cost less than an arbitrary edit.
#include <functional>
#include <string>
#include <string_view>

namespace quorle::slips {

// One edit that is no known slip.
inline constexpr int kEditCost = 10;

// The word as Gujarati letters and signs, one byte each (the code point's
// place in the Gujarati block, U+0A80 as 0); empty when the roman spelling
// has a character outside the scheme.
std::string lettersOf(std::string_view roman);
// The same of a word in Gujarati script (UTF-8); empty when it holds a
// character outside the Gujarati block.
std::string lettersOfGujarati(std::string_view gujarati);

// The letters with every cheap slip undone: each pair that writers confuse
// as one letter, the anusvara, candrabindu, virama and nukta left out, and a
// letter repeated at once written once. Two words a slip or two of those
// kinds apart fold alike.
std::string foldedLetters(std::string_view letters);

// The cost of the cheapest way from `a`, as written, to `b`, a listed word
// (letters as lettersOf gives them), by insertions, deletions, substitutions
// and exchanges of neighbours, each weighed by how likely a writer makes it:
// a letter of `b` left out of `a` costs less than one put in; more than
// `limit` once every way costs more.
int slipCost(std::string_view a, std::string_view b, int limit);

// visit(variant) for each spelling (letters as lettersOf gives them) that one
// slip costing at most `limit` makes of `letters` as written: a letter left
// out, put in or written for another; stops when visit returns true, and
// says whether it did.
bool anyOneSlipAway(std::string_view letters, int limit, const std::function<bool(const std::string&)>& visit);

// The letters in Gujarati script (UTF-8).
std::string gujaratiOf(std::string_view letters);

// The virama as lettersOf gives it.
inline constexpr char kViramaLetter = 0x4D;

// A consonant letter of the Gujarati block (ક to હ).
inline bool isGujaratiConsonant(char32_t c) { return c >= U'\u0A95' && c <= U'\u0AB9'; }

// visit(variant) for each word that `word` (Gujarati code points) is with a
// virama left out: a virama put between two of its consonants (પુસતક,
// પુસ્તક).
template <typename Visit> void forEachWithViramaPutIn(std::u32string_view word, Visit visit)
{
    std::u32string variant;
    for (std::size_t i = 0; i + 1 < word.size(); ++i) {
        if (isGujaratiConsonant(word[i]) && isGujaratiConsonant(word[i + 1]))
            visit(static_cast<const std::u32string&>(variant.assign(word).insert(i + 1, 1, U'\u0ACD')));
    }
}

// visit(variant) for each way `word` reads with one virama between two
// consonants left out (ક્રમમાં, કરમમાં): the other direction of the above.
template <typename Visit> void forEachWithViramaLeftOut(std::u32string_view word, Visit visit)
{
    std::u32string variant;
    for (std::size_t i = 1; i + 1 < word.size(); ++i) {
        if (word[i] == U'\u0ACD' && isGujaratiConsonant(word[i - 1]) && isGujaratiConsonant(word[i + 1]))
            visit(static_cast<const std::u32string&>(variant.assign(word).erase(i, 1)));
    }
}

} // namespace quorle::slips
