/*
 * Builds, checks and serves the near-word index. An owned index gathers letters through add;
 * finish hashes each entry's folded forms into numbers with the hash above and the entry below,
 * radix-sorts them and drops repeats, and later adds merge in. A view points at a compiled index's
 * sections once view has checked them; its first add copies it into owned vectors. Each change to
 * those vectors must be followed by refresh, since lettersOf and forEachNear read through raw
 * pointers into them.
 */
#include "core/suggestion_index.h"

#include "core/slip_costs.h"

#include <algorithm>

namespace quorle {
namespace {

// Sorts numbers made in the order of their entries by their hash, stably (a
// radix sort, two passes of 16 bits): entries of one hash stay in order, so
// the whole numbers end up sorted, far faster than by comparisons.
void sortByHash(std::vector<std::uint64_t>& keys)
{
    // One buffer serves both passes; each pass scatters into it and swaps, so after two passes the
    // result is back in keys.
    std::vector<std::uint64_t> sorted(keys.size());
    // Only the hash half is sorted, low 16 bits first and high 16 bits last; the entry half
    // already rises within a hash because the keys are generated entry by entry.
    for (int shift : {32, 48}) {
        // Counts sit one slot past their digit, so the running sum turns them into start
        // positions: two keys of digit 0 and one of digit 1 give start[1] = 2.
        std::vector<std::size_t> start(1 << 16 | 1);
        for (std::uint64_t key : keys)
            ++start[((key >> shift) & 0xFFFF) + 1];
        for (std::size_t digit = 1; digit < start.size(); ++digit)
            start[digit] += start[digit - 1];
        for (std::uint64_t key : keys)
            sorted[start[(key >> shift) & 0xFFFF]++] = key;
        keys.swap(sorted);
    }
}

} // namespace

std::uint32_t SuggestionIndex::hashOf(std::string_view form)
{
    // FNV-1a: the same number on every machine and in every build, so that a
    // stored index stays valid.
    std::uint32_t hash = 2166136261u;
    for (char c : form) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

void SuggestionIndex::add(std::string_view roman)
{
    // A view's bytes are not its own, so they are copied before anything changes.
    if (!owned_)
        own();
    Owned& owned = *owned_;
    // lettersAt holds one offset more than there are entries; its leading 0 is laid by the first
    // add.
    if (owned.lettersAt.empty())
        owned.lettersAt.push_back(0);
    owned.letters += slips::lettersOf(roman);
    owned.lettersAt.push_back(static_cast<std::uint32_t>(owned.letters.size()));
    // refresh comes before keysOf, which reads the entry's letters through pointers that the
    // appends may have moved.
    refresh();
    if (!finished_)
        return;
    std::vector<std::uint64_t> added;
    keysOf(static_cast<std::uint32_t>(entryCount() - 1), added);
    // The new numbers are sorted and merged after the existing ones, keeping the block sorted
    // without a full sort; refresh follows because the insert may reallocate.
    std::sort(added.begin(), added.end());
    const auto middle = static_cast<std::ptrdiff_t>(owned.keys.size());
    owned.keys.insert(owned.keys.end(), added.begin(), added.end());
    std::inplace_merge(owned.keys.begin(), owned.keys.begin() + middle, owned.keys.end());
    refresh();
}

void SuggestionIndex::refresh()
{
    const Owned& owned = *owned_;
    // Clearing the split pointers sends forEachNear to the sorted 64-bit numbers instead of the
    // sections.
    bucketStarts_ = nullptr;
    hashLows_ = nullptr;
    entries_ = nullptr;
    keys_ = owned.keys.data();
    keyCount_ = owned.keys.size();
    letters_ = owned.letters.data();
    lettersAt_ = owned.lettersAt.data();
    startCount_ = owned.lettersAt.size();
}

void SuggestionIndex::own()
{
    auto owned = std::make_unique<Owned>();
    owned->keys.reserve(keyCount_);
    // Each number is rebuilt as bucket and low bits for the hash above and the entry below;
    // walking the buckets in ascending order keeps the numbers sorted.
    for (std::size_t bucket = 0; bucket < kBuckets; ++bucket)
        for (std::uint32_t at = bucketStarts_[bucket]; at < bucketStarts_[bucket + 1]; ++at)
            owned->keys.push_back(std::uint64_t{static_cast<std::uint32_t>(bucket << 16 | hashLows_[at])} << 32 |
                                  entries_[at]);
    // Only the letters up to the last entry's end are copied.
    if (startCount_ > 0)
        owned->letters.assign(letters_, lettersAt_[startCount_ - 1]);
    owned->lettersAt.assign(lettersAt_, lettersAt_ + startCount_);
    owned_ = std::move(owned);
    refresh();
}

SuggestionIndex SuggestionIndex::view(std::string_view buckets, std::string_view hashLows, std::string_view entries,
                                      std::string_view letters, std::string_view letterStarts, std::size_t entryCount,
                                      const CheckedPart& checked)
{
    if (buckets.data() == nullptr || hashLows.data() == nullptr || entries.data() == nullptr ||
        letters.data() == nullptr || letterStarts.data() == nullptr)
        throw IndexError("a section of the suggestion index is missing");
    SuggestionIndex index;
    // No owned vectors marks the index as a view; it is finished from the start, so finish leaves
    // it alone.
    index.owned_.reset();
    index.finished_ = true;
    std::size_t bucketStarts = 0;
    std::size_t entryNumbers = 0;
    index.bucketStarts_ = sectionArray<std::uint32_t>(buckets, bucketStarts, "suggestion bucket");
    index.hashLows_ = sectionArray<std::uint16_t>(hashLows, index.keyCount_, "suggestion hash");
    index.entries_ = sectionArray<std::uint32_t>(entries, entryNumbers, "suggestion entry");
    index.letters_ = letters.data();
    index.lettersAt_ = sectionArray<std::uint32_t>(letterStarts, index.startCount_, "suggestion letter start");
    if (index.startCount_ != entryCount + 1)
        throw IndexError("the suggestion index does not match the entries");
    // Bucket starts must cover every high 16-bit value plus an end, and each number needs both its
    // low bits and its entry, before any array is indexed.
    if (bucketStarts != kBuckets + 1 || entryNumbers != index.keyCount_)
        throw IndexError("the suggestion index's sections do not match");
    // The items of one block are checked, then the block is given back.
    constexpr std::size_t kBlock = 1 << 16;
    // Hands the raw bytes of items [from, to) to checked, if one was given.
    auto done = [&](const auto* items, std::size_t from, std::size_t to) {
        if (checked)
            checked({reinterpret_cast<const char*>(items + from), (to - from) * sizeof *items});
    };
    // Letter starts must begin at 0, never fall, stay within the letters and end at their size:
    // letters "ab", "", "c" give starts 0, 2, 2, 3.
    for (std::size_t from = 0; from < index.startCount_; from += kBlock) {
        const std::size_t to = std::min(index.startCount_, from + kBlock);
        for (std::size_t i = from; i < to; ++i) {
            const std::uint32_t previous = i == 0 ? 0 : index.lettersAt_[i - 1];
            if ((i == 0 && index.lettersAt_[0] != 0) || index.lettersAt_[i] < previous ||
                index.lettersAt_[i] > letters.size() ||
                (i + 1 == index.startCount_ && index.lettersAt_[i] != letters.size()))
                throw IndexError("the letters of suggestion entry " + std::to_string(i) + " lie outside their section");
        }
        done(index.lettersAt_, from, to);
    }
    for (std::size_t bucket = 0; bucket <= kBuckets; ++bucket) {
        const std::uint32_t start = index.bucketStarts_[bucket];
        if ((bucket == 0 && start != 0) || (bucket > 0 && start < index.bucketStarts_[bucket - 1]) ||
            start > index.keyCount_ || (bucket == kBuckets && start != index.keyCount_))
            throw IndexError("the suggestion buckets are out of order at " + std::to_string(bucket));
    }
    done(index.bucketStarts_, 0, kBuckets + 1);
    // Each bucket's numbers in order (the hash's low bits, then the entry);
    // given back a block at a time.
    std::size_t checkedUpTo = 0;
    for (std::size_t bucket = 0; bucket < kBuckets; ++bucket) {
        const std::uint32_t begin = index.bucketStarts_[bucket];
        const std::uint32_t end = index.bucketStarts_[bucket + 1];
        std::uint64_t previous = 0;
        // Within a bucket the (low bits, entry) pairs must strictly rise, which rules out repeats
        // and keeps lowerBoundInBucket's binary search valid.
        for (std::uint32_t i = begin; i < end; ++i) {
            const std::uint64_t number = std::uint64_t{index.hashLows_[i]} << 32 | index.entries_[i];
            if (index.entries_[i] >= entryCount)
                throw IndexError("suggestion number " + std::to_string(i) + " names no entry");
            if (i > begin && number <= previous)
                throw IndexError("the suggestion numbers are out of order at " + std::to_string(i));
            previous = number;
        }
        // Ranges are handed back once they hold at least a block of numbers, and whatever remains
        // after the last bucket.
        if (end - checkedUpTo >= kBlock || bucket + 1 == kBuckets) {
            done(index.hashLows_, checkedUpTo, end);
            done(index.entries_, checkedUpTo, end);
            checkedUpTo = end;
        }
    }
    return index;
}

std::vector<IndexSection> SuggestionIndex::sections() const
{
    // An index of no entry: where its (no) letters end.
    static constexpr std::uint32_t kNoLetters[1] = {0};
    // An index with no letter starts is written with the single start 0, so a reader sees zero
    // entries.
    const auto* starts = startCount_ == 0 ? kNoLetters : lettersAt_;
    const std::size_t startCount = startCount_ == 0 ? 1 : startCount_;
    if (owned_) {
        // The sorted numbers split as the sections hold them.
        Owned& owned = *owned_;
        // The split arrays are rebuilt from the sorted numbers at each call, counting per high 16
        // bits one slot ahead and summing.
        owned.bucketStarts.assign(kBuckets + 1, 0);
        owned.hashLows.clear();
        owned.entries.clear();
        for (std::size_t at = 0; at < keyCount_; ++at) {
            ++owned.bucketStarts[(keys_[at] >> 48) + 1];
            owned.hashLows.push_back(static_cast<std::uint16_t>(keys_[at] >> 32));
            owned.entries.push_back(static_cast<std::uint32_t>(keys_[at]));
        }
        for (std::size_t bucket = 1; bucket <= kBuckets; ++bucket)
            owned.bucketStarts[bucket] += owned.bucketStarts[bucket - 1];
    }
    const std::uint32_t* buckets = owned_ ? owned_->bucketStarts.data() : bucketStarts_;
    const std::uint16_t* lows = owned_ ? owned_->hashLows.data() : hashLows_;
    const std::uint32_t* entries = owned_ ? owned_->entries.data() : entries_;
    auto bytes = [](const auto* items, std::size_t count) {
        return std::string_view(items == nullptr ? "" : reinterpret_cast<const char*>(items), count * sizeof *items);
    };
    // These views point into arrays just rebuilt, so a later sections call or add invalidates
    // them.
    return {{kBucketSection, bytes(buckets, kBuckets + 1)},
            {kHashSection, bytes(lows, keyCount_)},
            {kEntrySection, bytes(entries, keyCount_)},
            {kLetterSection, {letters_ == nullptr ? "" : letters_, starts[startCount - 1]}},
            {kLetterStartSection, bytes(starts, startCount)}};
}

void SuggestionIndex::keysOf(std::uint32_t entry, std::vector<std::uint64_t>& keys) const
{
    const std::string_view letters = lettersOf(entry);
    // An entry without letters gets no number, so it is never found.
    if (letters.empty())
        return;
    forEachFolded(slips::foldedLetters(letters),
                  [&](std::string_view form) { keys.push_back(std::uint64_t{hashOf(form)} << 32 | entry); });
}

void SuggestionIndex::finish()
{
    if (finished_)
        return;
    // owned_ is non-null here because a view is made finished and returns above.
    Owned& owned = *owned_; // a view is finished
    std::vector<std::uint64_t>& keys = owned.keys;
    keys.clear();
    keys.reserve(owned.letters.size() + entryCount());
    for (std::uint32_t entry = 0; entry < entryCount(); ++entry)
        keysOf(entry, keys);
    sortByHash(keys);
    // A form met twice in one word (two letters left out to the same effect).
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    keys.shrink_to_fit();
    refresh();
    finished_ = true;
}

void SuggestionIndex::appendRulesOf(std::string_view roman, std::string& made)
{
    const std::string letters = slips::lettersOf(roman);
    // The NUL after the letters keeps one spelling's letters from running into its hashes; the
    // hashes go in in the machine's byte order.
    made.append(letters).push_back('\0');
    if (letters.empty())
        return;
    forEachFolded(slips::foldedLetters(letters), [&](std::string_view form) {
        const std::uint32_t hash = hashOf(form);
        made.append(reinterpret_cast<const char*>(&hash), sizeof hash);
    });
}

std::uint32_t SuggestionIndex::lowerBoundInBucket(std::uint32_t hash) const
{
    // The high 16 bits pick the bucket and the low 16 are searched within it: hash 0x0003ABCD
    // searches 0xABCD between bucketStarts_[3] and bucketStarts_[4].
    const std::uint32_t bucket = hash >> 16;
    const std::uint16_t* begin = hashLows_ + bucketStarts_[bucket];
    const std::uint16_t* end = hashLows_ + bucketStarts_[bucket + 1];
    return static_cast<std::uint32_t>(std::lower_bound(begin, end, static_cast<std::uint16_t>(hash)) - hashLows_);
}

std::size_t SuggestionIndex::lowerBound(std::uint64_t key) const
{
    // Called with the hash shifted up and entry 0, it finds the first number of that hash.
    return static_cast<std::size_t>(std::lower_bound(keys_, keys_ + keyCount_, key) - keys_);
}

std::size_t SuggestionIndex::memoryBytes() const
{
    if (!owned_)
        return 0; // a view of the index's mapping
    return owned_->keys.capacity() * sizeof(std::uint64_t) + owned_->letters.capacity() +
           owned_->lettersAt.capacity() * sizeof(std::uint32_t);
}

} // namespace quorle
