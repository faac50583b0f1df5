#include "builder/dictionary_builder.h"

#include "builder/parallel.h"
#include "builder/word_classes.h"

#include "core/letter_order.h"
#include "core/roman_scheme.h"
#include "core/slip_costs.h"
#include "core/transliteration.h"
#include "platform/utf8.h"
#include "startup/page_record.h"


#include <algorithm>
#include <cstring>
#include <optional>
#include <unordered_set>

namespace quorle::builder {

namespace {

// The ranks of a key's whole 20-column field, as the page sorter compares it.
LetterRanks keyRanks(const std::string& key)
{
    std::array<char, kRecordFieldWidth> field;
    field.fill(' ');
    std::copy(key.begin(), key.end(), field.begin());
    return letterRanks(std::string_view(field.data(), field.size()));
}

struct SortedRecord {
    LetterRanks ranks;
    const Record* record;
    std::size_t index;
};

// Lexicographic order over all ranks, which the page sorter's comparison
// (a prefix of the ranks) never contradicts; ties fall back to the bytes so
// that the output does not depend on the input's order.
bool comesBefore(const SortedRecord& a, const SortedRecord& b)
{
    const int order = std::memcmp(a.ranks.ranks.data(), b.ranks.ranks.data(), a.ranks.ranks.size());
    if (order != 0)
        return order < 0;
    if (a.record->key != b.record->key)
        return a.record->key < b.record->key;
    return a.record->spelling < b.record->spelling;
}

void sortPage(std::vector<Record>& page, const std::vector<LetterRanks>& ranks)
{
    std::vector<SortedRecord> order;
    order.reserve(page.size());
    for (std::size_t i = 0; i < page.size(); ++i)
        order.push_back({ranks[i], &page[i], i});
    std::sort(order.begin(), order.end(), comesBefore);
    std::vector<Record> sorted;
    sorted.reserve(page.size());
    for (const SortedRecord& entry : order)
        sorted.push_back(std::move(page[entry.index]));
    page = std::move(sorted);
}

// A word made ready for its record, or the reason it has none. Independent of
// every other word, so that the words can be converted in parallel.
struct Converted {
    std::optional<SkipReason> skip;
    Record record;
    std::size_t page = 0; // kPageCount: candra.txt
    LetterRanks ranks;    // of the key, for the sort
};

Converted convert(std::string spelling, std::string_view gujarati, std::string_view code, const GlyphMap& glyphs)
{
    Converted result;
    std::string key = scheme::lookupKey(spelling);
    const auto letter = key.empty() ? std::nullopt : pageLetterOf(key.front());
    std::optional<std::string> bytes;
    if (!fitsRecordField(key) || !fitsRecordField(spelling))
        result.skip = SkipReason::TooLong;
    else if (!letter && !key.starts_with(scheme::kCandra))
        result.skip = SkipReason::NoPageFile;
    else if (!(bytes = glyphs.encode(gujarati)))
        result.skip = SkipReason::NoGlyph;
    else if (!fitsRecordField(*bytes))
        result.skip = SkipReason::TooLong;
    else {
        // The ઍ and ઑ words, whose key ("~...") names no page file, go to candra.txt.
        result.page = letter ? kPageLetters.find(*letter) : kPageCount;
        result.ranks = keyRanks(key);
    }
    result.record = {std::move(key), std::move(spelling), bytes.value_or(std::string{}), std::string(code)};
    return result;
}

Converted convertListWord(std::string_view word, const GlyphMap& glyphs)
{
    const std::string normal = normaliseWord(word);
    translit::Result roman = translit::toRoman(normal);
    if (normal.empty() || !roman.ok())
        return {SkipReason::OutsideScheme, {}, 0, {}};
    return convert(std::move(roman.text), normal, kNoCode, glyphs);
}

// `word` is a word of `main` with a virama left out (પુસતક for પુસ્તક) or a
// consonant doubled (કરરવું for કરવું). Measured on real text, only these two
// kinds of slip are left out of the supplementary list at no cost to the text's
// acceptance; leaving out the others (a confused pair, an anusvara, a letter
// dropped, neighbours exchanged) each flags more slips but rejects more of
// the text's real words (README, "The full dictionary").
bool oneSlipFrom(const std::u32string& word, const std::unordered_set<std::u32string>& main)
{
    bool found = false;
    slips::forEachWithViramaPutIn(word, [&](const std::u32string& variant) { found = found || main.contains(variant); });
    std::u32string variant;
    for (std::size_t i = 0; i + 1 < word.size() && !found; ++i) {
        if (slips::isGujaratiConsonant(word[i]) && word[i] == word[i + 1])
            found = main.contains(variant.assign(word).erase(i, 1));
    }
    return found;
}

// Keeps the first record of each spelling and counts the rest.
class PageCollector {
public:
    explicit PageCollector(BuildCounts& counts) : counts_(counts) {}

