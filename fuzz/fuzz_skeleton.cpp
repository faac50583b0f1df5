// Consonant skeletons and small letters of any word.
#include "core/roman_scheme.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string word(quorle::fuzz::asText(data, size));
    const std::string skeleton = quorle::scheme::consonantSkeleton(word);
    if (skeleton.size() > word.size())
        __builtin_trap(); // a skeleton only drops characters
    const std::string small = quorle::scheme::toSmallLetters(word);
    if (small.size() != word.size())
        __builtin_trap();
    return 0;
}
