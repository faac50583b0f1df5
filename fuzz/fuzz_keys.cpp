// The lookup key and the test for letters of uncertain spelling, on any word.
#include "core/roman_scheme.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view word = quorle::fuzz::asText(data, size);
    const std::string key = quorle::scheme::lookupKey(word);
    (void)quorle::scheme::hasUncertainSpelling(word);
    std::string appended = "x";
    appended.clear();
    quorle::scheme::appendLookupKey(word, appended);
    if (appended != key)
        __builtin_trap(); // both ways of building a key agree
    return 0;
}
