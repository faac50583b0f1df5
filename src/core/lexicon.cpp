// The dictionary in memory: loading it, looking words up and the verdict on
// a word (the rules themselves live in lexicon_endings.cpp,
// lexicon_compounds.cpp and lexicon_suggestions.cpp).
#include "core/lexicon.h"

#include "core/dictionary_index.h"
#include "core/lexicon_data.h"
#include "core/slip_costs.h"
#include "core/transliteration.h"
#include "core/word_sources.h"
#include "platform/run_time_error.h"
#include "platform/text_files.h"
#include "platform/utf8.h"
#include "startup/data_set.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace quorle {

Lexicon::Lexicon() : data_(std::make_unique<Data>()) {}
Lexicon::~Lexicon() = default;
Lexicon::Lexicon(Lexicon&&) noexcept = default;
Lexicon& Lexicon::operator=(Lexicon&&) noexcept = default;

namespace {

// A table of the data set read whole and parsed; nothing when it is missing.
// An unreadable table, or a bad line (its parser's std::invalid_argument),
// is a RunTimeError naming the file.
template <typename Parse>
auto readTable(TextFiles& files, const std::string& path, Parse parse) -> std::optional<decltype(parse(""))>
{
    if (const std::string reason = unreadableReason(files, path); reason == "File not found")
        return std::nullopt;
    else if (!reason.empty())
        throw RunTimeError(reason, path);
    std::string text;
    SequentialFile file(files, path);
    std::string_view line;
    while (file.nextLine(line))
        text.append(line).push_back('\n');
    try {
        return parse(text);
    } catch (const std::invalid_argument& error) {
        throw RunTimeError(error.what(), path);
    }
}

} // namespace

Lexicon Lexicon::load(TextFiles& files, const DataSet& dataSet)
{
    Lexicon lexicon;
    Data& data = *lexicon.data_;
    IndexOpening index = openDictionaryIndex(dataSet);
    if (index.state == IndexOpening::State::Used) {
        // The texts are views of the mapping, which the word table keeps
        // only while no word is added.
        data.entries = std::move(index.words);
        data.entryClasses = index.entryClasses;
        data.wordClassesText = index.wordClassesText;
        data.entryEvidence = index.entryEvidence;
        data.countedEntries = index.countedEntries;
        data.indexedSuggestions = std::move(index.late);
        data.releaseIndexPart = std::move(index.release);
        data.indexMapping = std::move(index.mapping);
    } else {
        data.entries = readPageWords(files, dataSet);
        if (std::string notice = indexNotice(index, dataSet); !notice.empty())
            data.notices.push_back(std::move(notice));
        // Without wordclass.txt (a data set built before it) every stem
        // takes what a stem of no known class takes.
        data.setClassesOnce(readTable(files, dataSet.path(kWordClassesFileName), parseWordClassLines)
                                .value_or(std::vector<StemClass>{}));
        data.wordSourcesRead = readWordSources(files, dataSet.path(kWordSourcesFileName));
        data.wordSourcesText = data.wordSourcesRead;
    }
    data.longestSpelling = data.entries.longestSpelling();

    const std::string endingsName(kEndingsFileName);
    if (auto rules = readTable(files, dataSet.path(kEndingsFileName), parseEndings); !rules)
        data.notices.push_back(endingsName + " is missing: no word is accepted as a stem with an ending");
    else if (data.setEndings(std::move(*rules)); data.endings.empty())
        data.notices.push_back(endingsName + " holds no rule: no word is accepted as a stem with an ending");
    return lexicon;
}

Lexicon::Lexicon(std::shared_ptr<const Lexicon> dictionary) : Lexicon()
{
    const Data& shared = *dictionary->data_;
    // The endings tables are small: each session keeps a copy, so that the
    // rules read them as their own.
    data_->setEndings(shared.endings);
    data_->notices = shared.notices;
    // Holds the whole dictionary alive through a pointer to its records.
    data_->base = std::shared_ptr<const Data>(std::move(dictionary), &shared);
}

std::shared_ptr<const Lexicon> Lexicon::loadShared(TextFiles& files, const DataSet& dataSet)
{
    static std::mutex mutex;
    static std::map<std::string, std::weak_ptr<const Lexicon>> loaded;
    const std::lock_guard lock(mutex);
    std::weak_ptr<const Lexicon>& cached = loaded[dataSet.folder()];
    if (std::shared_ptr<const Lexicon> dictionary = cached.lock())
        return dictionary;
    auto dictionary = std::make_shared<const Lexicon>(load(files, dataSet));
    cached = dictionary;
    return dictionary;
}

