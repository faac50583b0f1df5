// Suggestions for a misspelled word: the listed spellings of its key, then
// words near it found through consonant skeletons, ranked by edit distance.
#include "core/lexicon_data.h"

#include <tuple>
#include <unordered_set>

namespace quorle {
namespace {

// Unaccented small letter: skeletons ignore case, so t/T, d/D, n/N, s/S, l/L
// and the long and short vowels at the start fall together.
char smallAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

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

} // namespace

void Lexicon::Data::addToSkeletons(std::uint32_t index) const
{
    std::string skeleton = scheme::spellingSkeleton(entries[index].spelling);
    for (char c : skeleton)
        if (skeletonAlphabet.find(c) == std::string::npos)
            skeletonAlphabet += c;
    entriesOfSkeleton[std::move(skeleton)].push_back(index);
}

void Lexicon::Data::buildSkeletons() const
{
    if (base)
        base->buildSkeletons();
    std::call_once(skeletonsBuilt, [this] {
        entriesOfSkeleton.reserve(entries.size());
        for (std::uint32_t i = 0; i < entries.size(); ++i)
            addToSkeletons(i);
        skeletonsReady = true;
    });
}

std::string Lexicon::Data::skeletonLetters() const
{
    std::string letters = skeletonAlphabet;
    if (base)
        for (char c : base->skeletonLetters())
            if (letters.find(c) == std::string::npos)
                letters += c;
    return letters;
}

std::vector<std::string> Lexicon::suggest(std::string_view roman, std::size_t most) const
{
    Data& data = *data_;
    // A key is at most twice as long as its spelling (R is ru, S is sh): a
    // word longer than that cannot share a key with a listed word or a
    // listed stem with an ending, and is too long for any edit to reach one.
    if (roman.size() > 2 * data.longestStemWithEnding() + 4)
        return {};
    data.buildSkeletons();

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
    const bool nearInLength = roman.size() <= data.longestListed() + static_cast<std::size_t>(limit);
    const std::string skeleton = nearInLength ? scheme::spellingSkeleton(roman) : std::string();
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
    for (char c : nearInLength ? data.skeletonLetters() : std::string()) {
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
        data.forEachOfSkeleton(variant, [&](std::string_view spelling) {
            const std::size_t difference = spelling.size() > roman.size() ? spelling.size() - roman.size()
                                                                          : roman.size() - spelling.size();
            if (static_cast<int>(difference) * 1 <= limit)
                offer(2, std::string(spelling), limit);
        });
    }

    const std::size_t kept = std::min(most, candidates.size());
    std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(kept), candidates.end());
    std::vector<std::string> result;
    result.reserve(kept);
    for (std::size_t i = 0; i < kept; ++i)
        result.push_back(std::move(candidates[i].spelling));
    return result;
}

} // namespace quorle
