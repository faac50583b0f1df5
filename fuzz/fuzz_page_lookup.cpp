// The whole check of a word against a fuzzed page file: the input's first
// line is the word, the rest is the page file of the word's key.
#include "core/roman_scheme.h"
#include "core/speller.h"
#include "fuzz_file.h"
#include "platform/text_files.h"
#include "startup/data_set.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input = quorle::fuzz::asText(data, size);
    const size_t lineEnd = input.find('\n');
    if (lineEnd == std::string_view::npos)
        return 0;
    const std::string word(input.substr(0, lineEnd));
    const std::string_view page = input.substr(lineEnd + 1);

    quorle::DiskTextFiles files;
    const quorle::Speller speller(files, quorle::DataSet(quorle::fuzz::scratchFolder()));
    // The page that the check will open: that of the word's key when it has one.
    std::string trimmed = word;
    trimmed.erase(0, trimmed.find_first_not_of(' '));
    trimmed.erase(trimmed.find_last_not_of(' ') + 1);
    const auto name = quorle::pageFileNameFor(quorle::scheme::lookupKey(trimmed));
    if (name)
        quorle::fuzz::writeScratchFile(*name, page);
    const quorle::CheckResult result = speller.check(word);
    if ((result.verdict == quorle::Verdict::Exact) == result.rows.empty())
        __builtin_trap(); // a match, and only a match, gives rows
    return 0;
}
