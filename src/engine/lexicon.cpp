#include "engine/lexicon.h"

#include "engine/keys.h"
#include "platform/run_time_error.h"
#include "platform/text_files.h"
#include "startup/data_set.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace quorle {
namespace {

constexpr std::uint32_t kNoEntry = std::numeric_limits<std::uint32_t>::max();
// Characters that may appear in a roman spelling or an ending.
constexpr std::string_view kRomanCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ^:~";
// "+" before an ending: it joins a final consonant through the virama.
// Vowel letters and the anusvara: left out of consonant skeletons.
constexpr std::string_view kVowelLetters = "aAiIuUReEoO^~";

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

bool isConsonant(char c)
{
    return c != '^' && c != ':' && c != '~' && kVowelLetters.find(c) == std::string_view::npos;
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

namespace {

// Consonants of a roman spelling, an aspirate's h not counted apart.
int consonantCount(std::string_view roman)
{
    int count = 0;
    for (std::size_t p = 0; p < roman.size(); ++p) {
        if (isConsonant(roman[p]) && !(roman[p] == 'h' && p > 0 && isConsonant(roman[p - 1])))
            ++count;
    }
    return count;
}

char firstConsonant(std::string_view roman)
{
    const auto at = std::find_if(roman.begin(), roman.end(), isConsonant);
    return at == roman.end() ? '\0' : *at;
}

char lastConsonant(std::string_view roman)
{
    const auto at = std::find_if(roman.rbegin(), roman.rend(), isConsonant);
    return at == roman.rend() ? '\0' : *at;
}

// Unaccented small letter: skeletons ignore case, so t/T, d/D, n/N, s/S, l/L
// and the long and short vowels at the start fall together.
char smallAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The word's first character and every later one that is no vowel letter.
std::string skeletonOf(std::string_view word)
{
    std::string skeleton;
    for (std::size_t p = 0; p < word.size(); ++p) {
        if (p == 0 || kVowelLetters.find(word[p]) == std::string_view::npos)
            skeleton += smallAscii(word[p]);
    }
    return skeleton;
}

// Costs in half units: confusions of a letter with its capital (long and
// short vowels, dental and retroflex consonants) and a missing or extra
// anusvara cost half an ordinary edit.
int substitutionCost(char a, char b)
{
    if (a == b)
        return 0;
    return smallAscii(a) == smallAscii(b) ? 1 : 2;
}
int insertionCost(char c) { return c == '^' ? 1 : 2; }

// Optimal string alignment distance in half units; more than `limit` once
// every alignment exceeds it.
int editDistance(std::string_view a, std::string_view b, int limit)
{
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    std::vector<int> previous2(m + 1), previous(m + 1), current(m + 1);
    for (std::size_t j = 0; j <= m; ++j)
        previous[j] = j == 0 ? 0 : previous[j - 1] + insertionCost(b[j - 1]);
    for (std::size_t i = 1; i <= n; ++i) {
        current[0] = previous[0] + insertionCost(a[i - 1]);
        int rowBest = current[0];
        for (std::size_t j = 1; j <= m; ++j) {
            int best = std::min({previous[j] + insertionCost(a[i - 1]),
                                 current[j - 1] + insertionCost(b[j - 1]),
                                 previous[j - 1] + substitutionCost(a[i - 1], b[j - 1])});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                best = std::min(best, previous2[j - 2] + 2);
            current[j] = best;
            rowBest = std::min(rowBest, best);
        }
        if (rowBest > limit)
            return limit + 1;
        std::swap(previous2, previous);
        std::swap(previous, current);
    }
    return previous[m];
}

// Two edits for words of five letters and more, one for shorter ones.
int distanceLimit(std::string_view word) { return word.size() >= 5 ? 4 : 2; }

// An open-addressing hash table of entry numbers, each standing for the text
// `textOf(number)` gives: one block of memory, so filling it for the whole
// dictionary costs no allocation per word.
class FlatIndex {
public:
    void reserve(std::size_t count)
    {
        std::size_t capacity = 16;
        while (capacity < count * 2)
            capacity *= 2;
        if (capacity > slots_.size())
            rehash(capacity);
    }
    // The number stored for `text`, or kNoEntry.
    template <typename TextOf> std::uint32_t find(std::string_view text, TextOf textOf) const
    {
        if (slots_.empty())
            return kNoEntry;
        const std::size_t hash = hashOf(text);
        for (std::size_t slot = hash & mask(); ; slot = (slot + 1) & mask()) {
            const Slot& s = slots_[slot];
            if (s.number == kNoEntry || (s.hash == static_cast<std::uint32_t>(hash) && textOf(s.number) == text))
                return s.number;
        }
    }
    // Stores `number` for its text unless one is stored already; returns the
    // slot's number (the old one when there was one) and whether it was new.
    template <typename TextOf> std::pair<std::uint32_t*, bool> insert(std::uint32_t number, TextOf textOf)
    {
        if ((count_ + 1) * 2 > slots_.size())
            rehash(std::max<std::size_t>(16, slots_.size() * 2));
        const std::string_view text = textOf(number);
        const std::size_t hash = hashOf(text);
        for (std::size_t slot = hash & mask(); ; slot = (slot + 1) & mask()) {
            Slot& s = slots_[slot];
            if (s.number == kNoEntry) {
                s = {static_cast<std::uint32_t>(hash), number};
                ++count_;
                return {&s.number, true};
            }
            if (s.hash == static_cast<std::uint32_t>(hash) && textOf(s.number) == text)
                return {&s.number, false};
        }
    }
    std::size_t size() const { return count_; }

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t number = kNoEntry;
    };
    static std::size_t hashOf(std::string_view text) { return std::hash<std::string_view>{}(text); }
    std::size_t mask() const { return slots_.size() - 1; }
    void rehash(std::size_t capacity)
    {
        std::vector<Slot> old(capacity);
        old.swap(slots_);
        for (const Slot& s : old) {
            if (s.number == kNoEntry)
                continue;
            std::size_t slot = s.hash & mask();
            while (slots_[slot].number != kNoEntry)
                slot = (slot + 1) & mask();
            slots_[slot] = s;
        }
    }
    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

} // namespace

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
        auto roman = [&](std::string_view item) {
            if (item == "-")
                return std::string();
            const std::string_view letters = item.starts_with('+') ? item.substr(1) : item;
            if (letters.empty() || letters.find_first_not_of(kRomanCharacters) != std::string_view::npos)
                throw std::invalid_argument(where + "\"" + printable(item) + "\" is outside the roman scheme");
            return std::string(item);
        };
        EndingRule rule;
        rule.strip = roman(trimmed(line.substr(0, colon)));
        std::string_view rest = line.substr(colon + 1);
        while (true) {
            const auto first = rest.find_first_not_of(" \t");
            if (first == std::string_view::npos)
                break;
            rest = rest.substr(first);
            const auto blank = rest.find_first_of(" \t");
            rule.endings.push_back(roman(rest.substr(0, blank)));
            rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank);
        }
        if (rule.endings.empty())
            throw std::invalid_argument(where + "no ending");
        rules.push_back(std::move(rule));
    }
    return rules;
}

