// Index files, random and mutated: the reader either refuses one with a
// reason or gives a word table and a suggestion index whose every lookup
// stays inside them. Most
// inputs are sealed first (size and checksum set to their bytes), so that
// mutations reach the checks of the directory and the word table.
#include "core/dictionary_index.h"
#include "core/suggestion_index.h"
#include "core/word_table.h"
#include "fuzz_file.h"

#include <algorithm>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace quorle;
    if (size == 0)
        return 0;
    // The first byte chooses: odd seals the rest, even leaves it as it is.
    std::string bytes(fuzz::asText(data + 1, size - 1));
    if (data[0] % 2 == 1)
        sealIndex(bytes);
    // A mapping starts on a page: the same alignment here.
    std::vector<std::uint64_t> aligned(bytes.size() / 8 + 1);
    std::memcpy(aligned.data(), bytes.data(), bytes.size());
    const std::string_view file(reinterpret_cast<const char*>(aligned.data()), bytes.size());
    try {
        const IndexFile index(file);
        (void)index.section(kPageStampSection);
        const WordTable table = WordTable::view([&](std::uint32_t id) { return index.section(id); }, nullptr);
        for (std::uint32_t i = 0; i < std::min<std::size_t>(table.size(), 64); ++i) {
            const WordTable::Entry entry = table[i];
            const std::uint32_t found = table.findSpelling(entry.spelling);
            if (found != kNoEntry && table[found].spelling != entry.spelling)
                __builtin_trap();
            std::size_t steps = 0;
            for (std::uint32_t k = table.lastOfKey(entry.key); k != kNoEntry; k = table.nextOfKey(k))
                if (++steps > table.size())
                    __builtin_trap(); // a chain that never ends
        }
        (void)table.findSpelling("kamal");
        (void)table.lastOfKey("");
        // The late part: checked, then its suggestion index read at every
        // number it names.
        index.late().check();
        (void)(index.late().section(SuggestionIndex::kRulesSection) ==
               SuggestionIndex::rulesStamp([&](std::uint32_t i) { return table[i].spelling; }, table.size()));
        const SuggestionIndex suggestions =
            SuggestionIndex::view([&](std::uint32_t id) { return index.late().section(id); }, table.size());
        for (std::uint32_t i = 0; i < std::min<std::size_t>(table.size(), 64); ++i) {
            const std::string_view letters = suggestions.lettersOf(i);
            suggestions.forEachNear(letters, [&](std::uint32_t entry) {
                if (entry >= table.size())
                    __builtin_trap();
                (void)suggestions.lettersOf(entry);
            });
        }
    } catch (const IndexError&) {
    }
    return 0;
}
