#pragma once
// The index that finds the words near a misspelled one without reading the
// dictionary: every word under its folded letters (slip_costs.h: the cheap
// slips undone) and under each of them with one letter left out. A word one
// arbitrary edit and any number of cheap slips away from a listed word shares
// one of these with it (the word itself or one letter left out of either).
//
// One block of 64-bit numbers, sorted: the hash of a folded form above, the
// entry's number below. Built once, at the first suggestion, or a view of
// the sections of the compiled index (dictionary_index.h), which hold the
// same numbers in less room: split by the hash's high 16 bits, each with the
// hash's low 16 bits and the entry; words added later are merged in, a view
// first copied.
#include "core/word_table.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorle {

class SuggestionIndex {
public:
    // The sections: where the numbers of each value of the hash's high 16
    // bits begin (u32, 65,537: the last is where they end), each number's
    // low 16 bits of the hash (u16) and its entry (u32), in the order of the
    // sorted numbers; every entry's letters back to back, and where each
    // entry's letters begin (u32, one more than the entries: the last is
    // where they end).
    static constexpr std::uint32_t kBucketSection = sectionId("SBKT");
    static constexpr std::uint32_t kHashSection = sectionId("SHSH");
    static constexpr std::uint32_t kEntrySection = sectionId("SENT");
    static constexpr std::uint32_t kLetterSection = sectionId("SLTR");
    static constexpr std::uint32_t kLetterStartSection = sectionId("SLAT");
    static constexpr std::uint32_t kRulesSection = sectionId("SRUL"); // rulesStamp()

    SuggestionIndex() = default;
    // Views point into the owned vectors, which a move keeps in place.
    SuggestionIndex(SuggestionIndex&&) noexcept = default;
    SuggestionIndex& operator=(SuggestionIndex&&) noexcept = default;
    SuggestionIndex(const SuggestionIndex&) = delete;
    SuggestionIndex& operator=(const SuggestionIndex&) = delete;

    // A finished index over the sections of a compiled index made for
    // `entryCount` entries; the bytes must outlive it. `sectionOf` gives a
    // section's bytes, or an empty view when the index lacks it. Every
    // number, its order and every letter's place is checked; a fault
    // throws IndexError naming it. `checked` is told of each part read.
    template <typename SectionOf>
    static SuggestionIndex view(SectionOf sectionOf, std::size_t entryCount, const CheckedPart& checked = {})
    {
        return view(sectionOf(kBucketSection), sectionOf(kHashSection), sectionOf(kEntrySection),
                    sectionOf(kLetterSection), sectionOf(kLetterStartSection), entryCount, checked);
    }
    // The sections of a finished index, to be written into an index; valid
    // while the index lives unchanged.
    std::vector<IndexSection> sections() const;

    // What this program makes of a sample of the spellings (every 256th of
    // `entryCount`, spellingOf(entry) each): their letters and folded forms,
    // hashed (8 bytes). Stored beside an index, it tells whether the index
    // was made with the rules of letters and folding of the program that
    // reads it, which would otherwise suggest other words.
    template <typename SpellingOf> static std::string rulesStamp(SpellingOf spellingOf, std::size_t entryCount)
    {
        std::string made;
        for (std::size_t entry = 0; entry < entryCount; entry += kRulesSampleStep)
            appendRulesOf(spellingOf(static_cast<std::uint32_t>(entry)), made);
        const std::uint64_t hash = wordHash(made);
        return std::string(reinterpret_cast<const char*>(&hash), sizeof hash);
    }

    // Folded forms shorter than this are indexed whole only: leaving a letter
    // out of them would match too many words.
    static constexpr std::size_t kShortestWithDeletions = 3;

    // Adds the next entry (numbers 0, 1, 2, ... in order) with its roman
    // spelling; one the scheme cannot write in Gujarati is kept but never found.
    void add(std::string_view roman);
    // Makes the entries added so far findable; entries added after it are
    // findable at once.
    void finish();
    bool finished() const { return finished_; }

