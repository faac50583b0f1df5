#include "builder/hunspell_export.h"

#include "core/roman_scheme.h"
#include "core/slip_costs.h"
#include "core/word_sources.h"
#include "core/transliteration.h"
#include "platform/output_file.h"
#include "platform/utf8.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace quorle::builder {

namespace {

// The pairs that the lookup key folds together (roman_scheme.h), in Gujarati script:
// i/I and u/U as vowel signs and as vowels, S/sh, R/ru after a consonant and
// alone, Gn/gn. The vowel signs come first: they are the commonest slips.
constexpr std::pair<std::string_view, std::string_view> kUncertainPairs[] = {
    {"\u0ABF", "\u0AC0"},               // િ ી
    {"\u0AC1", "\u0AC2"},               // ુ ૂ
    {"\u0A87", "\u0A88"},               // ઇ ઈ
    {"\u0A89", "\u0A8A"},               // ઉ ઊ
    {"\u0AB6", "\u0AB7"},               // શ ષ
    {"\u0AC3", "\u0ACD\u0AB0\u0AC1"},   // ૃ ્રુ
    {"\u0A8B", "\u0AB0\u0AC1"},         // ઋ રુ
    {"\u0A9C\u0ACD\u0A9E", "\u0A97\u0ACD\u0AA8"}, // જ્ઞ ગ્ન
};

// The letters people confuse that the key keeps apart: ન/ણ, the sibilants,
// લ/ળ, a consonant and its aspirate, a dental and its retroflex. Each pair
// is a REP entry both ways; a dropped or added anusvara or virama needs none,
// since hunspell tries every TRY character left out and put in.
constexpr std::pair<std::string_view, std::string_view> kSlipPairs[] = {
    {"\u0AA8", "\u0AA3"}, // ન ણ
    {"\u0AB6", "\u0AB8"}, // શ સ
    {"\u0AB7", "\u0AB8"}, // ષ સ
    {"\u0AB2", "\u0AB3"}, // લ ળ
    {"\u0A95", "\u0A96"}, // ક ખ
    {"\u0A97", "\u0A98"}, // ગ ઘ
    {"\u0A9A", "\u0A9B"}, // ચ છ
    {"\u0A9C", "\u0A9D"}, // જ ઝ
    {"\u0A9F", "\u0AA0"}, // ટ ઠ
    {"\u0AA1", "\u0AA2"}, // ડ ઢ
    {"\u0AA4", "\u0AA5"}, // ત થ
    {"\u0AA6", "\u0AA7"}, // દ ધ
    {"\u0AAA", "\u0AAB"}, // પ ફ
    {"\u0AAC", "\u0AAD"}, // બ ભ
    {"\u0AA4", "\u0A9F"}, // ત ટ
    {"\u0AA5", "\u0AA0"}, // થ ઠ
    {"\u0AA6", "\u0AA1"}, // દ ડ
    {"\u0AA7", "\u0AA2"}, // ધ ઢ
};

// MAP groups: hunspell tries every mix of a group's members in a word, so
// letters linked by the pairs above share one group (ત થ ટ ઠ).
std::vector<std::vector<std::string>> mapGroups()
{
    std::vector<std::vector<std::string>> groups;
    auto groupOf = [&](std::string_view member) {
        return std::find_if(groups.begin(), groups.end(), [&](const auto& group) {
            return std::find(group.begin(), group.end(), member) != group.end();
        });
    };
    auto link = [&](std::string_view one, std::string_view other) {
        auto a = groupOf(one);
        if (a == groups.end()) {
            groups.push_back({std::string(one)});
            a = groups.end() - 1;
        }
        const auto b = groupOf(other);
        if (b == groups.end())
            a->emplace_back(other);
        else if (b != a) {
            a->insert(a->end(), b->begin(), b->end());
            groups.erase(b);
        }
    };
    for (const auto& [one, other] : kUncertainPairs)
        link(one, other);
    for (const auto& [one, other] : kSlipPairs)
        link(one, other);
    return groups;
}

// A MAP entry names a string of more than one character in parentheses.
std::string mapMember(std::string_view text)
{
    int32_t characters = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(text.size()); ++characters)
        U8_FWD_1(text.data(), i, static_cast<int32_t>(text.size()));
    return characters == 1 ? std::string(text) : "(" + std::string(text) + ")";
}

std::string orZero(std::string_view text) { return text.empty() ? "0" : std::string(text); }

// Byte length of the longest common prefix that ends on a character boundary.
std::size_t commonPrefix(std::string_view a, std::string_view b)
{
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    while (n > 0 && n < a.size() && U8_IS_TRAIL(static_cast<unsigned char>(a[n])))
        --n;
    return n;
}