struct Lexicon::Data {
    struct Entry {
        std::string_view spelling;
        std::string_view key;
    };
    struct Affix {
        std::string ending; // as in the table, "+" kept
        std::string strip;
    };
    struct Strip {
        std::string strip;
        bool direct; // the ending joins a final consonant through the virama
    };

    std::vector<std::string> notices;
    std::string arena;              // spellings and keys of the page files, back to back
    std::deque<std::string> added;  // words added later; a deque keeps them in place
    std::vector<Entry> entries;
    FlatIndex spellings;  // one entry of each spelling
    FlatIndex firstOfKey; // the last entry of each key, which chains to the others
    std::vector<std::uint32_t> nextOfKey; // the next entry of the same key, or kNoEntry

    auto spellingOf() const
    {
        return [this](std::uint32_t i) { return entries[i].spelling; };
    }
    auto keyOf() const
    {
        return [this](std::uint32_t i) { return entries[i].key; };
    }
    bool contains(std::string_view spelling) const { return spellings.find(spelling, spellingOf()) != kNoEntry; }
    bool containsKey(std::string_view key) const { return firstOfKey.find(key, keyOf()) != kNoEntry; }

    std::vector<EndingRule> endings;
    std::unordered_map<std::string, std::vector<Strip>> stripsOfEnding; // by the ending without "+"
    std::unordered_map<std::string, std::vector<Affix>> affixesOfEndingKey;
    std::size_t longestEnding = 0;
    std::size_t longestEndingKey = 0;
    std::size_t longestSpelling = 0;