    std::size_t entryCount() const { return startCount_ == 0 ? 0 : startCount_ - 1; }
    // The entry's Gujarati letters (slips::lettersOf).
    std::string_view lettersOf(std::uint32_t entry) const
    {
        return {letters_ + lettersAt_[entry], lettersAt_[entry + 1] - lettersAt_[entry]};
    }
    // Bytes held, for the benchmark.
    std::size_t memoryBytes() const;

    // visit(entry) for each entry that shares the folded form `folded`, or
    // one of it with a letter left out, with the word; an entry may come more
    // than once.
    template <typename Visit> void forEachNear(std::string_view folded, Visit visit) const
    {
        forEachFolded(folded, [&](std::string_view form) {
            const std::uint32_t hash = hashOf(form);
            if (bucketStarts_ != nullptr) {
                const auto low = static_cast<std::uint16_t>(hash);
                const std::uint32_t end = bucketStarts_[(hash >> 16) + 1];
                for (std::uint32_t at = lowerBoundInBucket(hash); at != end && hashLows_[at] == low; ++at)
                    visit(entries_[at]);
                return;
            }
            const std::uint64_t from = std::uint64_t{hash} << 32;
            for (auto at = lowerBound(from); at != keyCount_ && (keys_[at] >> 32) == hash; ++at)
                visit(static_cast<std::uint32_t>(keys_[at]));
        });
    }

private:
    static std::uint32_t hashOf(std::string_view form);
    // The form itself, then each with one letter left out (when long enough).
    template <typename Visit> static void forEachFolded(std::string_view folded, Visit visit)
    {
        visit(folded);
        if (folded.size() < kShortestWithDeletions)
            return;
        std::string shorter;
        for (std::size_t p = 0; p < folded.size(); ++p) {
            if (p > 0 && folded[p] == folded[p - 1])
                continue; // the same form as leaving out the letter before
            // Letters that meet once the one between them is gone are
            // written once, as folding writes them: લીલા without ી is લલા,
            // which folds to લા.
            const bool meet = p > 0 && p + 1 < folded.size() && folded[p - 1] == folded[p + 1];
            shorter.assign(folded.substr(0, p)).append(folded.substr(p + (meet ? 2 : 1)));
            visit(std::string_view(shorter));
        }
    }
    static constexpr std::size_t kBuckets = 1 << 16;
    static SuggestionIndex view(std::string_view buckets, std::string_view hashLows, std::string_view entries,
                                std::string_view letters, std::string_view letterStarts, std::size_t entryCount,
                                const CheckedPart& checked);
    std::uint32_t lowerBoundInBucket(std::uint32_t hash) const;
    static constexpr std::size_t kRulesSampleStep = 256;
    // The spelling's letters and the hashes of its folded forms, appended.
    static void appendRulesOf(std::string_view roman, std::string& made);
    std::size_t lowerBound(std::uint64_t key) const;
    // The index's numbers for the entry, unsorted.
    void keysOf(std::uint32_t entry, std::vector<std::uint64_t>& keys) const;
    // Points the views at the owned vectors after they changed.
    void refresh();
    // A view's contents copied into owned vectors.
    void own();

    struct Owned {
        std::vector<std::uint64_t> keys; // hash << 32 | entry, sorted once finished
        std::string letters;             // every entry's letters, back to back
        std::vector<std::uint32_t> lettersAt;
        // The numbers as the sections hold them, made by sections().
        std::vector<std::uint32_t> bucketStarts;
        std::vector<std::uint16_t> hashLows;
        std::vector<std::uint32_t> entries;
    };
    const std::uint64_t* keys_ = nullptr; // null in a view
    std::size_t keyCount_ = 0;
    const std::uint32_t* bucketStarts_ = nullptr; // a view's numbers, split
    const std::uint16_t* hashLows_ = nullptr;
    const std::uint32_t* entries_ = nullptr;
    const char* letters_ = nullptr;
    const std::uint32_t* lettersAt_ = nullptr;
    std::size_t startCount_ = 0;
    bool finished_ = false;
    std::unique_ptr<Owned> owned_ = std::make_unique<Owned>(); // null in a view
};

} // namespace quorle