Lexicon Lexicon::fromSpellings(const std::vector<std::string>& spellings, std::vector<EndingRule> endings,
                               const std::vector<StemClass>& classes, std::string wordSources)
{
    Lexicon lexicon;
    for (const std::string& spelling : spellings)
        lexicon.add(spelling);
    lexicon.data_->setEndings(std::move(endings));
    lexicon.data_->setClassesOnce(classes);
    lexicon.data_->wordSourcesRead = std::move(wordSources);
    lexicon.data_->wordSourcesText = lexicon.data_->wordSourcesRead;
    return lexicon;
}

bool Lexicon::contains(std::string_view roman) const { return data_->contains(roman); }

Lexicon::Verdict Lexicon::check(std::string_view roman) const
{
    const Data& data = *data_;
    if (contains(roman)) {
        // A word that one list alone names and the counted text never
        // holds, one likely slip from a word the text holds often, is most
        // likely a misspelling that list took in (આખ beside આખો).
        if (!data.isOwnWordOfSession(roman)) {
            const WordEvidence evidence = data.evidenceOf(roman);
            if (evidence.sources <= 1 && evidence.times == 0 && isSlipOfCountedWord(roman))
                return {};
        }
        return {true, {}};
    }
    if (isListedWithCandraLeftOut(roman))
        return {true, {}};
    // A listed word spelt another way is a misspelling even when the letters
    // could also be read as some stem and ending.
    if (data.containsKey(lookupKey(roman)))
        return {};
    // A listed word with a virama left out (વરતમાન) often reads as some
    // listed stem with an ending (વરત + માન): it is that word misspelt.
    std::vector<std::string> stems; // every reading, stemOf's first
    data.forEachReading(roman, [&](const std::string& stem, WordClasses) {
        stems.push_back(stem);
        return false;
    });
    if (!stems.empty()) {
        if (isListedWithViramaLeftOut(roman))
            return {};
        // So is a stem with an ending one likely slip from a word the
        // counted text holds often, when the text holds none of the stems
        // it reads as (મહનો: મહ + નો, but મહિનો).
        const bool stemSeen =
            std::ranges::any_of(stems, [&](const std::string& stem) { return data.evidenceOf(stem).times > 0; });
        if (!stemSeen && isSlipOfCountedWord(roman, stems))
            return {};
        return {true, std::move(stems.front())};
    }
    // A compound that is also some listed stem with an ending spelt another
    // way, or a listed word with one likely slip, is that word misspelt.
    if (data.isCompound(roman) && !hasOtherSpelling(roman) && !isListedOneSlipAway(roman, kCompoundSlipLimit))
        return {true, {}, true};
    return {};
}

void Lexicon::Data::fillSuggestionIndex() const
{
    // The index's, when the words are still the index's own: its sections
    // are checked at this first use. Should they be damaged, or made by a
    // builder of other rules, the index is built from the words instead,
    // which gives this program's suggestions.
    if (!indexedSuggestions.empty() && entries.isView()) {
        try {
            indexedSuggestions.check(releaseIndexPart);
            const std::string rules =
                SuggestionIndex::rulesStamp([this](std::uint32_t i) { return entries[i].spelling; }, entries.size());
            if (indexedSuggestions.section(SuggestionIndex::kRulesSection) != rules)
                throw IndexError("its suggestion index was made with other rules of letters");
            suggestionIndex = SuggestionIndex::view(
                [this](std::uint32_t id) { return indexedSuggestions.section(id); }, entries.size(), releaseIndexPart);
            return;
        } catch (const IndexError&) {
            // Said nowhere: the start that told of the index is past, and
            // the suggestions are the same.
        }
    }
    for (std::uint32_t i = 0; i < entries.size(); ++i)
        suggestionIndex.add(entries[i].spelling);
    suggestionIndex.finish();
}

void Lexicon::Data::readEvidence() const
{
    std::call_once(evidenceRead, [this] {
        if (entryEvidence.empty() && !wordSourcesText.empty())
            evidenceOfEntries = evidenceByEntry(wordSourcesText, entries.size(),
                                                [this](std::string_view spelling) { return entries.findSpelling(spelling); });
        auto count = [this](std::uint32_t entry) {
            if (evidenceOfEntry(entry).times >= kLeastCountedTimes)
                countedEntryOfLetters.emplace(slips::lettersOf(entries[entry].spelling), entry);
        };
        if (!entryEvidence.empty()) {
            for (std::size_t at = 0; at + sizeof(std::uint32_t) <= countedEntries.size(); at += sizeof(std::uint32_t)) {
                std::uint32_t entry = 0;
                std::memcpy(&entry, countedEntries.data() + at, sizeof entry);
                if (entry < entries.size())
                    count(entry);
            }
        } else {
            for (std::uint32_t entry = 0; entry < evidenceOfEntries.size(); ++entry)
                count(entry);
        }
    });
}