    // No listed stem with an ending is longer: a stem part (perhaps with the
    // inherent a written before the ending) and the ending.
    std::size_t longestStemWithEnding() const { return longestSpelling + 1 + longestEnding; }

    // Built at the first suggestion: loading stays fast for checking alone.
    std::once_flag skeletonsBuilt;
    bool skeletonsReady = false;
    std::unordered_map<std::string, std::vector<std::uint32_t>> entriesOfSkeleton;
    std::string skeletonAlphabet;

    void addEntry(std::string_view spelling, std::string_view key)
    {
        const auto index = static_cast<std::uint32_t>(entries.size());
        entries.push_back({spelling, key});
        longestSpelling = std::max(longestSpelling, spelling.size());
        spellings.insert(index, spellingOf());
        auto [first, inserted] = firstOfKey.insert(index, keyOf());
        nextOfKey.push_back(inserted ? kNoEntry : *first);
        *first = index;
    }

    void setEndings(std::vector<EndingRule> rules)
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

    // The listed stem of `word` read as stem + ending, shortest ending first
    // (the longest stem is the likeliest root); empty when there is none.
    std::string stemOf(std::string_view word) const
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

    // Two listed words written as one, the second possibly with an ending;
    // a first word ending in a consonant meets a second beginning with one
    // through the inherent a, as a stem meets an ending. Short parts, and a
    // consonant that ends the first part and begins the second, make a
    // doubled or dropped letter read as a compound too often (kar + ravAnA
    // for kararavAnA, a slip of karavAnA): such splits are not taken.
    bool isCompound(std::string_view word) const
    {
        // Each part is a listed word (the first perhaps with the inherent a
        // written after it) or, the second, a listed stem with an ending:
        // only splits that leave both parts that short are tried, which keeps
        // a long word's test linear in its length.
        const std::size_t longestFirst = longestSpelling + 1;
        const std::size_t longestSecond = std::max(longestSpelling, longestStemWithEnding());
        if (word.size() > longestFirst + longestSecond)
            return false;
        const std::size_t firstSplit = word.size() > longestSecond ? word.size() - longestSecond : 1;
        for (std::size_t split = std::max<std::size_t>(firstSplit, 1); split < word.size() && split <= longestFirst;
             ++split) {
            const std::string_view second = word.substr(split);
            if (consonantCount(second) < Lexicon::kCompoundSecondConsonants)
                break;
            if (!contains(second) && stemOf(second).empty())
                continue;
            for (const std::string_view first : stemParts(word.substr(0, split), second, false)) {
                if (consonantCount(first) >= Lexicon::kCompoundFirstConsonants && contains(first) &&
                    lastConsonant(first) != firstConsonant(second))
                    return true;
            }
        }
        return false;
    }

