// The lookup key and the test for letters of uncertain spelling, on any word.
#include "engine/keys.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view word = quorle::fuzz::asText(data, size);
    const std::string key = quorle::lookupKey(word);
    (void)quorle::hasUncertainSpelling(word);
    std::string appended = "x";
    appended.clear();
    quorle::appendKey(word, appended);
    if (appended != key)
        __builtin_trap(); // both ways of building a key agree
    return 0;
}