// The last character of `text` before byte `end` (empty at the start).
std::string_view characterBefore(std::string_view text, std::size_t end)
{
    auto start = static_cast<int32_t>(end);
    if (start == 0)
        return {};
    U8_BACK_1(reinterpret_cast<const uint8_t*>(text.data()), 0, start);
    return text.substr(static_cast<std::size_t>(start), end - static_cast<std::size_t>(start));
}

// Suffix rules of one flag: (strip, add) on the Gujarati form, with the set
// of characters seen before the stripped part ("" = the stem is all strip).
using RuleTable = std::map<std::pair<std::string, std::string>, std::set<std::string>>;

std::string condition(const std::set<std::string>& before, const std::string& strip)
{
    if (before.contains(""))
        return strip.empty() ? "." : strip;
    if (before.size() == 1)
        return *before.begin() + strip;
    std::string set = "[";
    for (const std::string& character : before)
        set += character;
    return set + "]" + strip;
}

// Characters of the dictionary, commonest first: hunspell tries them in
// this order when it looks for a letter left out or mistyped.
std::string tryLine(const std::vector<std::string>& words)
{
    std::unordered_map<std::string, std::size_t> counts;
    for (const std::string& word : words) {
        const auto length = static_cast<int32_t>(word.size());
        for (int32_t i = 0; i < length;) {
            const int32_t start = i;
            U8_FWD_1(word.data(), i, length);
            ++counts[word.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start))];
        }
    }
    std::vector<std::pair<std::string, std::size_t>> order(counts.begin(), counts.end());
    std::sort(order.begin(), order.end(),
              [](const auto& a, const auto& b) { return a.second != b.second ? a.second > b.second : a.first < b.first; });
    std::string line;
    for (const auto& [character, count] : order)
        line += character;
    return line;
}

// Letters of the roman scheme that the lookup key folds with a partner and
// whose slips the export forbids: the short and long i and u.
char longOrShort(char c)
{
    switch (c) {
    case 'i': return 'I';
    case 'I': return 'i';
    case 'u': return 'U';
    case 'U': return 'u';
    default: return '\0';
    }
}

// Words with more uncertain letters than this have too many variants to try.
constexpr std::size_t kMostUncertainLetters = 10;

} // namespace

std::vector<std::string> misspeltInflections(const Lexicon& lexicon, const std::vector<std::string>& romanSpellings)
{
    std::set<std::string> forms;
    for (const std::string& spelling : romanSpellings) {
        std::vector<std::size_t> uncertain;
        for (std::size_t p = 0; p < spelling.size(); ++p) {
            if (longOrShort(spelling[p]))
                uncertain.push_back(p);
        }
        if (uncertain.empty() || uncertain.size() > kMostUncertainLetters)
            continue;
        // Each non-empty set of swapped letters, as the bits of `mask`.
        for (std::size_t mask = 1; mask < (std::size_t{1} << uncertain.size()); ++mask) {
            std::string variant = spelling;
            for (std::size_t bit = 0; bit < uncertain.size(); ++bit) {
                if (mask & (std::size_t{1} << bit))
                    variant[uncertain[bit]] = longOrShort(variant[uncertain[bit]]);
            }
            if (!lexicon.contains(variant) && !lexicon.listedStem(variant).empty())
                forms.insert(std::move(variant));
        }
    }
    // A listed word with its virama left out that reads as a listed stem with
    // an ending, which the check refuses as that slip.
    for (const std::string& spelling : romanSpellings) {
        const translit::Result gujarati = translit::toGujarati(spelling);
        if (!gujarati.ok())
            continue;
        slips::forEachWithViramaLeftOut(codePointsOf(gujarati.text), [&](const std::u32string& slip) {
            translit::Result variant = translit::toRoman(utf8Of(slip));
            if (variant.ok() && !lexicon.listedStem(variant.text).empty() && !lexicon.check(variant.text).correct)
                forms.insert(std::move(variant.text));
        });
    }
    return {forms.begin(), forms.end()};
}

