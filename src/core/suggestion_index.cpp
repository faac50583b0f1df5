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
    std::vector<std::uint64_t> sorted(keys.size());
    for (int shift : {32, 48}) {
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
    if (lettersAt_.empty())
        lettersAt_.push_back(0);
    letters_ += slips::lettersOf(roman);
    lettersAt_.push_back(static_cast<std::uint32_t>(letters_.size()));
    if (!finished_)
        return;
    std::vector<std::uint64_t> added;
    keysOf(static_cast<std::uint32_t>(entryCount() - 1), added);
    std::sort(added.begin(), added.end());
    const auto middle = static_cast<std::ptrdiff_t>(keys_.size());
    keys_.insert(keys_.end(), added.begin(), added.end());
    std::inplace_merge(keys_.begin(), keys_.begin() + middle, keys_.end());
}

void SuggestionIndex::keysOf(std::uint32_t entry, std::vector<std::uint64_t>& keys) const
{
    const std::string_view letters = lettersOf(entry);
    if (letters.empty())
        return;
    forEachFolded(slips::foldedLetters(letters),
                  [&](std::string_view form) { keys.push_back(std::uint64_t{hashOf(form)} << 32 | entry); });
}

void SuggestionIndex::finish()
{
    if (finished_)
        return;
    keys_.clear();
    keys_.reserve(letters_.size() + entryCount());
    for (std::uint32_t entry = 0; entry < entryCount(); ++entry)
        keysOf(entry, keys_);
    sortByHash(keys_);
    // A form met twice in one word (two letters left out to the same effect).
    keys_.erase(std::unique(keys_.begin(), keys_.end()), keys_.end());
    keys_.shrink_to_fit();
    finished_ = true;
}

std::size_t SuggestionIndex::lowerBound(std::uint64_t key) const
{
    return static_cast<std::size_t>(std::lower_bound(keys_.begin(), keys_.end(), key) - keys_.begin());
}

std::size_t SuggestionIndex::memoryBytes() const
{
    return keys_.capacity() * sizeof(std::uint64_t) + letters_.capacity() +
           lettersAt_.capacity() * sizeof(std::uint32_t);
}

} // namespace quorle
