#include "core/text_words.h"

#include "core/roman_scheme.h"
#include "core/transliteration.h"

#include <algorithm>
#include <cctype>
#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <memory>
#include <optional>
#include <stdexcept>

namespace quorle {
namespace {

struct Utf16Text {
    icu::UnicodeString text;
    std::vector<std::size_t> byteOffset; // of each UTF-16 unit, and one past the end
};

// Decodes by hand rather than through UnicodeString::fromUTF8 so that every
// UTF-16 unit keeps the byte offset it came from.
Utf16Text decode(std::string_view utf8)
{
    Utf16Text decoded;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int32_t>(utf8.size());
    // Never more UTF-16 units than UTF-8 bytes: one buffer, filled in place.
    UChar* units = decoded.text.getBuffer(length + 1);
    decoded.byteOffset.reserve(utf8.size() + 1);
    std::int32_t written = 0;
    std::int32_t i = 0;
    while (i < length) {
        const std::int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0)
            c = 0xFFFD;
        U16_APPEND_UNSAFE(units, written, c);
        for (int unit = 0; unit < U16_LENGTH(c); ++unit)
            decoded.byteOffset.push_back(static_cast<std::size_t>(start));
    }
    decoded.text.releaseBuffer(written);
    decoded.byteOffset.push_back(utf8.size());
    return decoded;
}

bool isGujaratiLetterOrSign(UChar32 c) { return c >= 0x0A80 && c <= 0x0AFF && !u_isdigit(c); }
// Vowel signs, virama, nukta, anusvara, candrabindu, visarga: all BMP.
bool isGujaratiSign(UChar c) { return isGujaratiLetterOrSign(c) && (U_GET_GC_MASK(c) & U_GC_M_MASK); }

bool isJoiner(UChar32 c) { return c == 0x200C || c == 0x200D; }

// A character of the Gujarati part of a word: a Gujarati letter or sign, a
// joiner, or a combining mark after Gujarati.
bool isGujaratiPart(UChar32 c, bool afterGujarati)
{
    return isGujaratiLetterOrSign(c) || isJoiner(c) || (afterGujarati && (U_GET_GC_MASK(c) & U_GC_M_MASK));
}

TextWord::Kind kindOf(const icu::UnicodeString& word)
{
    bool gujarati = false, latin = false, other = false, digit = false;
    const UChar* units = word.getBuffer();
    const std::int32_t length = word.length();
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U16_NEXT(units, i, length, c);
        // The letters of nearly every word first, without a property lookup.
        if (c >= 0x0A80 && c <= 0x0AFF && !(c >= 0x0AE6 && c <= 0x0AEF)) {
            gujarati = true;
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            latin = true;
        } else if (u_isdigit(c)) {
            digit = true;
        } else if (isGujaratiLetterOrSign(c)) {
            gujarati = true;
        } else if (u_isalpha(c)) {
            UErrorCode status = U_ZERO_ERROR;
            (uscript_getScript(c, &status) == USCRIPT_LATIN ? latin : other) = true;
        } else if (isJoiner(c) || (U_GET_GC_MASK(c) & U_GC_M_MASK)) {
            // Joiners and combining marks belong to the letters they follow.
        } else if (c != '\'' && c != 0x2019 && c != '.' && c != ',') {
            other = true;
        }
    }
    const int scripts = int(gujarati) + int(latin) + int(other);
    if (scripts == 0)
        return digit ? TextWord::Kind::Number : TextWord::Kind::Other;
    if (scripts > 1 || digit || other)
        return TextWord::Kind::Other;
    return gujarati ? TextWord::Kind::Gujarati : TextWord::Kind::Latin;
}

std::size_t letterCount(std::string_view utf8)
{
    std::size_t count = 0;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int32_t>(utf8.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        // Vowel signs, virama and anusvara are marks, not letters.
        if (c >= 0 && u_isalpha(c) && !(U_GET_GC_MASK(c) & U_GC_M_MASK))
            ++count;
    }
    return count;
}

bool isCombiningMark(UChar32 c) { return c >= 0 && (U_GET_GC_MASK(c) & U_GC_M_MASK); }

// Whether the text holds a combining mark, and whether it begins with one.
struct Marks {
    bool any = false;
    bool first = false;
};
Marks marksOf(std::string_view utf8)
{
    Marks marks;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int32_t>(utf8.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (isCombiningMark(c)) {
            marks.any = true;
            marks.first = marks.first || i == U8_LENGTH(c);
        }
    }
    return marks;
}

bool isSchemeSign(char c) { return c == '^' || c == ':' || c == '~'; }

