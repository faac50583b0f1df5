#pragma once
// Inside the text checker's dictionary (engine files only): the records with
// their indexes (a WordTable, built or mapped from the compiled index), and
// the roman letters' classes the rules share.
// Each job lives in a file of its own: lexicon.cpp loads and looks up and
// gives the verdict, lexicon_endings.cpp reads endings.txt and finds stems,
// lexicon_compounds.cpp finds compounds, lexicon_suggestions.cpp suggests.
#include "core/dictionary_index.h"
#include "core/lexicon.h"
#include "core/roman_scheme.h"
#include "core/suggestion_index.h"
#include "core/word_sources.h"
#include "core/word_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quorle {
namespace lexicon_detail {

using scheme::isConsonant;
using scheme::lookupKey;

// Consonants of a roman spelling, an aspirate's h not counted apart.
inline int consonantCount(std::string_view roman)
{
    int count = 0;
    for (std::size_t p = 0; p < roman.size(); ++p) {
        if (isConsonant(roman[p]) && !(roman[p] == 'h' && p > 0 && isConsonant(roman[p - 1])))
            ++count;
    }
    return count;
}

inline char firstConsonant(std::string_view roman)
{
    const auto at = std::find_if(roman.begin(), roman.end(), isConsonant);
    return at == roman.end() ? '\0' : *at;
}

inline char lastConsonant(std::string_view roman)
{
    const auto at = std::find_if(roman.rbegin(), roman.rend(), isConsonant);
    return at == roman.rend() ? '\0' : *at;
}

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

} // namespace lexicon_detail

// The lexicon's own files use these helpers by their short names.
using namespace lexicon_detail;

struct Lexicon::Data {
    struct Affix {
        std::string ending; // as in the table, "+" kept
        std::string strip;
        WordClasses classes; // of the rule: stems of other classes take no such ending
    };
    struct Strip {
        std::string strip;
        bool direct; // the ending joins a final consonant through the virama
        WordClasses classes;
    };

    std::vector<std::string> notices;
    // Every spelling with its key: built from the page files or a session's
    // words, or a view of the compiled index. entries[i] is the entry's
    // spelling and key.
    WordTable entries;

    // The shared dictionary beneath a session's own words (Lexicon(shared));
    // null in the dictionary itself. Lookups see both.
    std::shared_ptr<const Data> base;

    bool contains(std::string_view spelling) const
    {
        return entries.findSpelling(spelling) != kNoEntry || (base && base->contains(spelling));
    }
    bool containsKey(std::string_view key) const
    {
        return entries.lastOfKey(key) != kNoEntry || (base && base->containsKey(key));
    }
    std::size_t size() const { return entries.spellingCount() + (base ? base->size() : 0); }
    std::size_t longestListed() const
    {
        return base ? std::max(longestSpelling, base->longestListed()) : longestSpelling;
    }

    // The stems' classes (wordclass.txt): spellings back to back in
    // classArena, each with its classes, found through classIndex.
    struct ClassEntry {
        std::string_view spelling;
        WordClasses classes;
    };
    // Read from the page files, they are set at load, which reports a bad
    // line. The compiled index holds the classes of each entry's spelling,
    // one byte an entry, used where they lie (entryClasses); only the stems
    // it does not list are lines of wordclass.txt (checked when it was made),
    // parsed at the first question about a class.
    std::string_view entryClasses;
    mutable std::string classArena;
    mutable std::vector<ClassEntry> classEntries;
    mutable FlatIndex classIndex;
    mutable std::once_flag classesSet;
    std::string_view wordClassesText;
    void setClasses(const std::vector<StemClass>& classes) const;
    void setClassesOnce(const std::vector<StemClass>& classes) const
    {
        std::call_once(classesSet, [&] { setClasses(classes); });
    }
    void setClassesFromText() const
    {
        std::call_once(classesSet, [this] { setClasses(parseWordClassLines(wordClassesText)); });
    }
    WordClasses classesOf(std::string_view spelling) const
    {
        if (!entryClasses.empty()) {
            // The entries keep their numbers when words are added after them.
            if (const std::uint32_t entry = entries.findSpelling(spelling); entry < entryClasses.size())
                return static_cast<WordClasses>(entryClasses[entry]);
        }
        setClassesFromText();
        const std::uint32_t i =
            classIndex.find(spelling, [this](std::uint32_t n) { return classEntries[n].spelling; });
        return i != kNoEntry ? classEntries[i].classes : base ? base->classesOf(spelling) : WordClasses{0};
    }
    // `stem` is listed and takes an ending of `ruleClasses`.
    bool takes(std::string_view stem, WordClasses ruleClasses) const
    {
        return contains(stem) && Lexicon::takesEnding(ruleClasses == 0 ? 0 : classesOf(stem), ruleClasses);
    }

    std::vector<EndingRule> endings;
    std::unordered_map<std::string, std::vector<Strip>> stripsOfEnding; // by the ending without "+"
    std::unordered_map<std::string, std::vector<Affix>> affixesOfEndingKey;
    std::size_t longestEnding = 0;
    std::size_t longestEndingKey = 0;
    std::size_t longestSpelling = 0;

