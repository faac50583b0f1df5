// A personal word list read from a fuzzed file, a word added and the list
// saved: every word kept is trimmed, listed once and acceptable, and what a
// save writes reads back as the same list.
#include "core/personal_word_list.h"
#include "fuzz_file.h"
#include "platform/run_time_error.h"

#include <filesystem>
#include <set>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace quorle;
    const std::string_view text = fuzz::asText(data, size);
    const std::string path = fuzz::writeScratchFile("personal-words", text);
    const std::string dataFolder = fuzz::scratchFolder() + "/data-set";
    try {
        PersonalWordList list(path, dataFolder);
        std::set<std::string_view> seen;
        for (const std::string& word : list.words()) {
            if (PersonalWordList::refusalOf(word) || word.front() == ' ' || word.back() == ' ' ||
                !seen.insert(word).second)
                __builtin_trap();
        }
        if (PersonalWordList::parse(text).size() != list.words().size())
            __builtin_trap();
        // A word made of the input's tail: added unless refused or listed.
        const std::string_view tail = text.substr(text.size() / 2);
        const bool listed = list.contains(tail);
        const bool refused = PersonalWordList::refusalOf(tail).has_value();
        if (list.add(tail) != (!listed && !refused))
            __builtin_trap();
        list.save();
        if (PersonalWordList(path, dataFolder).words() != list.words())
            __builtin_trap();
    } catch (const RunTimeError&) {
    }
    return 0;
}
