// Strict UTF-8 decoding into code page 1252: accepted text round-trips to the
// same bytes, and a refusal always comes with its reason.
#include "fuzz_file.h"
#include "platform/cp1252.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = quorle::fuzz::asText(data, size);
    const auto decoded = quorle::cp1252::fromUtf8(text);
    const std::string problem = quorle::cp1252::fromUtf8Problem(text);
    if (decoded.has_value() != problem.empty())
        __builtin_trap();
    if (decoded && quorle::cp1252::toUtf8(*decoded) != text)
        __builtin_trap(); // strict UTF-8 has one form per character
    if (quorle::cp1252::fromUtf8(quorle::cp1252::toUtf8(text)) != std::string(text))
        __builtin_trap(); // every byte survives the trip through Unicode
    return 0;
}
