// Suggestions for a misspelled word: the listed spellings of its key, then
// the words a slip or two away found through the suggestion index, ranked by
// what the slips cost, then by the evidence that a word is real and common.
#include "core/lexicon_data.h"
#include "core/slip_costs.h"
#include "core/word_sources.h"

#include <tuple>
#include <unordered_set>

namespace quorle {
namespace {

// What the slips between a word and a suggestion may cost: one arbitrary
// edit and a few likely slips, or only one edit for short words, where an
// arbitrary edit already makes another word.
int costLimit(std::string_view folded)
{
    return folded.size() >= 4 ? slips::kEditCost + slips::kEditCost / 2 : slips::kEditCost;
}

// A word the counted text holds is likelier meant than a rarer word a
// little cheaper (બધ: બધા, a vowel sign left out, before બદ with an
// aspirate): it weighs one less, two less when held five times or more.
int weighedCost(int cost, WordEvidence evidence)
{
    return cost - (evidence.times >= 1 ? 1 : 0) - (evidence.times >= 5 ? 1 : 0);
}

} // namespace

void Lexicon::Data::buildSuggestionIndex() const
{
    if (base)
        base->buildSuggestionIndex();
    std::call_once(suggestionIndexBuilt, [this] {
        fillSuggestionIndex();
    });
}

WordEvidence Lexicon::Data::evidenceOf(std::string_view spelling) const
{
    readEvidence();
    if (const std::uint32_t entry = entries.findSpelling(spelling); entry != kNoEntry)
        return evidenceOfEntry(entry);
    return base ? base->evidenceOf(spelling) : WordEvidence{};
}

std::vector<std::string> Lexicon::suggest(std::string_view roman, std::size_t most, bool cutAfterVirama) const
{
    // A key is at most twice as long as its spelling (R is ru, S is sh): a
    // word longer than that cannot share a key with a listed word or a
    // listed stem with an ending, and is too long for any edit to reach one.
    if (roman.size() > 2 * data_->longestStemWithEnding() + 4)
        return {};
    std::string letters = slips::lettersOf(roman);
    if (cutAfterVirama && !letters.empty())
        letters += slips::kViramaLetter;
    return suggestNear(roman, letters, most);
}

std::vector<std::string> Lexicon::suggestForScript(std::string_view gujarati, std::size_t most) const
{
    const std::string letters = slips::lettersOfGujarati(gujarati);
    if (letters.size() > 2 * data_->longestStemWithEnding() + 4)
        return {};
    return suggestNear({}, letters, most);
}

std::vector<std::string> Lexicon::suggestNear(std::string_view roman, std::string_view letters, std::size_t most) const
{
    const Data& data = *data_;
    data.buildSuggestionIndex();

    // Cost first (weighed by how often the counted text holds the word);
    // then the word seen more often in counted text, the word
    // named by more lists, a base word before an inflected form, the nearer
    // length.
    struct Candidate {
        int tier;
        int cost;
        WordEvidence evidence;
        bool inflected;
        std::size_t lengthDifference;
        std::string spelling;
        bool tiesWith(const Candidate& other) const
        {
            return std::tie(tier, cost, evidence.times, evidence.sources) ==
                   std::tie(other.tier, other.cost, other.evidence.times, other.evidence.sources);
        }
        bool operator<(const Candidate& other) const
        {
            return std::tie(tier, cost, other.evidence.times, other.evidence.sources, inflected, lengthDifference,
                            spelling) < std::tie(other.tier, other.cost, evidence.times, evidence.sources,
                                                 other.inflected, other.lengthDifference, other.spelling);
        }
    };
    std::vector<Candidate> candidates;
    std::unordered_set<std::string> seen{std::string(roman)};
    auto offer = [&](int tier, std::string_view spelling, std::string_view spellingLetters, int limit) {
        // The index may name a word more than once; its cost is the same.
        if (!seen.emplace(spelling).second)
            return;
        const int cost = slips::slipCost(letters, spellingLetters, limit);
        if (cost > limit)
            return;
        const std::size_t difference = spellingLetters.size() > letters.size()
                                           ? spellingLetters.size() - letters.size()
                                           : letters.size() - spellingLetters.size();
        const WordEvidence evidence = data.evidenceOf(spelling);
        candidates.push_back({tier, tier == 2 ? weighedCost(cost, evidence) : cost, evidence, false, difference,
                              std::string(spelling)});
    };

    // The key's folding is the first rule: its listed spellings, and listed
    // stems of the key with an ending, come first whatever they cost.
    constexpr int kAny = 1 << 20;
    if (!roman.empty())
        data.forEachOfSameKey(roman, [&](int tier, const std::string& spelling) {
            offer(tier, spelling, slips::lettersOf(spelling), kAny);
        });

    // Words near the word's folded letters; none when the word is longer
    // than any listed word by more than the letter an edit adds (a folded
    // form is never longer than its roman spelling).
    const std::string folded = slips::foldedLetters(letters);
    if (!letters.empty() && folded.size() <= data.longestListed() + 1) {
        const int limit = costLimit(folded);
        data.forEachNear(folded, [&](std::string_view spelling, std::string_view spellingLetters) {
            offer(2, spelling, spellingLetters, limit);
        });
    }

    const std::size_t kept = std::min(most, candidates.size());
    std::sort(candidates.begin(), candidates.end());
    // A base word before its inflected forms among those that tie.
    if (kept > 0) {
        const auto last = candidates[kept - 1];
        std::size_t end = kept;
        while (end < candidates.size() && candidates[end].tiesWith(last))
            ++end;
        for (std::size_t i = 0; i < end; ++i)
            candidates[i].inflected = candidates[i].tier == 2 && !data.stemOf(candidates[i].spelling).empty();
        std::sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(end));
    }
    std::vector<std::string> result;
    result.reserve(kept);
    for (std::size_t i = 0; i < kept; ++i)
        result.push_back(std::move(candidates[i].spelling));
    return result;
}

} // namespace quorle