    // What may be left of the stem before `ending` in a word whose letters
    // before the ending are `before`: a consonant meets a consonant ending
    // through the inherent a, written in the roman scheme, unless the ending
    // joins directly (kar + she is karashe, and so is kara + she). Empty
    // views where the letters cannot be a stem and that ending.
    static std::array<std::string_view, 2> stemParts(std::string_view before, std::string_view ending, bool direct)
    {
        if (before.empty() || ending.empty() || direct || !isConsonant(ending.front()))
            return {before, {}};
        if (isConsonant(before.back()))
            return {};
        if (before.back() == 'a' && before.size() >= 2 && isConsonant(before[before.size() - 2]))
            return {before, before.substr(0, before.size() - 1)};
        return {before, {}};
    }

    // The word made of what is left of a stem and an ending of the table.
    static std::string join(std::string_view part, std::string_view ending)
    {
        return joinEnding(part, ending);
    }

    void addToSkeletons(std::uint32_t index)
    {
        std::string skeleton = skeletonOf(entries[index].spelling);
        for (char c : skeleton)
            if (skeletonAlphabet.find(c) == std::string::npos)
                skeletonAlphabet += c;
        entriesOfSkeleton[std::move(skeleton)].push_back(index);
    }

    void buildSkeletons()
    {
        entriesOfSkeleton.reserve(entries.size());
        for (std::uint32_t i = 0; i < entries.size(); ++i)
            addToSkeletons(i);
        skeletonsReady = true;
    }

    template <typename Visit> void forEachOfKey(std::string_view key, Visit visit) const
    {
        for (auto i = firstOfKey.find(key, keyOf()); i != kNoEntry; i = nextOfKey[i])
            visit(entries[i].spelling);
    }

    // The spellings the word's lookup key stands for: visit(0, spelling) for
    // each listed spelling of the key, visit(1, word) for each listed stem of
    // the same key with an ending of the same key.
    template <typename Visit> void forEachOfSameKey(std::string_view roman, Visit visit) const
    {
        const std::string key = lookupKey(roman);
        forEachOfKey(key, [&](std::string_view spelling) { visit(0, std::string(spelling)); });
        for (std::size_t length = 1; length <= longestEndingKey && length < key.size(); ++length) {
            const auto it = affixesOfEndingKey.find(key.substr(key.size() - length));
            if (it == affixesOfEndingKey.end())
                continue;
            for (const Affix& affix : it->second) {
                // The stem's key with and without an inherent a before the ending.
                std::string before = key.substr(0, key.size() - length);
                for (int withoutA = 0; withoutA < 2; ++withoutA) {
                    if (withoutA == 1) {
                        if (!before.ends_with('a'))
                            break;
                        before.pop_back();
                    }
                    forEachOfKey(before + lookupKey(affix.strip), [&](std::string_view stem) {
                        if (stem.ends_with(affix.strip))
                            visit(1, join(stem.substr(0, stem.size() - affix.strip.size()), affix.ending));
                    });
                }
            }
        }
    }
};

Lexicon::Lexicon() : data_(std::make_unique<Data>()) {}
Lexicon::~Lexicon() = default;
Lexicon::Lexicon(Lexicon&&) noexcept = default;
Lexicon& Lexicon::operator=(Lexicon&&) noexcept = default;

