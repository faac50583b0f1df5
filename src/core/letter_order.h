#pragma once
// Gujarati letter order over the roman spelling scheme. A letter unit is one,
// two or three characters ("k", "kh", "chh", "a^", "~e^"); its rank puts vowels
// before consonants in the order of the Gujarati alphabet. Rank 0 stands for
// anything that is no unit: a blank, an unlisted character, the end of a text.
#include <algorithm>
#include <array>
#include <cstring>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorle {

struct LetterUnit {
    int rank = 0;
    int advance = 1; // characters consumed; "TTh" and "DDh" consume only one
};

// The unit at the start of `s` (rank 0, advance 1 when none is).
LetterUnit letterUnitAt(std::string_view s);

// Walks two texts unit by unit from position 1 and compares their ranks: -1
// when `a` comes first, 1 when `b` does, 0 when the walk stops without a
// difference. The walk stops once either position lands on 20 (the pair that
// brought it there is not compared), or once both have stepped past 20
// without landing on it: a page field is 20 columns.
int compareInLetterOrder(std::string_view a, std::string_view b);

// The ranks of one entry as far as any walk can compare them, so that a sort
// can compare entries without walking their texts again. compareRanks gives
// exactly what compareTexts gives for the two texts.
struct LetterRanks {
    // Every walk stops by the 19th pair, so at most 18 ranks are compared.
    static constexpr int kMaxCompared = 18;
    std::array<std::uint8_t, kMaxCompared> ranks{};
    // The walk's stop needs two numbers of each entry: `lands`, the count of
    // units after which the position is exactly 20 (kNever when it steps
    // over 20), and `reaches`, the count after which it is 20 or more.
    static constexpr std::uint8_t kNever = 255;
    std::uint8_t lands = kNever;
    std::uint8_t reaches = 0;
};

LetterRanks letterRanks(std::string_view entry);

// Inline: a sort calls it about n*n/2 times.
inline int compareRanks(const LetterRanks& a, const LetterRanks& b)
{
    // The walk stops after reading pair `stop` and compares the pairs before it.
    const int stop = std::min({int{a.lands}, int{b.lands}, int{std::max(a.reaches, b.reaches)}});
    const int order = std::memcmp(a.ranks.data(), b.ranks.data(), static_cast<std::size_t>(stop - 1));
    return (order > 0) - (order < 0);
}

} // namespace quorle
