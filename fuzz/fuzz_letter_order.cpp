// The sorter's letter order over two fuzzed texts (split at the first LF):
// the walk unit by unit, its precomputed ranks, and the first unit. The two
// ways of comparing must agree and the order must be antisymmetric.
#include "engine/letter_order.h"
#include "engine/working_state.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input = quorle::fuzz::asText(data, size);
    const size_t split = input.find('\n');
    const std::string a(input.substr(0, split));
    const std::string b(split == std::string_view::npos ? std::string_view() : input.substr(split + 1));

    quorle::WorkingState state;
    int k = 1;
    const int rank = quorle::getIndex(state, a, k);
    const quorle::LetterUnit unit = quorle::letterUnitAt(a);
    if (rank != unit.rank || k != 1 + unit.advance || rank < 0)
        __builtin_trap();

    const int forward = quorle::compareTexts(state, a, b);
    const int backward = quorle::compareTexts(state, b, a);
    if (forward != -backward || forward < -1 || forward > 1)
        __builtin_trap();
    if (quorle::compareRanks(quorle::letterRanks(a), quorle::letterRanks(b)) != forward)
        __builtin_trap();
    if (quorle::compareTexts(state, a, a) != 0)
        __builtin_trap();
    return 0;
}
