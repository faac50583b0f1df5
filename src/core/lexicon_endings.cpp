// endings.txt: its rules read, and a word read as a listed stem with an ending.
#include "core/lexicon_data.h"

#include <algorithm>
#include <stdexcept>

namespace quorle {
namespace {

// Drops spaces, tabs and carriage returns at both ends, so a line ending in CR LF reads the same
// as one ending in LF; an all-blank text gives an empty view.
std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    // last is an index, so the length is last - first + 1: "  ab " gives first 2, last 3 and "ab".
    return text.substr(first, last - first + 1);
}

// Bytes of a damaged table shown in a message: control characters and
// bytes past ASCII as \xHH, so that the message stays one readable line.
std::string printable(std::string_view text)
{
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            shown += c;
            continue;
        }
        constexpr std::string_view kHex = "0123456789ABCDEF";
        // The high nibble comes first, then the low one: a tab (0x09) is shown as \x09.
        shown.append("\\x").append(1, kHex[byte >> 4]).append(1, kHex[byte & 15]);
    }
    return shown;
}

// wordClassNames and parseWordClasses share this table, so a printed name parses back; its order
// fixes the order of printed names.
constexpr std::pair<WordClasses, std::string_view> kClassNames[] = {{kNoun, "noun"}, {kVerb, "verb"}};

// The next line of `text`, which loses it; its number counted in `number`.
std::string_view nextLine(std::string_view& text, int& number)
{
    ++number;
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // With no newline left, the rest is the last line and text becomes empty, which ends the
    // callers' loops; after a final newline text is empty too, so no blank last line is read.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return line;
}

} // namespace

std::string wordClassNames(WordClasses classes)
{
    // Names follow kClassNames' order with one space between; bits with no name are left out, and
    // zero classes give an empty string.
    std::string names;
    for (const auto& [bit, name] : kClassNames) {
        if (classes & bit)
            names.append(names.empty() ? "" : " ").append(name);
    }
    return names;
}

std::optional<WordClasses> parseWordClasses(std::string_view names)
{
    // Names are split on spaces and tabs, and a repeated name only sets its bit again: "verb  noun
    // verb" gives kNoun | kVerb.
    WordClasses classes = 0;
    while (true) {
        const auto first = names.find_first_not_of(" \t");
        if (first == std::string_view::npos)
            break;
        names.remove_prefix(first);
        const std::string_view name = names.substr(0, names.find_first_of(" \t"));
        names.remove_prefix(name.size());
        const auto known = std::find_if(std::begin(kClassNames), std::end(kClassNames),
                                        [&](const auto& entry) { return entry.second == name; });
        // A single unknown name makes the whole list fail, not just that name.
        if (known == std::end(kClassNames))
            return std::nullopt;
        classes |= known->first;
    }
    // Blank text names no class, so it fails too.
    return classes == 0 ? std::nullopt : std::optional<WordClasses>(classes);
}

std::vector<StemClass> parseWordClassLines(std::string_view text)
{
    std::vector<StemClass> stems;
    int lineNumber = 0;
    // Blank lines are skipped, but nextLine still counts them for the error's line number.
    while (!text.empty()) {
        const std::string_view line = trimmed(nextLine(text, lineNumber));
        if (line.empty())
            continue;
        const std::size_t tab = line.find('\t');
        const auto classes = tab == std::string_view::npos ? std::nullopt : parseWordClasses(line.substr(tab + 1));
        if (tab == 0 || !classes)
            throw std::invalid_argument("Line " + std::to_string(lineNumber) +
                                        ": not a spelling, a tab and its classes (noun, verb)");
        // The spelling is the text before the first tab; duplicate spellings are kept here and
        // merged by setClasses.
        stems.push_back({std::string(line.substr(0, tab)), *classes});
    }
    return stems;
}

std::string joinEnding(std::string_view part, std::string_view ending)
{
    // A leading "+" joins the ending through the virama: the mark is dropped and no a is put in.
    const bool direct = ending.starts_with('+');
    if (direct)
        ending.remove_prefix(1);
    std::string word(part);
    // The inherent a goes in only between a final consonant and a first consonant: kar + she gives
    // karashe, kara + she also gives karashe, and an empty part takes no a.
    if (!direct && !part.empty() && !ending.empty() && isConsonant(part.back()) && isConsonant(ending.front()))
        word += 'a';
    return word.append(ending);
}

std::vector<EndingRule> parseEndings(std::string_view text)
{
    std::vector<EndingRule> rules;
    int lineNumber = 0;
    while (!text.empty()) {
        std::string_view line = nextLine(text, lineNumber);
        // A "#" starts a comment that runs to the end of the line, so it cannot appear in letters.
        line = trimmed(line.substr(0, line.find('#')));
        if (line.empty())
            continue;
        const auto where = "Line " + std::to_string(lineNumber) + ": ";
        EndingRule rule;
        // "[noun]" or "[verb]" before the rule: the class of stems it is for.
        if (line.starts_with('[')) {
            const std::size_t close = line.find(']');
            // A missing "]" and a bracket that names no known class both fail with the same
            // message.
            const auto classes = close == std::string_view::npos ? std::nullopt
                                                                 : parseWordClasses(line.substr(1, close - 1));
            if (!classes)
                throw std::invalid_argument(where + "a class in brackets is noun, verb or both");
            rule.classes = *classes;
            line = trimmed(line.substr(close + 1));
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            throw std::invalid_argument(where + "no colon after the letters to strip");
        // A leading "+" joins an ending through the virama; a stem's end has no such mark.
        auto roman = [&](std::string_view item, bool isEnding) {
            // "-" stands for nothing: an empty strip or an empty ending.
            if (item == "-")
                return std::string();
            const std::string_view letters = isEnding && item.starts_with('+') ? item.substr(1) : item;
            if (letters.empty() || letters.find_first_not_of(scheme::kRomanCharacters) != std::string_view::npos)
                throw std::invalid_argument(where + "\"" + printable(item) + "\" is outside the roman scheme");
            // The item comes back whole with its "+", so setEndings and joinEnding can tell a
            // direct ending; only the letters after the mark are checked against the scheme.
            return std::string(item);
        };
        rule.strip = roman(trimmed(line.substr(0, colon)), false);
        std::string_view rest = line.substr(colon + 1);
        while (true) {
            const auto first = rest.find_first_not_of(" \t");
            if (first == std::string_view::npos)
                break;
            rest = rest.substr(first);
            const auto blank = rest.find_first_of(" \t");
            rule.endings.push_back(roman(rest.substr(0, blank), true));
            rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank);
        }
        if (rule.endings.empty())
            throw std::invalid_argument(where + "no ending");
        rules.push_back(std::move(rule));
    }
    return rules;
}