    // No listed stem with an ending is longer: a stem part (perhaps with the
    // inherent a written before the ending) and the ending.
    std::size_t longestStemWithEnding() const { return longestListed() + 1 + longestEnding; }

    // Built at the first suggestion, or there taken from the compiled index:
    // loading stays fast for checking alone. A shared dictionary fills its
    // own once, whichever session asks first.
    mutable std::once_flag suggestionIndexBuilt;
    mutable SuggestionIndex suggestionIndex;
    LateSections indexedSuggestions;   // the compiled index's, unchecked until used
    CheckedPart releaseIndexPart;      // gives back the mapping's pages read once
    void fillSuggestionIndex() const;
    // word_sources.txt: in the compiled index each entry's evidence and the
    // entries the counted text holds; read from the file (empty without
    // one), the text, whose evidence of each entry is taken at the first
    // word that needs it (checking text that needs none pays nothing).
    std::string_view entryEvidence;
    std::string_view countedEntries;
    std::string wordSourcesRead;
    std::string_view wordSourcesText;
    std::shared_ptr<const void> indexMapping; // what the views of the index need
    mutable std::once_flag evidenceRead;
    mutable std::vector<WordEvidence> evidenceOfEntries;
    // The letters (slips::lettersOf) of the spellings the counted text
    // holds at least kLeastCountedTimes times, with their entries.
    mutable std::unordered_map<std::string, std::uint32_t> countedEntryOfLetters;
    void readEvidence() const;
    WordEvidence evidenceOfEntry(std::uint32_t entry) const;
    // A word the session added (the personal list), not one of the shared
    // dictionary's.
    bool isOwnWordOfSession(std::string_view spelling) const
    {
        return base && entries.findSpelling(spelling) != kNoEntry;
    }

    void addEntry(std::string_view spelling, std::string_view key)
    {
        entries.add(spelling, key);
        longestSpelling = std::max(longestSpelling, spelling.size());
    }

    void setEndings(std::vector<EndingRule> rules);

    // The listed stem of `word` read as stem + ending, shortest ending first
    // (the longest stem is the likeliest root); empty when there is none.
    std::string stemOf(std::string_view word) const;
    // visit(stem, rule's classes) for each reading of `word` as a listed
    // stem with an ending of its class, in stemOf's order, until visit
    // returns true; says whether one did.
    bool forEachReading(std::string_view word, const std::function<bool(const std::string&, WordClasses)>& visit) const;

    // Two listed words written as one, the second possibly with an ending;
    // a first word ending in a consonant meets a second beginning with one
    // through the inherent a, as a stem meets an ending. Short parts, and a
    // consonant that ends the first part and begins the second, make a
    // doubled or dropped letter read as a compound too often (kar + ravAnA
    // for kararavAnA, a slip of karavAnA): such splits are not taken.
    bool isCompound(std::string_view word) const;
    // Prefixes Gujarati writes before any word, short as they are: puna:
    // (પુનઃ, again: પુનઃગોઠવી) and bin (બિન, not: બિનવર્ગીકૃત); the lists
    // hold a hundred and more words so made. A compound may begin with one.
    static constexpr std::string_view kCompoundPrefixes[] = {"puna:", "bin"};
    static bool isCompoundPrefix(std::string_view part);

    // What may be left of the stem before `ending` in a word whose letters
    // before the ending are `before`: a consonant meets a consonant ending
    // through the inherent a, written in the roman scheme, unless the ending
    // joins directly (kar + she is karashe, and so is kara + she). Empty
    // views where the letters cannot be a stem and that ending.
    static std::array<std::string_view, 2> stemParts(std::string_view before, std::string_view ending, bool direct);

    // The word made of what is left of a stem and an ending of the table.
    static std::string join(std::string_view part, std::string_view ending)
    {
        return joinEnding(part, ending);
    }

    // The suggestion index of these words and of the base's, built once.
    void buildSuggestionIndex() const;
    // What word_sources.txt says of the spelling, here or in the base:
    // named once and never counted when it says nothing, nothing when the
    // spelling is not listed or the data set has no such file.
    WordEvidence evidenceOf(std::string_view spelling) const;
    // visit(spelling, letters) for each word near the folded letters
    // (SuggestionIndex::forEachNear), here and in the base.
    template <typename Visit> void forEachNear(std::string_view folded, Visit visit) const
    {
        suggestionIndex.forEachNear(folded, [&](std::uint32_t index) {
            visit(entries[index].spelling, suggestionIndex.lettersOf(index));
        });
        if (base)
            base->forEachNear(folded, visit);
    }

    template <typename Visit> void forEachOfKey(std::string_view key, Visit visit) const
    {
        for (auto i = entries.lastOfKey(key); i != kNoEntry; i = entries.nextOfKey(i))
            visit(entries[i].spelling);
        if (base)
            base->forEachOfKey(key, visit);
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
                        if (stem.ends_with(affix.strip) &&
                            Lexicon::takesEnding(affix.classes == 0 ? 0 : classesOf(stem), affix.classes))
                            visit(1, join(stem.substr(0, stem.size() - affix.strip.size()), affix.ending));
                    });
                }
            }
        }
    }
};

} // namespace quorle