Lexicon Lexicon::load(TextFiles& files, const DataSet& dataSet)
{
    Lexicon lexicon;
    Data& data = *lexicon.data_;
    // Offsets first: the arena grows while the files are read, so views into
    // it are taken only at the end.
    struct Span {
        std::uint32_t spelling, spellingLength, key, keyLength;
    };
    std::vector<Span> spans;
    for (char letter : kPageLetters) {
        const std::string path = dataSet.pagePath(letter);
        if (const std::string reason = unreadableReason(files, path); reason == "File not found")
            continue;
        else if (!reason.empty())
            throw RunTimeError(reason, path);
        SequentialFile page(files, path);
        if (!page.atEnd())
            page.readLineView(); // header
        while (!page.atEnd()) {
            const std::string_view line = page.readLineView();
            const auto spelling = trimBlanks(field(line, kFieldStart[2], kFieldStart[3] - kFieldStart[2]));
            const auto key = trimBlanks(field(line, kFieldStart[1], kFieldStart[2] - kFieldStart[1]));
            if (spelling.empty() || key.empty())
                continue;
            const auto at = static_cast<std::uint32_t>(data.arena.size());
            data.arena.append(spelling).append(key);
            spans.push_back({at, static_cast<std::uint32_t>(spelling.size()),
                             static_cast<std::uint32_t>(at + spelling.size()),
                             static_cast<std::uint32_t>(key.size())});
        }
    }
    data.entries.reserve(spans.size());
    data.nextOfKey.reserve(spans.size());
    data.spellings.reserve(spans.size());
    data.firstOfKey.reserve(spans.size());
    const std::string_view arena = data.arena;
    for (const Span& span : spans)
        data.addEntry(arena.substr(span.spelling, span.spellingLength), arena.substr(span.key, span.keyLength));

    const std::string endingsPath = dataSet.path(kEndingsFileName);
    const std::string endingsName(kEndingsFileName);
    if (const std::string reason = unreadableReason(files, endingsPath); reason == "File not found") {
        data.notices.push_back(endingsName + " is missing: no word is accepted as a stem with an ending");
    } else if (!reason.empty()) {
        throw RunTimeError(reason, endingsPath);
    } else {
        std::string text;
        SequentialFile file(files, endingsPath);
        std::string_view line;
        while (file.nextLine(line))
            text.append(line).push_back('\n');
        try {
            data.setEndings(parseEndings(text));
        } catch (const std::invalid_argument& error) {
            throw RunTimeError(error.what(), endingsPath);
        }
        if (data.endings.empty())
            data.notices.push_back(endingsName + " holds no rule: no word is accepted as a stem with an ending");
    }
    return lexicon;
}

Lexicon Lexicon::fromSpellings(const std::vector<std::string>& spellings, std::vector<EndingRule> endings)
{
    Lexicon lexicon;
    for (const std::string& spelling : spellings)
        lexicon.add(spelling);
    lexicon.data_->setEndings(std::move(endings));
    return lexicon;
}

bool Lexicon::contains(std::string_view roman) const { return data_->contains(roman); }

Lexicon::Verdict Lexicon::check(std::string_view roman) const
{
    const Data& data = *data_;
    if (contains(roman))
        return {true, {}};
    // A listed word spelt another way is a misspelling even when the letters
    // could also be read as some stem and ending.
    if (data.containsKey(lookupKey(roman)))
        return {};
    if (std::string root = data.stemOf(roman); !root.empty())
        return {true, std::move(root)};
    // A compound that is also some listed stem with an ending, spelt another
    // way, is that word misspelt.
    if (data.isCompound(roman) && !hasOtherSpelling(roman))
        return {true, {}, true};
    return {};
}

std::string Lexicon::listedStem(std::string_view roman) const { return data_->stemOf(roman); }

bool Lexicon::hasOtherSpelling(std::string_view roman) const
{
    bool found = false;
    data_->forEachOfSameKey(roman, [&](int, const std::string& spelling) { found = found || spelling != roman; });
    return found;
}