void Lexicon::Data::setEndings(std::vector<EndingRule> rules)
{
    endings = std::move(rules);
    for (const EndingRule& rule : endings) {
        for (const std::string& ending : rule.endings) {
            const bool direct = ending.starts_with('+');
            const std::string bare = direct ? ending.substr(1) : ending;
            // The key is the bare ending, because a word never shows the "+"; forEachReading looks
            // endings up this way.
            stripsOfEnding[bare].push_back({rule.strip, direct, rule.classes});
            // This bounds the ending lengths forEachReading tries and also longestStemWithEnding.
            longestEnding = std::max(longestEnding, bare.size());
            const std::string endingKey = lookupKey(bare);
            // Indexed by the ending's lookup key for forEachOfSameKey, with "+" kept so that join
            // places the a correctly.
            affixesOfEndingKey[endingKey].push_back({ending, rule.strip, rule.classes});
            longestEndingKey = std::max(longestEndingKey, endingKey.size());
        }
    }
}

void Lexicon::Data::setClasses(const std::vector<StemClass>& classes) const
{
    // Offsets first: views into the arena are taken once it stops growing.
    std::vector<std::size_t> starts;
    starts.reserve(classes.size());
    for (const StemClass& stem : classes) {
        starts.push_back(classArena.size());
        classArena += stem.spelling;
    }
    classEntries.reserve(classes.size());
    classIndex.reserve(classes.size());
    const std::string_view arena = classArena;
    auto spellingOf = [this](std::uint32_t n) { return classEntries[n].spelling; };
    for (std::size_t i = 0; i < classes.size(); ++i) {
        // Element i must be in classEntries before insert, because spellingOf reads
        // classEntries[i] to compare spellings.
        classEntries.push_back({arena.substr(starts[i], classes[i].spelling.size()), classes[i].classes});
        const auto [slot, fresh] = classIndex.insert(static_cast<std::uint32_t>(i), spellingOf);
        // A repeated spelling adds its classes to the first entry; its own entry stays out of the
        // index and is never found.
        if (!fresh)
            classEntries[*slot].classes |= classes[i].classes;
    }
}

std::string Lexicon::Data::stemOf(std::string_view word) const
{
    std::string found;
    // Returning true stops the search at the first reading, so stemOf keeps the stem found with
    // the shortest ending.
    forEachReading(word, [&](const std::string& stem, WordClasses) {
        found = stem;
        return true;
    });
    return found;
}

bool Lexicon::Data::forEachReading(std::string_view word,
                                   const std::function<bool(const std::string&, WordClasses)>& visit) const
{
    std::string stem;
    // A word this long cannot be any listed stem plus an ending, so no reading is tried.
    if (word.size() > longestStemWithEnding())
        return false;
    // Length 0 tries an empty ending; length stays below the word's length so that at least one
    // letter is left for the stem.
    for (std::size_t length = 0; length <= longestEnding && length < word.size(); ++length) {
        const std::string_view ending = word.substr(word.size() - length);
        const auto it = stripsOfEnding.find(std::string(ending));
        if (it == stripsOfEnding.end())
            continue;
        const std::string_view before = word.substr(0, word.size() - length);
        for (const Strip& strip : it->second) {
            for (const std::string_view part : stemParts(before, ending, strip.direct)) {
                // The stripped letters go back onto the part: for karashe with ending she and an
                // empty strip, before is kara, and the stems kara and kar are tried in that order.
                stem.assign(part).append(strip.strip);
                // An empty part means stemParts found no stem; takes checks both that the stem is
                // listed and that it has the rule's class.
                if (!part.empty() && takes(stem, strip.classes) && visit(stem, strip.classes))
                    return true;
            }
        }
    }
    return false;
}

std::array<std::string_view, 2> Lexicon::Data::stemParts(std::string_view before, std::string_view ending, bool direct)
{
    // A direct ending, or one that begins with a vowel, joins with no a between, so the letters
    // before it are the stem part as they stand.
    if (before.empty() || ending.empty() || direct || !isConsonant(ending.front()))
        return {before, {}};
    // A consonant directly before a consonant ending, with no inherent a, cannot be a stem
    // followed by this ending.
    if (isConsonant(before.back()))
        return {};
    // kara before she may be the stem kara or kar with the inherent a, so both are returned, the
    // longer one first.
    if (before.back() == 'a' && before.size() >= 2 && isConsonant(before[before.size() - 2]))
        return {before, before.substr(0, before.size() - 1)};
    return {before, {}};
}

} // namespace quorle
