/*
 * Ranks letter units of a roman spelling and orders texts by them. letterUnitAt takes the longest
 * unit it finds, trying the three-character table, then two, then one. compareInLetterOrder reads
 * one unit from each text per step, starting at position 1, and stops once a position reaches 20.
 * letterRanks records one text's ranks and stop counts ahead of time, so compareRanks can
 * reproduce that walk with a memcmp.
 */
#include "core/letter_order.h"

namespace quorle {
namespace {

// A table row: the unit's characters, its rank, and how many characters the walk moves past it.
struct UnitRow {
    std::string_view unit;
    int rank;
    int advance;
};

// Three-character units, tried first. "TTh" and "DDh" consume one character,
// so the walk reads "Th" or "Dh" next.
constexpr UnitRow kThree[] = {
    {"chh", 27, 3}, {"TTh", 37, 1}, {"DDh", 39, 1}, {"~e^", 17, 3}, {"~o^", 23, 3},
};

constexpr UnitRow kTwo[] = {
    {"kh", 32, 2}, {"gh", 34, 2}, {"ch", 36, 2}, {"th", 42, 2}, {"dh", 44, 2},
    {"Th", 47, 2}, {"Dh", 49, 2}, {"bh", 54, 2}, {"sh", 60, 2}, {"a^", 2, 2},
    {"A^", 4, 2},  {"i^", 6, 2},  {"I^", 8, 2},  {"u^", 10, 2}, {"U^", 12, 2},
    {"e^", 15, 2}, {"~e", 16, 2}, {"E^", 18, 2}, {"o^", 21, 2}, {"~o", 22, 2},
    {"~z", 26, 2},
};

constexpr UnitRow kOne[] = {
    {"a", 1, 1},  {"A", 3, 1},  {"i", 5, 1},  {"I", 7, 1},  {"u", 9, 1},  {"U", 11, 1},
    {"R", 13, 1}, {"e", 14, 1}, {"E", 18, 1}, {"o", 20, 1}, {"O", 24, 1}, {"k", 31, 1},
    {"g", 33, 1}, {"j", 38, 1}, {"z", 39, 1}, {"t", 41, 1}, {"d", 43, 1}, {"N", 45, 1},
    {"T", 46, 1}, {"D", 48, 1}, {"n", 50, 1}, {"p", 51, 1}, {"f", 52, 1}, {"b", 53, 1},
    {"m", 55, 1}, {"y", 56, 1}, {"r", 57, 1}, {"l", 58, 1}, {"v", 59, 1}, {"S", 61, 1},
    {"s", 62, 1}, {"h", 63, 1}, {"L", 64, 1},
};

// A linear scan for an exact match; nullptr when no row matches, so the caller falls back to the
// next shorter table.
template <std::size_t N>
const UnitRow* findUnit(const UnitRow (&table)[N], std::string_view text)
{
    for (const UnitRow& row : table) {
        if (row.unit == text)
            return &row;
    }
    return nullptr;
}

// The unit of `text` from the 1-based position `p`; none past its end.
LetterUnit unitFrom(std::string_view text, int p)
{
    // A position past the end gives an empty view, which reads as rank 0 with advance 1, so a
    // shorter text keeps stepping one position per pair.
    const auto from = static_cast<std::size_t>(p - 1);
    return letterUnitAt(from < text.size() ? text.substr(from) : std::string_view{});
}

} // namespace

LetterUnit letterUnitAt(std::string_view s)
{
    const UnitRow* row = nullptr;
    // Longest first: "chh" must win over "ch" followed by "h".
    if (s.size() >= 3)
        row = findUnit(kThree, s.substr(0, 3));
    if (!row && s.size() >= 2)
        row = findUnit(kTwo, s.substr(0, 2));
    if (!row && !s.empty())
        row = findUnit(kOne, s.substr(0, 1));
    return row ? LetterUnit{row->rank, row->advance} : LetterUnit{};
}

int compareInLetterOrder(std::string_view a, std::string_view b)
{
    // The first pair is read before the loop, so each pass compares the pair already read and then
    // reads the next.
    int p = 1;
    int q = 1;
    LetterUnit ua = unitFrom(a, p);
    LetterUnit ub = unitFrom(b, q);
    p += ua.advance;
    q += ub.advance;
    for (;;) {
        if (ua.rank < ub.rank)
            return -1;
        if (ua.rank > ub.rank)
            return 1;
        ua = unitFrom(a, p);
        ub = unitFrom(b, q);
        p += ua.advance;
        q += ub.advance;
        // With one-character units throughout, the 19th pair moves both positions to 20, and the
        // walk ends without comparing that pair.
        if (p == 20 || q == 20)
            return 0;
        // Both stepped over 20 without landing on it: nothing would stop
        // the walk any more.
        if (p > 20 && q > 20)
            return 0;
    }
}

LetterRanks letterRanks(std::string_view entry)
{
    LetterRanks result;
    std::size_t from = 0; // position - 1
    // units counts pairs read; ranks past kMaxCompared are not stored, because every walk ends
    // before comparing them.
    for (int units = 1;; ++units) {
        const LetterUnit unit =
            letterUnitAt(from < entry.size() ? entry.substr(from) : std::string_view{});
        if (units <= LetterRanks::kMaxCompared)
            result.ranks[static_cast<std::size_t>(units - 1)] = static_cast<std::uint8_t>(unit.rank);
        from += static_cast<std::size_t>(unit.advance);
        const std::size_t position = from + 1;
        // position follows p in compareInLetterOrder after the same reads: reaches records the
        // first pair that brings it to 20 or more, and lands is set only when that pair lands
        // exactly on 20.
        if (position >= 20) {
            result.reaches = static_cast<std::uint8_t>(units);
            if (position == 20)
                result.lands = static_cast<std::uint8_t>(units);
            return result;
        }
    }
}

} // namespace quorle
