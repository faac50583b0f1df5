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
    if (!owned_)
        own();
    Owned& owned = *owned_;
    if (owned.lettersAt.empty())
        owned.lettersAt.push_back(0);
    owned.letters += slips::lettersOf(roman);
    owned.lettersAt.push_back(static_cast<std::uint32_t>(owned.letters.size()));
    refresh();
    if (!finished_)
        return;
    std::vector<std::uint64_t> added;
    keysOf(static_cast<std::uint32_t>(entryCount() - 1), added);
    std::sort(added.begin(), added.end());
    const auto middle = static_cast<std::ptrdiff_t>(owned.keys.size());
    owned.keys.insert(owned.keys.end(), added.begin(), added.end());
    std::inplace_merge(owned.keys.begin(), owned.keys.begin() + middle, owned.keys.end());
    refresh();
}

void SuggestionIndex::refresh()
{
    const Owned& owned = *owned_;
    keys_ = owned.keys.data();
    keyCount_ = owned.keys.size();
    letters_ = owned.letters.data();
    lettersAt_ = owned.lettersAt.data();
    startCount_ = owned.lettersAt.size();
}

void SuggestionIndex::own()
{
    auto owned = std::make_unique<Owned>();
    owned->keys.assign(keys_, keys_ + keyCount_);
    if (startCount_ > 0)
        owned->letters.assign(letters_, lettersAt_[startCount_ - 1]);
    owned->lettersAt.assign(lettersAt_, lettersAt_ + startCount_);
    owned_ = std::move(owned);
    refresh();
}

SuggestionIndex SuggestionIndex::view(std::string_view keys, std::string_view letters, std::string_view letterStarts,
                                      std::size_t entryCount, const CheckedPart& checked)
{
    if (keys.data() == nullptr || letters.data() == nullptr || letterStarts.data() == nullptr)
        throw IndexError("a section of the suggestion index is missing");
    SuggestionIndex index;
    index.owned_.reset();
    index.finished_ = true;
    index.keys_ = sectionArray<std::uint64_t>(keys, index.keyCount_, "suggestion number");
    index.letters_ = letters.data();
    index.lettersAt_ = sectionArray<std::uint32_t>(letterStarts, index.startCount_, "suggestion letter start");
    if (index.startCount_ != entryCount + 1)
        throw IndexError("the suggestion index does not match the entries");
    // The items of one block are checked, then the block is given back.
    constexpr std::size_t kBlock = 1 << 16;
    auto done = [&](const auto* items, std::size_t from, std::size_t to) {
        if (checked)
            checked({reinterpret_cast<const char*>(items + from), (to - from) * sizeof *items});
    };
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
    for (std::size_t from = 0; from < index.keyCount_; from += kBlock) {
        const std::size_t to = std::min(index.keyCount_, from + kBlock);
        for (std::size_t i = from; i < to; ++i) {
            if (static_cast<std::uint32_t>(index.keys_[i]) >= entryCount)
                throw IndexError("suggestion number " + std::to_string(i) + " names no entry");
            if (i > 0 && index.keys_[i] <= index.keys_[i - 1])
                throw IndexError("the suggestion numbers are out of order at " + std::to_string(i));
        }
        done(index.keys_, from, to);
    }
    return index;
}

std::vector<IndexSection> SuggestionIndex::sections() const
{
    // An index of no entry: where its (no) letters end.
    static constexpr std::uint32_t kNoLetters[1] = {0};
    const auto* starts = startCount_ == 0 ? kNoLetters : lettersAt_;
    const std::size_t startCount = startCount_ == 0 ? 1 : startCount_;
    return {{kKeySection, {keys_ == nullptr ? "" : reinterpret_cast<const char*>(keys_), keyCount_ * sizeof(std::uint64_t)}},
            {kLetterSection, {letters_ == nullptr ? "" : letters_, starts[startCount - 1]}},
            {kLetterStartSection, {reinterpret_cast<const char*>(starts), startCount * sizeof(std::uint32_t)}}};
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
    made.append(letters).push_back('\0');
    if (letters.empty())
        return;
    forEachFolded(slips::foldedLetters(letters), [&](std::string_view form) {
        const std::uint32_t hash = hashOf(form);
        made.append(reinterpret_cast<const char*>(&hash), sizeof hash);
    });
}

std::size_t SuggestionIndex::lowerBound(std::uint64_t key) const
{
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