std::vector<std::string> slipsOfCountedWords(const Lexicon& lexicon, const std::string& wordSources)
{
    std::set<std::string> forms;
    std::string slip;
    // Every letter and sign of the Gujarati block, as lettersOf gives them.
    constexpr char kFirstLetter = 0x01;
    constexpr char kLastLetter = 0x63;
    auto tryForm = [&](const std::string& letters, const std::string& counted) {
        if (slips::slipCost(letters, counted, Lexicon::kCountedSlipLimit) > Lexicon::kCountedSlipLimit)
            return;
        translit::Result roman = translit::toRoman(slips::gujaratiOf(letters));
        if (roman.ok() && !lexicon.contains(roman.text) && !lexicon.listedStem(roman.text).empty() &&
            !lexicon.check(roman.text).correct)
            forms.insert(std::move(roman.text));
    };
    forEachWordSources(wordSources, [&](std::string_view spelling, WordEvidence evidence) {
        if (evidence.times < Lexicon::kLeastCountedTimes)
            return;
        const std::string counted = slips::lettersOf(spelling);
        for (std::size_t at = 0; at <= counted.size(); ++at) {
            if (at < counted.size())
                tryForm(slip.assign(counted).erase(at, 1), counted);
            for (char letter = kFirstLetter; letter <= kLastLetter; ++letter) {
                if (at < counted.size() && letter != counted[at])
                    tryForm(slip.assign(counted).replace(at, 1, 1, letter), counted);
                tryForm(slip.assign(counted).insert(at, 1, letter), counted);
            }
        }
    });
    return {forms.begin(), forms.end()};
}

std::string gujaratiWordChars()
{
    std::string chars;
    for (UChar32 c = 0x0A80; c <= 0x0AFF; ++c) {
        const auto type = static_cast<UCharCategory>(u_charType(c));
        if (type == U_NON_SPACING_MARK || type == U_COMBINING_SPACING_MARK || type == U_ENCLOSING_MARK)
            icu::UnicodeString(c).toUTF8String(chars);
    }
    chars += "\u200C\u200D";
    return chars;
}