// The word break iterator ends a word at "^", ":" and "~", which the roman
// scheme writes inside words, and at the ":" that stands for the visarga
// between Gujarati letters: join those pieces again.
std::vector<TextWord> joinSchemeSigns(std::string_view text, std::vector<TextWord> words)
{
    std::vector<TextWord> joined;
    for (TextWord& word : words) {
        // A "~" right before a Latin word belongs to it.
        if (word.kind == TextWord::Kind::Latin && word.offset > 0 && text[word.offset - 1] == '~' &&
            (joined.empty() || joined.back().offset + joined.back().length < word.offset)) {
            --word.offset;
            ++word.length;
            word.text.insert(0, 1, '~');
        }
        if (!joined.empty()) {
            TextWord& last = joined.back();
            const std::size_t gapStart = last.offset + last.length;
            const std::string_view gap = text.substr(gapStart, word.offset - gapStart);
            const bool signsOnly = !gap.empty() && gap.size() <= 2 &&
                                   std::all_of(gap.begin(), gap.end(), isSchemeSign);
            const bool bothLatin = last.kind == TextWord::Kind::Latin && word.kind == TextWord::Kind::Latin;
            const bool visarga = last.kind == TextWord::Kind::Gujarati &&
                                 word.kind == TextWord::Kind::Gujarati && gap == ":";
            if (signsOnly && (bothLatin || visarga)) {
                last.text += std::string(gap) + word.text;
                last.length = word.offset + word.length - last.offset;
                continue;
            }
        }
        joined.push_back(std::move(word));
    }
    // "^" and ":" after a Latin word end it as part of it ("karavu^").
    for (TextWord& word : joined) {
        if (word.kind != TextWord::Kind::Latin)
            continue;
        std::size_t end = word.offset + word.length;
        while (end < text.size() && (text[end] == '^' || text[end] == ':') &&
               (end + 1 >= text.size() || !std::isalpha(static_cast<unsigned char>(text[end + 1])))) {
            word.text += text[end];
            ++end;
        }
        word.length = end - word.offset;
    }
    return joined;
}

} // namespace

std::vector<TextWord> findWords(std::string_view utf8Text)
{
    const Utf16Text decoded = decode(utf8Text);
    UErrorCode status = U_ZERO_ERROR;
    // Making a word break iterator costs far more than a line of text: one
    // per thread serves every call.
    thread_local std::unique_ptr<icu::BreakIterator> iterator(
        icu::BreakIterator::createWordInstance(icu::Locale("gu"), status));
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status) || !iterator)
        throw std::runtime_error(std::string("ICU word breaks: ") + u_errorName(status));
    icu::BreakIterator* words = iterator.get();
    words->setText(decoded.text);

    std::vector<TextWord> found;
    // Where the Gujarati signs at the end of the last piece that is no word
    // begin: a sign that follows a space or begins the text is a slip of the
    // word it stands before (" ંતર"), and belongs to it.
    std::int32_t strayFrom = -1;
    std::int32_t start = words->first();
    for (std::int32_t end = words->next(); end != icu::BreakIterator::DONE; start = end, end = words->next()) {
        if (words->getRuleStatus() == UBRK_WORD_NONE) {
            strayFrom = end;
            while (strayFrom > start && isGujaratiSign(decoded.text.charAt(strayFrom - 1)))
                --strayFrom;
            if (strayFrom == end)
                strayFrom = -1;
            continue;
        }
        if (strayFrom >= 0 && isGujaratiLetterOrSign(decoded.text.char32At(start)))
            start = strayFrom;
        strayFrom = -1;
        const icu::UnicodeString piece = decoded.text.tempSubStringBetween(start, end);
        if (piece.indexOf(static_cast<UChar>(0xFFFD)) >= 0)
            continue;
        auto addWord = [&](std::int32_t from, std::int32_t to, std::optional<TextWord::Kind> kind) {
            const icu::UnicodeString part = decoded.text.tempSubStringBetween(from, to);
            TextWord word;
            word.offset = decoded.byteOffset[static_cast<std::size_t>(from)];
            word.length = decoded.byteOffset[static_cast<std::size_t>(to)] - word.offset;
            // Text already in NFC is its own bytes: valid UTF-8, since a
            // piece with an undecodable sequence was passed over.
            UErrorCode normalizing = U_ZERO_ERROR;
            if (nfc->quickCheck(part, normalizing) == UNORM_YES && U_SUCCESS(normalizing))
                word.text = utf8Text.substr(word.offset, word.length);
            else
                nfc->normalize(part, normalizing = U_ZERO_ERROR).toUTF8String(word.text);
            word.kind = kind ? *kind : kindOf(part);
            found.push_back(std::move(word));
        };
        if (const TextWord::Kind kind = kindOf(piece); kind != TextWord::Kind::Other) {
            addWord(start, end, kind);
            continue;
        }
        // Digits or letters of another script written onto Gujarati letters
        // (ભાશા12, ભાશાabc): each part is a word of its own, so the Gujarati
        // one is checked.
        std::int32_t partStart = start;
        bool partGujarati = isGujaratiPart(decoded.text.char32At(start), false);
        for (std::int32_t i = start; i < end; i = decoded.text.moveIndex32(i, 1)) {
            const bool gujarati = isGujaratiPart(decoded.text.char32At(i), partGujarati);
            if (gujarati != partGujarati) {
                addWord(partStart, i, std::nullopt);
                partStart = i;
                partGujarati = gujarati;
            }
        }
        addWord(partStart, end, std::nullopt);
    }
    return joinSchemeSigns(utf8Text, std::move(found));
}