std::vector<std::string> Lexicon::suggest(std::string_view roman, std::size_t most) const
{
    Data& data = *data_;
    // A key is at most twice as long as its spelling (R is ru, S is sh): a
    // word longer than that cannot share a key with a listed word or a
    // listed stem with an ending, and is too long for any edit to reach one.
    if (roman.size() > 2 * data.longestStemWithEnding() + 4)
        return {};
    std::call_once(data.skeletonsBuilt, [&] { data.buildSkeletons(); });

    struct Candidate {
        int tier;
        int distance;
        std::size_t lengthDifference;
        std::string spelling;
        bool operator<(const Candidate& other) const
        {
            return std::tie(tier, distance, lengthDifference, spelling) <
                   std::tie(other.tier, other.distance, other.lengthDifference, other.spelling);
        }
    };
    std::vector<Candidate> candidates;
    std::unordered_set<std::string> seen{std::string(roman)};
    const int limit = distanceLimit(roman);
    auto offer = [&](int tier, std::string spelling, int distanceBound) {
        if (seen.contains(spelling))
            return;
        const int distance = editDistance(roman, spelling, distanceBound);
        if (distance > distanceBound)
            return;
        const std::size_t lengthDifference =
            spelling.size() > roman.size() ? spelling.size() - roman.size() : roman.size() - spelling.size();
        seen.insert(spelling);
        candidates.push_back({tier, distance, lengthDifference, std::move(spelling)});
    };
    constexpr int kAny = 1000;

    data.forEachOfSameKey(roman, [&](int tier, std::string spelling) { offer(tier, std::move(spelling), kAny); });

    // Words whose consonant skeleton is the word's or one edit away from it,
    // and whose length is within the distance limit of the word's (the
    // variants grow with the square of the word's length: none are made when
    // no listed word could pass).
    const bool nearInLength = roman.size() <= data.longestSpelling + static_cast<std::size_t>(limit);
    const std::string skeleton = nearInLength ? skeletonOf(roman) : std::string();
    std::unordered_set<std::string> variants;
    if (nearInLength)
        variants.insert(skeleton);
    for (std::size_t p = 0; p < skeleton.size(); ++p) {
        variants.insert(skeleton.substr(0, p) + skeleton.substr(p + 1));
        if (p + 1 < skeleton.size()) {
            std::string swapped = skeleton;
            std::swap(swapped[p], swapped[p + 1]);
            variants.insert(std::move(swapped));
        }
    }
    for (char c : nearInLength ? std::string_view(data.skeletonAlphabet) : std::string_view()) {
        for (std::size_t p = 0; p <= skeleton.size(); ++p) {
            std::string inserted = skeleton;
            inserted.insert(p, 1, c);
            variants.insert(std::move(inserted));
            if (p < skeleton.size() && skeleton[p] != c) {
                std::string replaced = skeleton;
                replaced[p] = c;
                variants.insert(std::move(replaced));
            }
        }
    }
    for (const std::string& variant : variants) {
        const auto it = data.entriesOfSkeleton.find(variant);
        if (it == data.entriesOfSkeleton.end())
            continue;
        for (std::uint32_t index : it->second) {
            const std::string_view spelling = data.entries[index].spelling;
            const std::size_t difference = spelling.size() > roman.size() ? spelling.size() - roman.size()
                                                                          : roman.size() - spelling.size();
            if (static_cast<int>(difference) * 1 <= limit)
                offer(2, std::string(spelling), limit);
        }
    }

    const std::size_t kept = std::min(most, candidates.size());
    std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(kept), candidates.end());
    std::vector<std::string> result;
    result.reserve(kept);
    for (std::size_t i = 0; i < kept; ++i)
        result.push_back(std::move(candidates[i].spelling));
    return result;
}

void Lexicon::add(std::string roman)
{
    Data& data = *data_;
    if (roman.empty() || contains(roman))
        return;
    const std::string& spelling = data.added.emplace_back(std::move(roman));
    const std::string& key = data.added.emplace_back(lookupKey(spelling));
    data.addEntry(spelling, key);
    if (data.skeletonsReady)
        data.addToSkeletons(static_cast<std::uint32_t>(data.entries.size() - 1));
}

std::size_t Lexicon::size() const { return data_->spellings.size(); }

std::size_t Lexicon::endingCount() const
{
    std::size_t count = 0;
    for (const EndingRule& rule : data_->endings)
        count += rule.endings.size();
    return count;
}

const std::vector<EndingRule>& Lexicon::endings() const { return data_->endings; }

const std::vector<std::string>& Lexicon::notices() const { return data_->notices; }

} // namespace quorle
