#include "core/roman_scheme.h"

#include "startup/data_set.h"

namespace quorle::scheme {
namespace {

char smallLetter(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    // A-Z, the accented capitals of code page 1252 (not the sign 0xD7), and
    // the four capitals it keeps among its extra characters.
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7))
        return static_cast<char>(byte + 0x20);
    switch (byte) {
    case 0x8A: return static_cast<char>(0x9A); // S caron
    case 0x8C: return static_cast<char>(0x9C); // OE
    case 0x8E: return static_cast<char>(0x9E); // Z caron
    case 0x9F: return static_cast<char>(0xFF); // Y diaeresis
    default: return c;
    }
}

// The first character and every later one not in `leftOut`, folded by `small`.
template <typename Fold>
std::string skeletonOf(std::string_view word, std::string_view leftOut, Fold small)
{
    std::string skeleton;
    for (std::size_t p = 0; p < word.size(); ++p) {
        if (p == 0 || leftOut.find(word[p]) == std::string_view::npos)
            skeleton += small(word[p]);
    }
    return skeleton;
}

} // namespace

bool isVowelLetter(char c)
{
    return c != '\0' && kVowelLetters.find(c) != std::string_view::npos;
}

bool isConsonant(char c)
{
    return c != kAnusvara && c != kVisarga && c != kCandra && !isVowelLetter(c);
}

void appendLookupKey(std::string_view word, std::string& key)
{
    for (std::size_t p = 0; p < word.size(); ++p) {
        const char c = word[p];
        switch (c) {
        case 'i':
            key += 'I';
            break;
        case 'U':
            key += 'u';
            break;
        case 'R':
            key += "ru";
            break;
        case 'S':
            key += "sh";
            break;
        case 'G':
            if (p + 1 < word.size() && word[p + 1] == 'n') {
                key += "gn";
                ++p;
            } else {
                key += c;
            }
            break;
        default:
            key += c;
        }
    }
}

std::string lookupKey(std::string_view word)
{
    std::string key;
    key.reserve(word.size() + 4);
    appendLookupKey(word, key);
    return key;
}

bool hasUncertainSpelling(std::string_view word)
{
    // "ru" needs no test of its own: a word holding it holds "u".
    if (word.find_first_of("iIuURS") != std::string_view::npos)
        return true;
    for (std::string_view pair : {"Gn", "gn", "sh"}) {
        if (word.find(pair) != std::string_view::npos)
            return true;
    }
    return false;
}

std::string toSmallLetters(std::string text)
{
    for (char& c : text)
        c = smallLetter(c);
    return text;
}

std::string consonantSkeleton(std::string_view text)
{
    return skeletonOf(quorle::trimBlanks(text), "aAiIuUReEoO^", smallLetter);
}

translit::Result romanSpellingOf(std::string_view typed)
{
    if (translit::holdsGujarati(typed))
        return translit::toRoman(typed);
    return {std::string(typed), {}};
}

} // namespace quorle::scheme