HunspellDictionary makeHunspellDictionary(const std::vector<std::string>& romanSpellings,
                                          const std::vector<EndingRule>& endingRules,
                                          const std::vector<StemClass>& classes, const std::string& wordSources)
{
    HunspellDictionary result;
    std::unordered_map<std::string_view, WordClasses> classOf;
    for (const StemClass& stem : classes)
        classOf.emplace(stem.spelling, stem.classes);

    // Flag f + 1 is rule f; flags of rules that change nothing are unused.
    std::vector<std::string> strips;
    for (const EndingRule& rule : endingRules)
        strips.push_back(rule.strip);
    std::vector<RuleTable> rules(strips.size());
    // The Gujarati change at a word's end depends only on its last letters:
    // each flag derives its rules once per distinct roman tail.
    // Whether the flag changes anything depends on them too: a tail seen
    // once is not converted again.
    constexpr std::size_t kTailContext = 4;
    std::vector<std::unordered_map<std::string, bool>> fitsOfTail(strips.size());

    std::unordered_set<std::string> seen;
    std::vector<std::string> distinct;
    for (const std::string& roman : romanSpellings) {
        if (seen.insert(roman).second)
            distinct.push_back(roman);
    }
    const Lexicon lexicon = Lexicon::fromSpellings(distinct, endingRules, classes, wordSources);
    std::vector<std::string> forbiddenForms; // the check refuses them, though listed or read with an ending
    std::vector<std::string> words = distinct;
    std::unordered_map<std::string, WordClasses> bareClasses;
    // A listed word with its candra marks left out, which the check accepts.
    for (const std::string& roman : distinct) {
        if (roman.find(scheme::kCandra) == std::string::npos)
            continue;
        std::string bare = roman;
        std::erase(bare, scheme::kCandra);
        if (!lexicon.contains(bare) && lexicon.check(bare).correct && seen.insert(bare).second) {
            // It takes the endings of the marked word's class.
            if (const auto classed = classOf.find(roman); classed != classOf.end())
                bareClasses.emplace(bare, classed->second);
            words.push_back(std::move(bare));
        }
    }
    std::vector<std::string> gujaratiWords;
    std::string lines;
    for (const std::string& roman : words) {
        if (!wordSources.empty() && lexicon.contains(roman) && !lexicon.check(roman).correct) {
            forbiddenForms.push_back(roman);
            continue;
        }
        const translit::Result gujarati = translit::toGujarati(roman);
        if (!gujarati.ok()) {
            ++result.refused;
            continue;
        }
        std::string flags;
        const auto classed = classOf.find(roman);
        const auto bareClassed = bareClasses.find(roman);
        const WordClasses wordClasses = classed != classOf.end()       ? classed->second
                                        : bareClassed != bareClasses.end() ? bareClassed->second
                                                                           : 0;
        for (std::size_t f = 0; f < strips.size(); ++f) {
            const std::string& strip = strips[f];
            // A flag is an affix class: only stems of the rule's class carry it.
            if (roman.size() <= strip.size() || !roman.ends_with(strip) ||
                !Lexicon::takesEnding(wordClasses, endingRules[f].classes))
                continue;
            const std::string tail = roman.substr(roman.size() - std::min(roman.size(), strip.size() + kTailContext));
            const auto [known, unseen] = fitsOfTail[f].try_emplace(tail, false);
            if (unseen) {
                const std::string stem = roman.substr(0, roman.size() - strip.size());
                for (const std::string& ending : endingRules[f].endings) {
                    const translit::Result form = translit::toGujarati(joinEnding(stem, ending));
                    if (!form.ok() || form.text == gujarati.text)
                        continue;
                    known->second = true;
                    const std::size_t common = commonPrefix(gujarati.text, form.text);
                    rules[f][{gujarati.text.substr(common), form.text.substr(common)}].insert(
                        std::string(characterBefore(gujarati.text, common)));
                }
            }
            if (known->second)
                flags += (flags.empty() ? "/" : ",") + std::to_string(f + 1);
        }
        lines += gujarati.text + flags + '\n';
        gujaratiWords.push_back(gujarati.text);
    }
    result.words = gujaratiWords.size();

    const std::string forbiddenFlag = std::to_string(strips.size() + 1);
    if (!endingRules.empty()) {
        for (std::string& form : misspeltInflections(lexicon, distinct))
            forbiddenForms.push_back(std::move(form));
        for (std::string& form : slipsOfCountedWords(lexicon, wordSources))
            forbiddenForms.push_back(std::move(form));
    }
    std::sort(forbiddenForms.begin(), forbiddenForms.end());
    forbiddenForms.erase(std::unique(forbiddenForms.begin(), forbiddenForms.end()), forbiddenForms.end());
    for (const std::string& form : forbiddenForms) {
        const translit::Result gujarati = translit::toGujarati(form);
        if (!gujarati.ok())
            continue;
        lines += gujarati.text + "/" + forbiddenFlag + '\n';
        ++result.forbidden;
    }
    result.dic = std::to_string(result.words + result.forbidden) + '\n' + lines;

    std::string& aff = result.aff;
    aff += "# Gujarati dictionary for hunspell, written by quorle-build-dictionary.\n"
           "SET UTF-8\n"
           "FLAG num\n";
    aff += "WORDCHARS " + gujaratiWordChars() + "\n";
    aff += "TRY " + tryLine(gujaratiWords) + "\n";
    if (result.forbidden > 0) {
        aff += "# A listed word misspelt, though listed or read as a stem with an ending.\n";
        aff += "FORBIDDENWORD " + forbiddenFlag + "\n";
    }
    aff += "\n";
    aff += "# Letters of uncertain spelling, then letters people confuse: one swapped\n"
           "# first (REP), then every mix (MAP).\n";
    aff += "REP " + std::to_string(2 * (std::size(kUncertainPairs) + std::size(kSlipPairs))) + "\n";
    using Pairs = std::span<const std::pair<std::string_view, std::string_view>>;
    for (const Pairs pairs : {Pairs(kUncertainPairs), Pairs(kSlipPairs)}) {
        for (const auto& [one, other] : pairs)
            aff += "REP " + std::string(one) + " " + std::string(other) + "\nREP " + std::string(other) + " " +
                   std::string(one) + "\n";
    }
    const std::vector<std::vector<std::string>> groups = mapGroups();
    aff += "MAP " + std::to_string(groups.size()) + "\n";
    for (const std::vector<std::string>& group : groups) {
        aff += "MAP ";
        for (const std::string& member : group)
            aff += mapMember(member);
        aff += "\n";
    }

    for (std::size_t f = 0; f < strips.size(); ++f) {
        if (rules[f].empty())
            continue;
        const std::string ofClass = endingRules[f].classes == 0 ? "" : ", " + wordClassNames(endingRules[f].classes) + "s";
        aff += "\n# Stems ending in \"" + strips[f] + "\"" + ofClass + "\n";
        aff += "SFX " + std::to_string(f + 1) + " Y " + std::to_string(rules[f].size()) + "\n";
        for (const auto& [change, before] : rules[f]) {
            aff += "SFX " + std::to_string(f + 1) + " " + orZero(change.first) + " " + orZero(change.second) + " " +
                   condition(before, change.first) + "\n";
            ++result.suffixRules;
        }
    }
    return result;
}

void writeHunspellDictionary(const HunspellDictionary& dictionary, const std::string& folder)
{
    std::filesystem::create_directories(folder);
    const std::filesystem::path base(folder);
    AtomicOutputFile dic((base / kHunspellDicName).string());
    AtomicOutputFile aff((base / kHunspellAffName).string());
    dic.write(dictionary.dic);
    aff.write(dictionary.aff);
    aff.commit();
    dic.commit();
}

} // namespace quorle::builder