WordEvidence Lexicon::Data::evidenceOfEntry(std::uint32_t entry) const
{
    if (entryEvidence.empty())
        return entry < evidenceOfEntries.size() ? evidenceOfEntries[entry] : WordEvidence{};
    std::uint32_t packed = 0;
    if (std::size_t{entry} * sizeof packed < entryEvidence.size())
        std::memcpy(&packed, entryEvidence.data() + std::size_t{entry} * sizeof packed, sizeof packed);
    return unpackedEvidence(packed);
}

bool Lexicon::isSlipOfCountedWord(std::string_view roman, const std::vector<std::string>& stems) const
{
    const Data& data = data_->base ? *data_->base : *data_;
    data.readEvidence();
    if (data.countedEntryOfLetters.empty())
        return false;
    return slips::anyOneSlipAway(slips::lettersOf(roman), kCountedSlipLimit, [&](const std::string& letters) {
        const auto counted = data.countedEntryOfLetters.find(letters);
        if (counted == data.countedEntryOfLetters.end())
            return false;
        // Another form of one of the word's own stems (શકતા beside શકતો)
        // is its paradigm, not the word it was meant to be.
        return stems.empty() ||
               !data.forEachReading(data.entries[counted->second].spelling, [&](const std::string& stem, WordClasses) {
                   return std::ranges::find(stems, stem) != stems.end();
               });
    });
}

std::string Lexicon::listedStem(std::string_view roman) const { return data_->stemOf(roman); }

WordClasses Lexicon::classesOf(std::string_view spelling) const { return data_->classesOf(spelling); }

bool Lexicon::isListedWithViramaLeftOut(std::string_view roman) const
{
    const translit::Result gujarati = translit::toGujarati(roman);
    if (!gujarati.ok())
        return false;
    bool found = false;
    slips::forEachWithViramaPutIn(codePointsOf(gujarati.text), [&](const std::u32string& variant) {
        if (found)
            return;
        const translit::Result listed = translit::toRoman(utf8Of(variant));
        found = listed.ok() && contains(listed.text);
    });
    return found;
}

bool Lexicon::isListedWithCandraLeftOut(std::string_view roman) const
{
    if (roman.find(scheme::kCandra) != std::string_view::npos)
        return false;
    std::vector<std::size_t> vowels; // each o and e, which may have lost its mark
    for (std::size_t p = 0; p < roman.size(); ++p) {
        if (roman[p] == 'o' || roman[p] == 'e')
            vowels.push_back(p);
    }
    if (vowels.empty() || vowels.size() > kMostCandraVowels)
        return false;
    std::string variant;
    for (std::size_t marks = 1; marks < (std::size_t{1} << vowels.size()); ++marks) {
        variant.clear();
        std::size_t from = 0;
        for (std::size_t bit = 0; bit < vowels.size(); ++bit) {
            if (!(marks & (std::size_t{1} << bit)))
                continue;
            variant.append(roman.substr(from, vowels[bit] - from)).push_back(scheme::kCandra);
            from = vowels[bit];
        }
        variant.append(roman.substr(from));
        if (contains(variant) || !data_->stemOf(variant).empty())
            return true;
    }
    return false;
}

bool Lexicon::isListedOneSlipAway(std::string_view roman, int limit) const
{
    // The few spellings one cheap slip away, looked up: no index to build,
    // so that checking alone stays as fast and small as it was.
    return slips::anyOneSlipAway(slips::lettersOf(roman), limit, [&](const std::string& letters) {
        const translit::Result listed = translit::toRoman(slips::gujaratiOf(letters));
        return listed.ok() && listed.text != roman && contains(listed.text);
    });
}

bool Lexicon::hasOtherSpelling(std::string_view roman) const
{
    bool found = false;
    data_->forEachOfSameKey(roman, [&](int, const std::string& spelling) { found = found || spelling != roman; });
    return found;
}

void Lexicon::add(std::string roman)
{
    Data& data = *data_;
    // A listed word the check refuses (a slip of a counted word) is the
    // session's own once added, and accepted.
    if (roman.empty() || (contains(roman) && check(roman).correct))
        return;
    data.addEntry(roman, lookupKey(roman));
    if (data.suggestionIndex.finished())
        data.suggestionIndex.add(roman);
}

std::size_t Lexicon::size() const { return data_->size(); }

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
