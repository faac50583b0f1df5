// endings.txt: its rules read, and a word read as a listed stem with an ending.
#include "core/lexicon_data.h"

#include <stdexcept>

namespace quorle {
namespace {

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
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
        shown.append("\\x").append(1, kHex[byte >> 4]).append(1, kHex[byte & 15]);
    }
    return shown;
}

} // namespace

std::string joinEnding(std::string_view part, std::string_view ending)
{
    const bool direct = ending.starts_with('+');
    if (direct)
        ending.remove_prefix(1);
    std::string word(part);
    if (!direct && !part.empty() && !ending.empty() && isConsonant(part.back()) && isConsonant(ending.front()))
        word += 'a';
    return word.append(ending);
}

std::vector<EndingRule> parseEndings(std::string_view text)
{
    std::vector<EndingRule> rules;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        line = trimmed(line.substr(0, line.find('#')));
        if (line.empty())
            continue;
        const auto where = "Line " + std::to_string(lineNumber) + ": ";
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            throw std::invalid_argument(where + "no colon after the letters to strip");
        // A leading "+" joins an ending through the virama; a stem's end has no such mark.
        auto roman = [&](std::string_view item, bool isEnding) {
            if (item == "-")
                return std::string();
            const std::string_view letters = isEnding && item.starts_with('+') ? item.substr(1) : item;
            if (letters.empty() || letters.find_first_not_of(scheme::kRomanCharacters) != std::string_view::npos)
                throw std::invalid_argument(where + "\"" + printable(item) + "\" is outside the roman scheme");
            return std::string(item);
        };
        EndingRule rule;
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
            stripsOfEnding[bare].push_back({rule.strip, direct});
            longestEnding = std::max(longestEnding, bare.size());
            const std::string endingKey = lookupKey(bare);
            affixesOfEndingKey[endingKey].push_back({ending, rule.strip});
            longestEndingKey = std::max(longestEndingKey, endingKey.size());
        }
    }
}

std::string Lexicon::Data::stemOf(std::string_view word) const
{
    std::string stem;
    if (word.size() > longestStemWithEnding())
        return {};
    for (std::size_t length = 0; length <= longestEnding && length < word.size(); ++length) {
        const std::string_view ending = word.substr(word.size() - length);
        const auto it = stripsOfEnding.find(std::string(ending));
        if (it == stripsOfEnding.end())
            continue;
        const std::string_view before = word.substr(0, word.size() - length);
        for (const Strip& strip : it->second) {
            for (const std::string_view part : stemParts(before, ending, strip.direct)) {
                stem.assign(part).append(strip.strip);
                if (!part.empty() && contains(stem))
                    return stem;
            }
        }
    }
    return {};
}

std::array<std::string_view, 2> Lexicon::Data::stemParts(std::string_view before, std::string_view ending, bool direct)
{
    if (before.empty() || ending.empty() || direct || !isConsonant(ending.front()))
        return {before, {}};
    if (isConsonant(before.back()))
        return {};
    if (before.back() == 'a' && before.size() >= 2 && isConsonant(before[before.size() - 2]))
        return {before, before.substr(0, before.size() - 1)};
    return {before, {}};
}

} // namespace quorle
