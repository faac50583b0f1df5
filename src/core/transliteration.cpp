#include "core/transliteration.h"

#include "platform/utf8.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <vector>

namespace quorle::translit {
namespace {

constexpr char32_t kVirama = 0x0ACD;
constexpr char32_t kAnusvara = 0x0A82;
constexpr char32_t kVisarga = 0x0A83;
constexpr char32_t kJa = 0x0A9C;
constexpr char32_t kNya = 0x0A9E;

struct Consonant {
    std::string_view roman;
    char32_t letter;
};

// "Gn" is the conjunct ja + virama + nya and is handled apart.
constexpr std::array<Consonant, 32> kConsonants = {{
    {"k", 0x0A95}, {"kh", 0x0A96}, {"g", 0x0A97}, {"gh", 0x0A98},
    {"ch", 0x0A9A}, {"chh", 0x0A9B}, {"j", 0x0A9C}, {"z", 0x0A9D},
    {"t", 0x0A9F}, {"th", 0x0AA0}, {"d", 0x0AA1}, {"dh", 0x0AA2}, {"N", 0x0AA3},
    {"T", 0x0AA4}, {"Th", 0x0AA5}, {"D", 0x0AA6}, {"Dh", 0x0AA7}, {"n", 0x0AA8},
    {"p", 0x0AAA}, {"f", 0x0AAB}, {"b", 0x0AAC}, {"bh", 0x0AAD}, {"m", 0x0AAE},
    {"y", 0x0AAF}, {"r", 0x0AB0}, {"l", 0x0AB2}, {"v", 0x0AB5},
    {"sh", 0x0AB6}, {"S", 0x0AB7}, {"s", 0x0AB8}, {"h", 0x0AB9}, {"L", 0x0AB3},
}};

struct Vowel {
    std::string_view roman;
    char32_t letter;
    char32_t sign; // 0 for the inherent vowel, which has no sign
};

constexpr std::array<Vowel, 13> kVowels = {{
    {"a", 0x0A85, 0}, {"A", 0x0A86, 0x0ABE}, {"i", 0x0A87, 0x0ABF}, {"I", 0x0A88, 0x0AC0},
    {"u", 0x0A89, 0x0AC1}, {"U", 0x0A8A, 0x0AC2}, {"e", 0x0A8F, 0x0AC7}, {"E", 0x0A90, 0x0AC8},
    {"o", 0x0A93, 0x0ACB}, {"O", 0x0A94, 0x0ACC}, {"R", 0x0A8B, 0x0AC3},
    {"~e", 0x0A8D, 0x0AC5}, {"~o", 0x0A91, 0x0AC9},
}};

enum class UnitKind { Consonant, Vowel, Anusvara, Visarga, GnConjunct };

struct RomanUnit {
    UnitKind kind;
    char32_t letter = 0; // consonant or vowel letter
    char32_t sign = 0;   // vowel sign
    std::size_t length = 0;
};

// The units by their first letter, longest first and otherwise in the order
// above: a word is read without trying every unit at every place.
struct UnitSpelling {
    std::string_view roman;
    RomanUnit unit;
};
const std::array<std::vector<UnitSpelling>, 128>& unitsByFirstLetter()
{
    static const auto table = [] {
        std::array<std::vector<UnitSpelling>, 128> units;
        auto put = [&](std::string_view roman, RomanUnit unit) {
            unit.length = roman.size();
            units[static_cast<unsigned char>(roman.front()) % 128].push_back({roman, unit});
        };
        put("Gn", {UnitKind::GnConjunct});
        for (const Consonant& c : kConsonants)
            put(c.roman, {UnitKind::Consonant, c.letter});
        for (const Vowel& v : kVowels)
            put(v.roman, {UnitKind::Vowel, v.letter, v.sign});
        put("^", {UnitKind::Anusvara, kAnusvara});
        put(":", {UnitKind::Visarga, kVisarga});
        for (std::vector<UnitSpelling>& spellings : units)
            std::stable_sort(spellings.begin(), spellings.end(),
                             [](const UnitSpelling& a, const UnitSpelling& b) { return a.roman.size() > b.roman.size(); });
        return units;
    }();
    return table;
}

// The unit at the start of `text`, longest first: "chh", then two letters, then one.
std::optional<RomanUnit> romanUnitAt(std::string_view text)
{
    if (text.empty() || static_cast<unsigned char>(text.front()) >= 128)
        return std::nullopt;
    for (const UnitSpelling& spelling : unitsByFirstLetter()[static_cast<unsigned char>(text.front())])
        if (text.starts_with(spelling.roman))
            return spelling.unit;
    return std::nullopt;
}

std::optional<std::string_view> romanOfConsonant(char32_t c)
{
    for (const Consonant& consonant : kConsonants)
        if (consonant.letter == c)
            return consonant.roman;
    return std::nullopt;
}

const Vowel* vowelOfLetter(char32_t c)
{
    for (const Vowel& v : kVowels)
        if (v.letter == c)
            return &v;
    return nullptr;
}

const Vowel* vowelOfSign(char32_t c)
{
    for (const Vowel& v : kVowels)
        if (v.sign != 0 && v.sign == c)
            return &v;
    return nullptr;
}

void appendUtf8(std::string& out, char32_t c)
{
    icu::UnicodeString(static_cast<UChar32>(c)).toUTF8String(out);
}

std::string codePointName(char32_t c)
{
    char name[128] = {};
    UErrorCode status = U_ZERO_ERROR;
    u_charName(static_cast<UChar32>(c), U_UNICODE_CHAR_NAME, name, sizeof name, &status);
    char number[16];
    std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(c));
    std::string described = number;
    if (U_SUCCESS(status) && name[0] != '\0')
        described += std::string(" ") + name;
    return described;
}

bool isGujarati(char32_t c) { return c >= 0x0A80 && c <= 0x0AFF; }

std::optional<std::u32string> decodeUtf8(std::string_view utf8)
{
    bool wellFormed = false;
    std::u32string text = codePointsOf(utf8, &wellFormed);
    if (!wellFormed)
        return std::nullopt;
    return text;
}

std::string nfc(std::string_view utf8)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return std::string(utf8);
    const icu::UnicodeString normal = normalizer->normalize(
        icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size()))), status);
    std::string out;
    if (U_FAILURE(status))
        return std::string(utf8);
    normal.toUTF8String(out);
    return out;
}

