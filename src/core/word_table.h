#pragma once
// The words of the text checker's dictionary: each entry a spelling and its
// lookup key, found by spelling and by key, the entries of one key chained.
// A table is either built in memory (from the page files, or a session's own
// words) or a view of the sections of a compiled index (dictionary_index.h)
// mapped from disk; lookups run the same code over either.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorle {

inline constexpr std::uint32_t kNoEntry = std::numeric_limits<std::uint32_t>::max();

// The hash of a spelling or key: XXH3, the same in every process, so that
// the hash tables can be stored.
std::uint64_t wordHash(std::string_view text);

// Four letters naming a section of the index.
constexpr std::uint32_t sectionId(const char (&name)[5])
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(name[0])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(name[1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(name[2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(name[3])) << 24;
}

// A compiled index that cannot be used as it is: what is wrong with it.
class IndexError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Told of each part of the index once it has been checked (to give back
// its memory until a lookup needs it); may be empty.
using CheckedPart = std::function<void(std::string_view)>;

// A section of the index: its name and its bytes.
struct IndexSection {
    std::uint32_t id = 0;
    std::string_view bytes;
};

// The section as an array of T: its size a whole number of them, its start
// aligned for them; else IndexError naming the section.
template <typename T> const T* sectionArray(std::string_view bytes, std::size_t& count, const char* name)
{
    if (bytes.size() % sizeof(T) != 0)
        throw IndexError(std::string("the ") + name + " section's size is not a whole number of records");
    if (reinterpret_cast<std::uintptr_t>(bytes.data()) % alignof(T) != 0)
        throw IndexError(std::string("the ") + name + " section is not aligned");
    count = bytes.size() / sizeof(T);
    return reinterpret_cast<const T*>(bytes.data());
}

class WordTable {
public:
    // The word table's sections: the text of spellings and keys, the entries
    // (offsets and lengths into the text), a hash table of spellings, one of
    // keys (each slot naming the last entry of its key), the chains of
    // entries of one key (to earlier entries only, so a chain always ends)
    // and the counts of distinct spellings and keys and the longest
    // spelling (three u64).
    static constexpr std::uint32_t kTextSection = sectionId("WTXT");
    static constexpr std::uint32_t kEntrySection = sectionId("WENT");
    static constexpr std::uint32_t kSpellingSlotSection = sectionId("WSPL");
    static constexpr std::uint32_t kKeySlotSection = sectionId("WKEY");
    static constexpr std::uint32_t kChainSection = sectionId("WNXT");
    static constexpr std::uint32_t kCountSection = sectionId("WCNT");

    struct Entry {
        std::string_view spelling;
        std::string_view key;
    };

    WordTable() = default;
    // The owned vectors live behind a pointer, so views of them stay valid.
    WordTable(WordTable&&) noexcept = default;
    WordTable& operator=(WordTable&&) noexcept = default;
    WordTable(const WordTable&) = delete;
    WordTable& operator=(const WordTable&) = delete;

    // A view of an index's sections, kept alive by `storage`. `sectionOf`
    // gives a section's bytes, or an empty view when the index lacks it.
    // Every section's size is checked here, a fault throwing IndexError
    // naming it; the entries, chains and hash slots are checked where they
    // are used, which costs a lookup next to nothing and the start no pass
    // over them: an entry outside the text spells nothing, a chain link that
    // does not lead back ends the chain, a slot naming no entry is passed
    // over, and a probe ends after every slot.
    template <typename SectionOf>
    static WordTable view(SectionOf sectionOf, std::shared_ptr<const void> storage)
    {
        return view(sectionOf(kTextSection), sectionOf(kEntrySection), sectionOf(kSpellingSlotSection),
                    sectionOf(kKeySlotSection), sectionOf(kChainSection), sectionOf(kCountSection),
                    std::move(storage));
    }
    // The sections of this table, to be written into an index; valid while
    // the table lives unchanged.
    std::vector<IndexSection> sections() const;

    // Room for `count` entries of `textBytes` bytes of spellings and keys.
    void reserve(std::size_t count, std::size_t textBytes);
    // A new entry. A view is never changed: asked to, it first becomes a
    // built table of its own, the same entries in the same order.
    void add(std::string_view spelling, std::string_view key);

    Entry operator[](std::uint32_t index) const
    {
        // An entry's text runs to where the next one's begins: the spelling,
        // then its key unless the key is the spelling. An entry of a view
        // that does not lie so in the text is damaged: it spells nothing.
        const Record& record = entries_[index];
        const std::size_t end = index + 1 < entryCount_ ? entries_[index + 1].at : textSize_;
        if (record.at > end || end > textSize_ || record.spellingLength() > end - record.at ||
            (record.keyIsSpelling() && record.spellingLength() != end - record.at))
            return {};
        const std::string_view spelling(text_ + record.at, record.spellingLength());
        if (record.keyIsSpelling())
            return {spelling, spelling};
        return {spelling, {spelling.data() + spelling.size(), end - record.at - spelling.size()}};
    }
    std::size_t size() const { return entryCount_; }
    // A view of an index, unchanged since it was made.
    bool isView() const { return !owned_; }
    std::size_t spellingCount() const { return spellings_.count; }
    std::size_t longestSpelling() const { return longestSpelling_; }

    // An entry of the spelling, or kNoEntry.
    std::uint32_t findSpelling(std::string_view spelling) const
    {
        return spellings_.find(spelling, wordHash(spelling), [this](std::uint32_t i) { return (*this)[i].spelling; });
    }
    // The last entry of the key, or kNoEntry; nextOfKey leads to the others.
    std::uint32_t lastOfKey(std::string_view key) const
    {
        return keys_.find(key, wordHash(key), [this](std::uint32_t i) { return (*this)[i].key; });
    }
    // A chain leads to earlier entries only, so that it always ends; a
    // link of a damaged view that does not ends it.
    std::uint32_t nextOfKey(std::uint32_t index) const
    {
        const std::uint32_t next = chains_[index];
        return next < index ? next : kNoEntry;
    }

    // The stored layout of an entry and of a hash slot. The entries' texts
    // lie in their order, back to back, so an entry holds only where its
    // text begins and how long its spelling is; the key is the rest.
    struct Record {
        static constexpr std::uint32_t kKeyIsSpelling = 1u << 31;
        std::uint32_t at;
        std::uint32_t spelling; // its length, kKeyIsSpelling set when the key is the spelling
        std::uint32_t spellingLength() const { return spelling & ~kKeyIsSpelling; }
        bool keyIsSpelling() const { return (spelling & kKeyIsSpelling) != 0; }
    };
    // A hash slot (u32): the entry's number in its low bits (as many as the
    // table's capacity needs, so that every number below it fits) and the
    // low bits of the text's hash above them, to skip most text comparisons;
    // all bits set when empty.
    static constexpr std::uint32_t kEmptySlot = 0xFFFFFFFF;

private:
    // Open addressing with linear probing; the high half of the hash picks
    // the first slot.
    struct Slots {
        const std::uint32_t* slots = nullptr;
        std::size_t capacity = 0;
        std::size_t count = 0;
        std::uint32_t entryCount = 0; // a slot naming no entry is passed over
        int numberBits = 0;
        void setCapacity(std::size_t size)
        {
            capacity = size;
            numberBits = std::bit_width(size);
        }
        std::uint32_t numberMask() const
        {
            return static_cast<std::uint32_t>((std::uint64_t{1} << numberBits) - 1);
        }
        // The hash's bits a slot keeps, in their place above the number.
        std::uint32_t tagOf(std::uint64_t hash) const { return static_cast<std::uint32_t>(hash << numberBits); }
        std::size_t home(std::uint64_t hash) const
        {
            return static_cast<std::size_t>(((hash >> 32) * capacity) >> 32);
        }
        template <typename TextOf>
        std::uint32_t find(std::string_view text, std::uint64_t hash, TextOf textOf) const
        {
            if (capacity == 0)
                return kNoEntry;
            const std::uint32_t tag = tagOf(hash);
            const std::uint32_t mask = numberMask();
            std::size_t s = home(hash);
            for (std::size_t probes = capacity; probes > 0; --probes) {
                const std::uint32_t slot = slots[s];
                if (slot == kEmptySlot)
                    return kNoEntry;
                const std::uint32_t number = slot & mask;
                if ((slot & ~mask) == tag && number < entryCount && textOf(number) == text)
                    return number;
                if (++s == capacity)
                    s = 0;
            }
            return kNoEntry;
        }
    };
    struct Owned {
        std::vector<char> text;
        std::vector<Record> entries;
        std::vector<std::uint32_t> spellingSlots;
        std::vector<std::uint32_t> keySlots;
        std::vector<std::uint32_t> chains;
    };

    static WordTable view(std::string_view text, std::string_view entries, std::string_view spellingSlots,
                          std::string_view keySlots, std::string_view chains, std::string_view counts,
                          std::shared_ptr<const void> storage);
    // Stores `number` for its text in a built table's slots unless one is
    // stored already; returns that slot.
    std::uint32_t& insert(std::vector<std::uint32_t>& slots, Slots& view, std::uint32_t number, std::string_view text);
    void rehash(std::vector<std::uint32_t>& slots, Slots& view, std::size_t capacity);
    // Points the views at the owned vectors after they changed.
    void refresh();
    // A view's entries copied into a built table.
    void own();

    const char* text_ = nullptr;
    std::size_t textSize_ = 0;
    const Record* entries_ = nullptr;
    std::size_t entryCount_ = 0;
    const std::uint32_t* chains_ = nullptr;
    Slots spellings_;
    Slots keys_;
    // What sections() gives as the count section: distinct spellings and
    // keys, the longest spelling.
    mutable std::uint64_t counts_[3] = {};
    std::size_t longestSpelling_ = 0;
    std::unique_ptr<Owned> owned_ = std::make_unique<Owned>(); // null in a view
    std::shared_ptr<const void> storage_;                      // the mapping a view reads
};

} // namespace quorle
