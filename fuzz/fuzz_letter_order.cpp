// The sorter's letter order over two fuzzed texts (split at the first LF):
// the walk unit by unit, its precomputed ranks, and the first unit. The two
// ways of comparing must agree and the order must be antisymmetric.
#include "core/letter_order.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input = quorle::fuzz::asText(data, size);
    const size_t split = input.find('\n');
    const std::string a(input.substr(0, split));
    const std::string b(split == std::string_view::npos ? std::string_view() : input.substr(split + 1));

    const quorle::LetterUnit unit = quorle::letterUnitAt(a);
    if (unit.rank < 0 || unit.advance < 1 || unit.advance > 3)
        __builtin_trap();

    const int forward = quorle::compareInLetterOrder(a, b);
    const int backward = quorle::compareInLetterOrder(b, a);
    if (forward != -backward || forward < -1 || forward > 1)
        __builtin_trap();
    if (quorle::compareRanks(quorle::letterRanks(a), quorle::letterRanks(b)) != forward)
        __builtin_trap();
    if (quorle::compareInLetterOrder(a, a) != 0)
        __builtin_trap();
    return 0;
}
