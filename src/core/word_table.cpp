#include "core/word_table.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

namespace quorle {

std::uint64_t wordHash(std::string_view text) { return XXH3_64bits(text.data(), text.size()); }

namespace {

constexpr std::size_t kSmallestCapacity = 16;

// At most two slots in three are full, so that a probe ends soon.
bool tooFull(std::size_t count, std::size_t capacity) { return (count + 1) * 3 > capacity * 2; }

template <typename T> std::string_view bytesOf(const std::vector<T>& items)
{
    return {reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T)};
}

} // namespace

WordTable WordTable::view(std::string_view text, std::string_view entries, std::string_view spellingSlots,
                          std::string_view keySlots, std::string_view chains, std::string_view counts,
                          std::shared_ptr<const void> storage)
{
    if (entries.data() == nullptr || spellingSlots.data() == nullptr || keySlots.data() == nullptr ||
        chains.data() == nullptr || text.data() == nullptr || counts.data() == nullptr)
        throw IndexError("a section of the word table is missing");
    if (counts.size() != sizeof counts_)
        throw IndexError("the count section's size is wrong");
    WordTable table;
    table.owned_.reset();
    table.storage_ = std::move(storage);
    table.text_ = text.data();
    table.textSize_ = text.size();
    table.entries_ = sectionArray<Record>(entries, table.entryCount_, "entry");
    if (table.entryCount_ >= kNoEntry)
        throw IndexError("the index holds too many entries");
    std::size_t chainCount = 0;
    table.chains_ = sectionArray<std::uint32_t>(chains, chainCount, "key chain");
    if (chainCount != table.entryCount_)
        throw IndexError("the key chains do not match the entries");
    std::uint64_t counted[3];
    std::memcpy(counted, counts.data(), sizeof counted);
    // Only limits of the searches for compounds and suggestions: a wrong
    // one makes them search less or longer, never outside the text.
    table.longestSpelling_ = static_cast<std::size_t>(std::min<std::uint64_t>(counted[2], table.textSize_));
    for (auto [bytes, slots, count, name] : {std::tuple{spellingSlots, &table.spellings_, counted[0], "spelling"},
                                             std::tuple{keySlots, &table.keys_, counted[1], "key"}}) {
        std::size_t capacity = 0;
        slots->slots = sectionArray<std::uint32_t>(bytes, capacity, name);
        slots->setCapacity(capacity);
        slots->entryCount = static_cast<std::uint32_t>(table.entryCount_);
        // Only what size() says: no lookup depends on it.
        slots->count = static_cast<std::size_t>(std::min<std::uint64_t>(count, slots->capacity));
    }
    return table;
}

std::vector<IndexSection> WordTable::sections() const
{
    counts_[0] = spellings_.count;
    counts_[1] = keys_.count;
    counts_[2] = longestSpelling_;
    return {{kTextSection, {text_ == nullptr ? "" : text_, textSize_}},
            {kEntrySection, {reinterpret_cast<const char*>(entries_), entryCount_ * sizeof(Record)}},
            {kSpellingSlotSection, {reinterpret_cast<const char*>(spellings_.slots), spellings_.capacity * sizeof(std::uint32_t)}},
            {kKeySlotSection, {reinterpret_cast<const char*>(keys_.slots), keys_.capacity * sizeof(std::uint32_t)}},
            {kChainSection, {reinterpret_cast<const char*>(chains_), entryCount_ * sizeof(std::uint32_t)}},
            {kCountSection, {reinterpret_cast<const char*>(counts_), sizeof counts_}}};
}

void WordTable::reserve(std::size_t count, std::size_t textBytes)
{
    Owned& owned = *owned_;
    owned.text.reserve(textBytes);
    owned.entries.reserve(count);
    owned.chains.reserve(count);
    const std::size_t capacity = std::max(kSmallestCapacity, count * 3 / 2 + 1);
    if (capacity > owned.spellingSlots.size())
        rehash(owned.spellingSlots, spellings_, capacity);
    if (capacity > owned.keySlots.size())
        rehash(owned.keySlots, keys_, capacity);
    refresh();
}

