#include "core/letter_order.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace quorle {
namespace {

TEST(LetterUnitAt, RecognisesTheUnitAtTheStart)
{
    const struct {
        std::string text;
        int rank;
        int advance;
    } cases[] = {
        {"", 0, 1},       {"k", 31, 1},      {"kh", 32, 2},    {"chhatrI", 27, 3},
        {"chal", 36, 2},  {"c", 0, 1},       {"TThako", 37, 1}, {"Thako", 47, 2},
        {"DDh", 39, 1},   {"E^k", 18, 2},    {"Ek", 18, 1},    {"O^", 24, 1},
        {"^", 0, 1},      {"~e^", 17, 3},    {"~o^x", 23, 3},  {"~e", 16, 2},
        {"~z", 26, 2},    {"~k", 0, 1},      {"~", 0, 1},      {"Gnan", 0, 1},
        {" a", 0, 1},     {"M", 0, 1},       {"\xE9", 0, 1},
    };
    for (const auto& c : cases) {
        const LetterUnit unit = letterUnitAt(c.text);
        EXPECT_EQ(unit.rank, c.rank) << '"' << c.text << '"';
        EXPECT_EQ(unit.advance, c.advance) << '"' << c.text << '"';
    }
}

// Every unit against its rank: a typo in one table row shows here.
TEST(GetIndex, EveryUnitHasItsRank)
{
    const std::vector<std::pair<std::string, int>> units = {
        {"a", 1},   {"a^", 2},  {"A", 3},   {"A^", 4},  {"i", 5},    {"i^", 6},   {"I", 7},
        {"I^", 8},  {"u", 9},   {"u^", 10}, {"U", 11},  {"U^", 12},  {"R", 13},   {"e", 14},
        {"e^", 15}, {"~e", 16}, {"~e^", 17}, {"E", 18}, {"E^", 18},  {"o", 20},   {"o^", 21},
        {"~o", 22}, {"~o^", 23}, {"O", 24}, {"~z", 26}, {"chh", 27}, {"k", 31},   {"kh", 32},
        {"g", 33},  {"gh", 34}, {"ch", 36}, {"TTh", 37}, {"j", 38},  {"z", 39},   {"DDh", 39},
        {"t", 41},  {"th", 42}, {"d", 43},  {"dh", 44}, {"N", 45},   {"T", 46},   {"Th", 47},
        {"D", 48},  {"Dh", 49}, {"n", 50},  {"p", 51},  {"f", 52},   {"b", 53},   {"bh", 54},
        {"m", 55},  {"y", 56},  {"r", 57},  {"l", 58},  {"v", 59},   {"sh", 60},  {"S", 61},
        {"s", 62},  {"h", 63},  {"L", 64},
    };
    for (const auto& [unit, rank] : units) {
        EXPECT_EQ(letterUnitAt(unit).rank, rank) << unit;
        const int expectedAdvance = (unit == "TTh" || unit == "DDh") ? 1 : static_cast<int>(unit.size());
        EXPECT_EQ(letterUnitAt(unit).advance, expectedAdvance) << unit;
    }
}

TEST(Compare, TThIsReadAsTThenTh)
{
    // "TTh" steps one column, so the walk reads "Th" after it.
    EXPECT_EQ(compareInLetterOrder("TThak", "TThak"), 0);
    EXPECT_EQ(compareInLetterOrder("TThak", "TTk"), -1); // TTh (37) before T (46)
    EXPECT_EQ(compareInLetterOrder("TThak", "TThk"), -1); // then Th against Th, a before k
}

int order(const std::string& a, const std::string& b)
{
    return compareInLetterOrder(a, b);
}

TEST(Compare, FollowsTheGujaratiLetterOrder)
{
    struct OrderCase {
        std::string a, b;
        int expected;
    };
    const std::vector<OrderCase> cases = {
        {"i", "I", -1},           {"t", "T", -1},
        {"S", "s", -1},           {"N", "n", -1},
        {"kamal", "kam", 1},      {"kam                 ", "kamal", -1},
        {"kAl", "kal", 1},        {"khar", "kar", 1},
        {"Ek", "E^k", 0},         {"Ek", "E^g", -1},
        {"zar", "DDhar", -1},     // z = DDh, then "a" against "Dh"
        {"ka", "ka", 0},          {"k1", "k2", 0},
        {"Gnan", "nan", -1},      {"O^k", "Ok", -1},
    };
    for (const OrderCase& c : cases) {
        EXPECT_EQ(order(c.a, c.b), c.expected) << c.a << " / " << c.b;
        EXPECT_EQ(order(c.b, c.a), -c.expected) << c.b << " / " << c.a;
    }
}

TEST(Compare, ChhComesAfterEveryVowelAndBeforeEveryOtherConsonant)
{
    const std::vector<std::string> vowels = {"a", "a^", "A", "A^", "i", "i^", "I", "I^", "u",
                                             "u^", "U", "U^", "R", "e", "e^", "~e", "~e^", "E",
                                             "E^", "o", "o^", "~o", "~o^", "O", "~z"};
    const std::vector<std::string> consonants = {
        "k", "kh", "g", "gh", "ch", "TTh", "j", "z", "DDh", "t", "th", "d", "dh", "N", "T", "Th",
        "D", "Dh", "n", "p", "f", "b", "bh", "m", "y", "r", "l", "v", "sh", "S", "s", "h", "L"};
    for (const std::string& vowel : vowels)
        EXPECT_EQ(order("chhatrI", vowel + "kar"), 1) << vowel;
    for (const std::string& consonant : consonants)
        EXPECT_EQ(order("chhatrI", consonant + "ar"), -1) << consonant;
}

TEST(Compare, ColumnsNineteenAndTwentyNeverDecide)
{
    const std::string base(18, 'k');
    EXPECT_EQ(order(base + "ag", base + "ga"), 0);
    EXPECT_EQ(order(base + "ka", base + "kg"), 0);
    EXPECT_EQ(order(std::string(17, 'k') + "ak", std::string(17, 'k') + "gk"), -1);
}

TEST(Compare, StopsWhenEitherPositionLandsOnTwenty)
{
    // "E^" steps two columns, so the first entry steps over 20 after ten
    // units while the second goes on: the ranks read meanwhile decide.
    EXPECT_EQ(order("E^E^E^E^E^E^E^E^E^E^", "EEEEEEEEEEk"), -1);
    // Here the second lands on 20 after unit 19, so unit 19 is not compared.
    EXPECT_EQ(order("E^E^E^E^E^E^E^E^E^E^", std::string(10, 'E') + std::string(8, ' ') + "k"), 0);
    EXPECT_EQ(order("E^E^E^E^E^E^E^E^E^E^", std::string(10, 'E') + std::string(7, ' ') + "k"), -1);
    // One entry lands on 20 after 10 units: the tenth pair is read but not compared.
    EXPECT_EQ(order("khkhkhkhkhkhkhkhkhg", "khkhkhkhkhkhkhkhkhk"), 0);
}

TEST(Compare, EndsWhenBothPositionsStepOverTwenty)
{
    const std::string entry = std::string(18, 'k') + "kh"; // unit 19 steps from 19 to 21
    EXPECT_EQ(order(entry, entry), 0);
    EXPECT_EQ(order(entry, std::string(18, 'k') + "gh"), 0);
    EXPECT_EQ(order(std::string(17, 'k') + "chh", std::string(17, 'k') + "chh"), 0);
}

// Entries built from units of one, two and three characters, ties, blanks
// and unlisted characters, so that the stop rule is met in all its forms.
std::string randomEntry(std::mt19937& random, std::size_t maxLength)
{
    static const std::vector<std::string> pieces = {
        "k", "kh", "E", "E^", "chh", "TTh", "DDh", "z", "a", "a^", "~e^", "~o", " ", "1", "c", "T", "Th"};
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<std::size_t> length(0, maxLength);
    const std::size_t target = length(random);
    std::string entry;
    while (entry.size() < target)
        entry += pieces[pick(random)];
    return entry.substr(0, target);
}

TEST(LetterRanks, CompareAsTheWalkDoes)
{
    std::mt19937 random(20240611);
    std::vector<std::string> entries;
    for (int n = 0; n < 400; ++n)
        entries.push_back(randomEntry(random, n % 4 == 0 ? 26 : 20));
    // Long runs of one unit: many pairs agree up to the stop.
    entries.push_back(std::string(20, 'k'));
    entries.push_back("E^E^E^E^E^E^E^E^E^E^");
    entries.push_back(std::string(10, 'E') + "k");
    std::vector<LetterRanks> ranks;
    for (const std::string& entry : entries)
        ranks.push_back(letterRanks(entry));

    int differences = 0;
    for (std::size_t a = 0; a < entries.size(); ++a) {
        for (std::size_t b = 0; b < entries.size(); ++b) {
            const int expected = compareInLetterOrder(entries[a], entries[b]);
            if (compareRanks(ranks[a], ranks[b]) != expected && ++differences < 5)
                ADD_FAILURE() << '"' << entries[a] << "\" / \"" << entries[b] << '"';
        }
    }
    EXPECT_EQ(differences, 0);
}

} // namespace
} // namespace quorle