Result refuse(std::string reason) { return Result{{}, std::move(reason)}; }

} // namespace

Result toGujarati(std::string_view roman)
{
    std::string out;
    bool consonantPending = false; // the last unit was a consonant still carrying its inherent vowel
    std::size_t position = 0;
    while (position < roman.size()) {
        const std::optional<RomanUnit> unit = romanUnitAt(roman.substr(position));
        if (!unit) {
            return refuse("'" + std::string(1, roman[position])
                          + "' is not a letter of the spelling scheme");
        }
        position += unit->length;
        switch (unit->kind) {
        case UnitKind::Consonant:
        case UnitKind::GnConjunct:
            // Two consonants in a row join through the virama.
            if (consonantPending)
                appendUtf8(out, kVirama);
            if (unit->kind == UnitKind::GnConjunct) {
                appendUtf8(out, kJa);
                appendUtf8(out, kVirama);
                appendUtf8(out, kNya);
            } else {
                appendUtf8(out, unit->letter);
            }
            consonantPending = true;
            break;
        case UnitKind::Vowel:
            if (!consonantPending)
                appendUtf8(out, unit->letter);
            else if (unit->sign != 0)
                appendUtf8(out, unit->sign);
            consonantPending = false;
            break;
        case UnitKind::Anusvara:
        case UnitKind::Visarga:
            appendUtf8(out, unit->letter);
            consonantPending = false;
            break;
        }
    }
    return Result{nfc(out), {}};
}

namespace {

// Gujarati to roman without the round-trip check.
Result spellInRoman(const std::u32string& text)
{
    enum class State { Start, Vowel, Consonant, Joined };
    State state = State::Start;
    std::string roman;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        std::optional<std::string_view> consonant = romanOfConsonant(c);
        std::size_t consumed = 1;
        if (c == kJa && i + 2 < text.size() && text[i + 1] == kVirama && text[i + 2] == kNya) {
            consonant = "Gn";
            consumed = 3;
        }
        const bool inScheme = consonant || c == kVirama || vowelOfLetter(c) || vowelOfSign(c)
                              || c == kAnusvara || c == kVisarga || c == U':';
        if (state == State::Joined && !consonant && inScheme) {
            return refuse(codePointName(kVirama) + " is followed by " + codePointName(c)
                          + ", not a consonant");
        }
        if (consonant) {
            // Written "a": a consonant followed by another without a virama between.
            if (state == State::Consonant)
                roman += 'a';
            roman += *consonant;
            state = State::Consonant;
            i += consumed - 1;
        } else if (c == kVirama) {
            if (state != State::Consonant)
                return refuse(codePointName(c) + " does not follow a consonant");
            if (i + 1 == text.size())
                return refuse(codePointName(c) + " ends the word");
            state = State::Joined;
        } else if (const Vowel* vowel = vowelOfLetter(c)) {
            if (state == State::Consonant)
                roman += 'a';
            roman += vowel->roman;
            state = State::Vowel;
        } else if (const Vowel* sign = vowelOfSign(c)) {
            if (state != State::Consonant)
                return refuse(codePointName(c) + " does not follow a consonant");
            roman += sign->roman;
            state = State::Vowel;
        } else if (c == kAnusvara || c == kVisarga
                   || (c == U':' && i > 0 && isGujarati(text[i - 1])
                       && i + 1 < text.size() && isGujarati(text[i + 1]))) {
            // Word lists write the visarga as an ASCII colon between Gujarati letters.
            if (state == State::Consonant)
                roman += 'a';
            roman += c == kAnusvara ? '^' : ':';
            state = State::Vowel;
        } else {
            return refuse(codePointName(c) + " is outside the spelling scheme");
        }
    }
    return Result{roman, {}};
}

} // namespace

Result toRoman(std::string_view utf8)
{
    const std::optional<std::u32string> text = decodeUtf8(utf8);
    if (!text)
        return refuse("the text is not valid UTF-8");
    const std::u32string normal = decodeUtf8(nfc(utf8)).value_or(*text);
    Result roman = spellInRoman(normal);
    if (!roman.ok())
        return roman;
    // The colon stands for the visarga, so compare against the visarga.
    std::string expected;
    for (const char32_t c : normal)
        appendUtf8(expected, c == U':' ? kVisarga : c);
    const Result back = toGujarati(roman.text);
    if (!back.ok() || back.text != expected) {
        return refuse("does not come back unchanged: " + expected + " is spelt " + roman.text
                      + ", which reads back as " + back.text);
    }
    return roman;
}

bool holdsGujarati(std::string_view utf8)
{
    const std::optional<std::u32string> text = decodeUtf8(utf8);
    if (!text)
        return false;
    for (const char32_t c : *text)
        if (isGujarati(c))
            return true;
    return false;
}

} // namespace quorle::translit