namespace {

// The word without zero-width joiners and non-joiners, which choose how
// letters are drawn and never make another word.
std::string withoutJoiners(std::string_view utf8)
{
    constexpr std::string_view kJoiner = "\xE2\x80\x8D", kNonJoiner = "\xE2\x80\x8C";
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::string_view rest = utf8.substr(i);
        if (rest.starts_with(kJoiner) || rest.starts_with(kNonJoiner)) {
            i += kJoiner.size();
            continue;
        }
        text += utf8[i++];
    }
    return text;
}

// The suggestions for a roman spelling, in Gujarati script for a Gujarati word.
// The roman suggestions in the word's own script.
std::vector<std::string> inScript(std::vector<std::string> romanSuggestions, bool gujarati)
{
    std::vector<std::string> suggestions;
    for (std::string& suggestion : romanSuggestions) {
        if (!gujarati) {
            suggestions.push_back(std::move(suggestion));
            continue;
        }
        translit::Result script = translit::toGujarati(suggestion);
        if (script.ok())
            suggestions.push_back(std::move(script.text));
    }
    return suggestions;
}

} // namespace

std::optional<std::string> listedSpellingOf(std::string_view word)
{
    translit::Result roman = scheme::romanSpellingOf(withoutJoiners(word));
    if (!roman.ok())
        return std::nullopt;
    return std::move(roman.text);
}

WordCheck checkTextWord(const Lexicon& lexicon, const TextWord& word, bool romanLatin,
                        Suggestions suggestions)
{
    WordCheck result;
    const bool gujarati = word.kind == TextWord::Kind::Gujarati;
    if (!(gujarati || (word.kind == TextWord::Kind::Latin && romanLatin)))
        return result;
    // Joiners stay in the text (offsets and lengths keep them) but not in
    // what is looked up.
    const std::string text = withoutJoiners(word.text);
    const bool oneLetter = letterCount(text) <= 1;
    if (oneLetter && !gujarati)
        return result;
    std::string roman = text;
    if (gujarati) {
        translit::Result converted = translit::toRoman(text);
        // Signs no Gujarati word can hold (કાો, a vowel sign without a
        // consonant before it) are a slip even in a word of one letter.
        const Marks marks = marksOf(text);
        if ((!converted.ok() && (!oneLetter || marks.any)) || (oneLetter && marks.first)) {
            result.outcome = WordCheck::Outcome::Misspelled;
            // A word cut short after a virama (ડિસ્ for ડિસ્ક) has no roman
            // spelling; the words near it are found without the virama and
            // weighed with it.
            constexpr std::string_view kVirama = "\u0ACD";
            if (suggestions == Suggestions::Wanted && !oneLetter && text.ends_with(kVirama))
                if (const translit::Result cut = translit::toRoman(text.substr(0, text.size() - kVirama.size()));
                    cut.ok())
                    result.suggestions = inScript(lexicon.suggest(cut.text, 10, true), true);
            // Letters the roman scheme cannot spell together (ગ્હ, જઞ)
            // are still near the listed words' letters.
            if (suggestions == Suggestions::Wanted && !oneLetter && result.suggestions.empty())
                result.suggestions = inScript(lexicon.suggestForScript(text), true);
            return result;
        }
        if (oneLetter)
            return result;
        roman = std::move(converted.text);
    }
    Lexicon::Verdict verdict = lexicon.check(roman);
    if (verdict.correct) {
        result.outcome = WordCheck::Outcome::Correct;
        result.root = std::move(verdict.root);
        result.compound = verdict.compound;
        if (gujarati && !result.root.empty()) {
            translit::Result script = translit::toGujarati(result.root);
            result.root = script.ok() ? std::move(script.text) : std::string();
        }
        return result;
    }
    result.outcome = WordCheck::Outcome::Misspelled;
    if (suggestions == Suggestions::None)
        return result;
    result.suggestions = inScript(lexicon.suggest(roman), gujarati);
    return result;
}

} // namespace quorle