void WordTable::own()
{
    WordTable built;
    built.reserve(entryCount_ + 1, textSize_);
    for (std::uint32_t i = 0; i < entryCount_; ++i)
        built.add((*this)[i].spelling, (*this)[i].key);
    *this = std::move(built);
}

void WordTable::add(std::string_view spelling, std::string_view key)
{
    if (!owned_)
        own();
    Owned& owned = *owned_;
    const auto index = static_cast<std::uint32_t>(owned.entries.size());
    // Most words hold no uncertain letter: their key is their spelling.
    const bool keyIsSpelling = key == spelling;
    const std::size_t length = spelling.size() + (keyIsSpelling ? 0 : key.size());
    if (spelling.size() >= Record::kKeyIsSpelling || owned.text.size() + length > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("the word table's text is too long");
    const auto at = static_cast<std::uint32_t>(owned.text.size());
    owned.text.insert(owned.text.end(), spelling.begin(), spelling.end());
    if (!keyIsSpelling)
        owned.text.insert(owned.text.end(), key.begin(), key.end());
    owned.entries.push_back(
        {at, static_cast<std::uint32_t>(spelling.size()) | (keyIsSpelling ? Record::kKeyIsSpelling : 0)});
    owned.chains.push_back(kNoEntry);
    refresh();
    longestSpelling_ = std::max(longestSpelling_, spelling.size());
    insert(owned.spellingSlots, spellings_, index, spelling);
    std::uint32_t& last = insert(owned.keySlots, keys_, index, key);
    const std::uint32_t mask = keys_.numberMask();
    if ((last & mask) != index) {
        owned.chains.back() = last & mask;
        last = (last & ~mask) | index;
    }
}

std::uint32_t& WordTable::insert(std::vector<std::uint32_t>& slots, Slots& view, std::uint32_t number,
                                 std::string_view text)
{
    // Every entry's number below the capacity, so that it fits the slot.
    if (tooFull(view.count, slots.size()) || number >= slots.size())
        rehash(slots, view, std::max(kSmallestCapacity, slots.size() * 2));
    const std::uint64_t hash = wordHash(text);
    const std::uint32_t tag = view.tagOf(hash);
    const std::uint32_t mask = view.numberMask();
    const bool keys = &view == &keys_;
    for (std::size_t s = view.home(hash);;) {
        std::uint32_t& slot = slots[s];
        if (slot == kEmptySlot) {
            slot = tag | number;
            ++view.count;
            return slot;
        }
        const std::uint32_t stored = slot & mask;
        if ((slot & ~mask) == tag && (keys ? (*this)[stored].key : (*this)[stored].spelling) == text)
            return slot;
        if (++s == slots.size())
            s = 0;
    }
}

void WordTable::rehash(std::vector<std::uint32_t>& slots, Slots& view, std::size_t capacity)
{
    std::vector<std::uint32_t> old(capacity, kEmptySlot);
    old.swap(slots);
    const std::uint32_t oldMask = view.numberMask();
    view.slots = slots.data();
    view.setCapacity(capacity);
    // The home slot comes from the hash's high half, which a slot does not
    // keep, and its kept bits move with the number's width: each text is
    // hashed again.
    const bool keys = &view == &keys_;
    for (const std::uint32_t moved : old) {
        if (moved == kEmptySlot)
            continue;
        const std::uint32_t number = moved & oldMask;
        const Entry entry = (*this)[number];
        const std::uint64_t hash = wordHash(keys ? entry.key : entry.spelling);
        std::size_t s = view.home(hash);
        while (slots[s] != kEmptySlot)
            if (++s == capacity)
                s = 0;
        slots[s] = view.tagOf(hash) | number;
    }
}

void WordTable::refresh()
{
    Owned& owned = *owned_;
    text_ = owned.text.data();
    textSize_ = owned.text.size();
    entries_ = owned.entries.data();
    entryCount_ = owned.entries.size();
    chains_ = owned.chains.data();
    spellings_.slots = owned.spellingSlots.data();
    spellings_.setCapacity(owned.spellingSlots.size());
    spellings_.entryCount = static_cast<std::uint32_t>(entryCount_);
    keys_.slots = owned.keySlots.data();
    keys_.setCapacity(owned.keySlots.size());
    keys_.entryCount = static_cast<std::uint32_t>(entryCount_);
}

} // namespace quorle
