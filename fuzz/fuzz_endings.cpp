// endings.txt and wordclass.txt read from fuzzed text: each parses or is
// refused with the line that is wrong, never anything else; what parses is
// roman letters only (a stem's classes never none), and a lexicon with those
// rules and classes checks the words they make of listed stems.
#include "core/lexicon.h"
#include "fuzz_file.h"

#include <stdexcept>
#include <utility>

namespace {

bool roman(std::string_view letters)
{
    return letters.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ^:~") ==
           std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace quorle;
    const std::string_view text = fuzz::asText(data, size);
    try {
        for (const StemClass& stem : parseWordClassLines(text))
            if (stem.spelling.empty() || stem.classes == 0)
                __builtin_trap();
    } catch (const std::invalid_argument& error) {
        if (std::string_view(error.what()).substr(0, 5) != "Line ")
            __builtin_trap();
    }
    std::vector<EndingRule> rules;
    try {
        rules = parseEndings(text);
    } catch (const std::invalid_argument& error) {
        if (std::string_view(error.what()).substr(0, 5) != "Line ")
            __builtin_trap();
        return 0;
    }
    for (const EndingRule& rule : rules) {
        if (!roman(rule.strip) || rule.endings.empty())
            __builtin_trap();
        for (const std::string& ending : rule.endings)
            if (!roman(ending.starts_with('+') ? std::string_view(ending).substr(1) : std::string_view(ending)))
                __builtin_trap();
    }
    const Lexicon lexicon =
        Lexicon::fromSpellings({"ghar", "chhokaro", "karavu^", "kamal", "shabD", "mALA", "kavi"}, rules,
                               {{"ghar", kNoun}, {"karavu^", kVerb}, {"chhokaro", kNoun | kVerb}});
    // Each rule's endings on listed stems are checked; the first word made
    // is also given suggestions (which build the skeleton index once).
    bool suggested = false;
    for (const EndingRule& rule : rules) {
        for (const std::string& stem : {"chhokaro", "karavu^", "ghar"}) {
            const std::string_view s(stem);
            if (!s.ends_with(rule.strip))
                continue;
            for (const std::string& ending : rule.endings) {
                const std::string word = joinEnding(s.substr(0, s.size() - rule.strip.size()), ending);
                if (word.empty())
                    continue;
                const Lexicon::Verdict verdict = lexicon.check(word);
                (void)verdict;
                if (!std::exchange(suggested, true))
                    (void)lexicon.suggest(word, 3);
            }
        }
    }
    return 0;
}