    void add(Converted&& word)
    {
        if (word.skip == SkipReason::OutsideScheme || word.skip == SkipReason::OtherSpelling ||
            word.skip == SkipReason::Inflected || word.skip == SkipReason::OneSlip)
            return skip(*word.skip);
        if (!spellings_.insert(word.record.spelling).second) {
            ++counts_.repeats;
            return;
        }
        if (word.skip)
            return skip(*word.skip);
        if (word.page == kPageCount)
            ++counts_.candraRecords;
        pages_[word.page].push_back(std::move(word.record));
        ranks_[word.page].push_back(word.ranks);
        ++counts_.records;
    }

    void skip(SkipReason reason) { ++counts_.skipped[static_cast<std::size_t>(reason)]; }
    void reserve(std::size_t words) { spellings_.reserve(spellings_.size() + words); }
    // The spellings of the records collected so far, candra.txt's last.
    std::vector<std::string> recordSpellings() const
    {
        std::vector<std::string> spellings;
        for (const std::vector<Record>& page : pages_) {
            for (const Record& record : page)
                spellings.push_back(record.spelling);
        }
        return spellings;
    }
    // The pages and candra.txt's records in Gujarati letter order.
    Dictionary takeSorted()
    {
        inParallel(kPageCount + 1, [&](std::size_t begin, std::size_t end) {
            for (std::size_t p = begin; p < end; ++p)
                sortPage(pages_[p], ranks_[p]);
        });
        Dictionary dictionary;
        std::move(pages_.begin(), pages_.begin() + kPageCount, dictionary.pages.begin());
        dictionary.candra = std::move(pages_[kPageCount]);
        return dictionary;
    }

private:
    BuildCounts& counts_;
    std::unordered_set<std::string> spellings_;
    // The page files', then candra.txt's.
    std::array<std::vector<Record>, kPageCount + 1> pages_;
    std::array<std::vector<LetterRanks>, kPageCount + 1> ranks_;
};

} // namespace

std::vector<std::string> spellingsOf(const Pages& pages)
{
    std::vector<std::string> spellings;
    for (const std::vector<Record>& page : pages) {
        for (const Record& record : page)
            spellings.push_back(record.spelling);
    }
    return spellings;
}

std::vector<std::string> spellingsOf(const Dictionary& dictionary)
{
    std::vector<std::string> spellings = spellingsOf(dictionary.pages);
    for (const Record& record : dictionary.candra)
        spellings.push_back(record.spelling);
    return spellings;
}

std::string_view skipReasonName(SkipReason reason)
{
    switch (reason) {
    case SkipReason::OutsideScheme:
        return "outside the spelling scheme";
    case SkipReason::TooLong:
        return "longer than 20 columns";
    case SkipReason::NoPageFile:
        return "key names no page file";
    case SkipReason::NoGlyph:
        return "no bytes in gopika.map";
    case SkipReason::OtherSpelling:
        return "supplementary, another spelling of a listed word";
    case SkipReason::Inflected:
        return "supplementary, a listed word with an ending";
    case SkipReason::OneSlip:
        return "supplementary, a listed word with one slip";
    }
    return "?";
}

Dictionary buildDictionary(const std::vector<CuratedWord>& curated, const std::vector<WordSource>& lists,
                           const GlyphMap& glyphs, const std::vector<EndingRule>& endings, BuildCounts& counts)
{
    PageCollector collector(counts);
    counts.curated.words = curated.size();
    for (const CuratedWord& word : curated) {
        const translit::Result gujarati = translit::toGujarati(word.spelling);
        collector.add(gujarati.ok() ? convert(word.spelling, gujarati.text, word.code, glyphs)
                                    : Converted{SkipReason::OutsideScheme, {}, 0, {}});
    }

    // The lists overlap heavily: a word already seen as it stands costs one
    // hash look-up instead of a conversion. (Words that differ only before
    // normalisation meet again as one spelling.)
    std::unordered_set<std::string_view> seen;
    std::vector<bool> mayBeSlip; // of each fresh word: its list may hold misspellings
    auto freshWords = [&](bool supplementary) {
        std::vector<std::string_view> fresh;
        mayBeSlip.clear();
        for (const WordSource& list : lists) {
            if (list.supplementary != supplementary)
                continue;
            counts.lists.push_back({list.name, list.words.size()});
            seen.reserve(seen.size() + list.words.size());
            for (const std::string& word : list.words) {
                if (seen.insert(word).second) {
                    fresh.push_back(word);
                    mayBeSlip.push_back(list.mayHoldSlips);
                } else
                    ++counts.repeats;
            }
        }
        return fresh;
    };
    std::unordered_set<std::u32string> mainWords; // the main lists' words in code points
    auto convertAll = [&](const std::vector<std::string_view>& fresh, const Lexicon* main) {
        std::vector<Converted> converted(fresh.size());
        inParallel(fresh.size(), [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) {
                converted[i] = convertListWord(fresh[i], glyphs);
                if (!main || converted[i].skip == SkipReason::OutsideScheme)
                    continue;
                const std::string& spelling = converted[i].record.spelling;
                if (main->contains(spelling))
                    continue; // a repeat, counted as one when collected
                if (main->hasOtherSpelling(spelling))
                    converted[i].skip = SkipReason::OtherSpelling;
                else if (const Lexicon::Verdict verdict = main->check(spelling); !verdict.root.empty())
                    converted[i].skip = SkipReason::Inflected;
                else if (mayBeSlip[i] && oneSlipFrom(codePointsOf(normaliseWord(fresh[i])), mainWords))
                    converted[i].skip = SkipReason::OneSlip;
            }
        });
        collector.reserve(fresh.size() + curated.size());
        for (Converted& word : converted)
            collector.add(std::move(word));
    };

    convertAll(freshWords(false), nullptr);
    if (const std::vector<std::string_view> fresh = freshWords(true); !fresh.empty()) {
        // The main words' classes: a supplementary word is a main word with
        // an ending only where the checker would accept that ending.
        const std::vector<std::string> mainSpellings = collector.recordSpellings();
        for (const std::string& spelling : mainSpellings)
            mainWords.insert(codePointsOf(translit::toGujarati(spelling).text));
        const Lexicon main = Lexicon::fromSpellings(mainSpellings, endings, inferWordClasses(mainSpellings, endings));
        convertAll(fresh, &main);
    }
    std::vector<StemClass> classes = inferWordClasses(collector.recordSpellings(), endings);
    Dictionary dictionary = collector.takeSorted();
    dictionary.classes = std::move(classes);
    for (const StemClass& stem : dictionary.classes)
        ++counts.classes[stem.classes];
    return dictionary;
}

} // namespace quorle::builder
