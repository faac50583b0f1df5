/*
 * Tests the letter order: getIndex reads one unit at the start of a text, returns its rank,
 * advances k and leaves the text's first one, two and three characters in WorkingState;
 * compareTexts walks two texts unit by unit and decides by the first differing rank, stopping near
 * column 20 as the later tests pin down; compare does the same for two list entries; letterRanks
 * and compareRanks precompute ranks and must agree with compareTexts on every pair.
 */
#include "engine/letter_order.h"
#include "platform/controls.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace quorle {
namespace {

// rank is what getIndex returns, advance how far it moves k, and the three texts are the raw start
// of the text, not the unit read.
struct IndexCase {
    std::string text;
    int rank;
    int advance;
    std::string firstOne, firstTwo, firstThree;
};

TEST(GetIndex, RecognisesTheUnitAtTheStartAndLeavesItsFirstCharacters)
{
    // Rank 0 marks a start that is no listed unit (empty text, a lone c, G, ~k, a blank, a high
    // byte), and k still moves by one so a walk never stalls; TTh and DDh move k by only one, so
    // the next read starts at Th or Dh.
    const std::vector<IndexCase> cases = {
        {"", 0, 1, "", "", ""},
        {"k", 31, 1, "k", "", ""},
        {"kh", 32, 2, "k", "kh", ""},
        {"chhatrI", 27, 3, "c", "ch", "chh"},
        {"chal", 36, 2, "c", "ch", "cha"},
        {"c", 0, 1, "c", "", ""},
        {"TThako", 37, 1, "T", "TT", "TTh"},
        {"Thako", 47, 2, "T", "Th", "Tha"},
        {"DDh", 39, 1, "D", "DD", "DDh"},
        {"E^k", 18, 2, "E", "E^", "E^k"},
        {"Ek", 18, 1, "E", "Ek", ""},
        {"O^", 24, 1, "O", "O^", ""},
        {"^", 0, 1, "^", "", ""},
        {"~e^", 17, 3, "~", "~e", "~e^"},
        {"~o^x", 23, 3, "~", "~o", "~o^"},
        {"~e", 16, 2, "~", "~e", ""},
        {"~z", 26, 2, "~", "~z", ""},
        {"~k", 0, 1, "~", "~k", ""},
        {"~", 0, 1, "~", "", ""},
        {"Gnan", 0, 1, "G", "Gn", "Gna"},
        {" a", 0, 1, " ", " a", ""},
        {"M", 0, 1, "M", "", ""},
        {"\xE9", 0, 1, "\xE9", "", ""},
    };
    for (const IndexCase& c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        WorkingState state;
        // Preset so each case shows all three texts are overwritten, with empty texts where the
        // input is too short.
        state.firstOne = state.firstTwo = state.firstThree = "stale";
        // Starting at 7 shows getIndex adds to k instead of setting it.
        int k = 7;
        EXPECT_EQ(getIndex(state, c.text, k), c.rank);
        EXPECT_EQ(k, 7 + c.advance);
        EXPECT_EQ(state.firstOne, c.firstOne);
        EXPECT_EQ(state.firstTwo, c.firstTwo);
        EXPECT_EQ(state.firstThree, c.firstThree);
    }
}

// Every unit against its rank: a typo in one table row shows here.
TEST(GetIndex, EveryUnitHasItsRank)
{
    // E and E^ share rank 18, z and DDh share 39, and ranks 19, 25, 28 to 30, 35 and 40 belong to
    // no unit here; chh at 27 sits between the vowels and k.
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
        WorkingState state;
        int k = 1;
        EXPECT_EQ(getIndex(state, unit, k), rank) << unit;
        const int expectedAdvance = (unit == "TTh" || unit == "DDh") ? 1 : static_cast<int>(unit.size());
        EXPECT_EQ(k, 1 + expectedAdvance) << unit;
    }
}

// Traced: TTh gives 37 and moves k to 2, the rest Thak gives Th at 47 and k 4, then ak gives a at
// 1 and k 5.
TEST(GetIndex, WalkOverTThReadsTThenTh)
{
    WorkingState state;
    const std::string word = "TThak";
    int k = 1;
    EXPECT_EQ(getIndex(state, word.substr(k - 1), k), 37);
    EXPECT_EQ(getIndex(state, word.substr(k - 1), k), 47);
    EXPECT_EQ(getIndex(state, word.substr(k - 1), k), 1);
    EXPECT_EQ(k, 5);
}

// A fresh state per call, so no texts from an earlier walk carry over.
int order(const std::string& a, const std::string& b)
{
    WorkingState state;
    return compareTexts(state, a, b);
}

TEST(Compare, FollowsTheGujaratiLetterOrder)
{
    struct OrderCase {
        std::string a, b;
        int expected;
    };
    // Each case is checked both ways, so the order is antisymmetric. k1 and k2 tie because
    // unlisted digits rank 0; Gnan precedes nan because a lone G ranks 0; O^k precedes Ok because
    // O^ reads as O and then ^ at rank 0, against k at 31.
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
    // chh ranks 27, above every vowel rank (1 to 26) and below every consonant rank (31 up), so
    // chhatrI sorts after any vowel start and before any other consonant start.
    for (const std::string& vowel : vowels)
        EXPECT_EQ(order("chhatrI", vowel + "kar"), 1) << vowel;
    for (const std::string& consonant : consonants)
        EXPECT_EQ(order("chhatrI", consonant + "ar"), -1) << consonant;
}

TEST(Compare, ColumnsNineteenAndTwentyNeverDecide)
{
    // With 18 k's the difference falls in columns 19 and 20 and gives 0; with 17 k's, a at 1 meets
    // g at 33 in column 18 and decides.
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
    // With one blank fewer, k is the 18th unit and is compared, giving -1.
    EXPECT_EQ(order("E^E^E^E^E^E^E^E^E^E^", std::string(10, 'E') + std::string(7, ' ') + "k"), -1);
    // One entry lands on 20 after 10 units: the tenth pair is read but not compared.
    EXPECT_EQ(order("khkhkhkhkhkhkhkhkhg", "khkhkhkhkhkhkhkhkhk"), 0);
}

TEST(Compare, EndsWhenBothPositionsStepOverTwenty)
{
    const std::string entry = std::string(18, 'k') + "kh"; // unit 19 steps from 19 to 21
    EXPECT_EQ(order(entry, entry), 0);
    // kh spans columns 19 and 20 and ends past 20, so even kh at 32 against gh at 34 gives 0.
    EXPECT_EQ(order(entry, std::string(18, 'k') + "gh"), 0);
    EXPECT_EQ(order(std::string(17, 'k') + "chh", std::string(17, 'k') + "chh"), 0);
}

TEST(Compare, ReadsTwoEntriesOfTheListAndLeavesTheLastTextExamined)
{
    MemoryListBox list;
    for (const char* entry : {"kamal", "agni", "kam"})
        list.addItem(entry);
    WorkingState state;
    // compare returns 1 when the entry at the first index sorts after the one at the second: kamal
    // after agni, agni before kam, and kam before kamal because after kam the empty rest ranks 0,
    // below a.
    EXPECT_EQ(compare(state, list, 0, 1), 1);
    EXPECT_EQ(compare(state, list, 1, 2), -1);
    EXPECT_EQ(compare(state, list, 2, 0), -1);
    // The walk of "kam" against "kamal" stops at the first difference, the
    // fourth unit: the rest of entry 0 from there is "al".
    EXPECT_EQ(state.firstTwo, "al");
    EXPECT_EQ(state.firstThree, "");
    // Comparing only reads the list; the entries stay in place.
    EXPECT_EQ(list.items(), (std::vector<std::string>{"kamal", "agni", "kam"}));
}

// Entries built from units of one, two and three characters, ties, blanks
// and unlisted characters, so that the stop rule is met in all its forms.
std::string randomEntry(std::mt19937& random, std::size_t maxLength)
{
    // Pieces are joined and cut at the target length, so a multi-character unit such as chh can
    // end cut to ch or c.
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
    // Ranks are computed once per entry; then every ordered pair, each entry with itself included,
    // must compare as compareTexts does.
    std::vector<LetterRanks> ranks;
    for (const std::string& entry : entries)
        ranks.push_back(letterRanks(entry));

    WorkingState state;
    int differences = 0;
    for (std::size_t a = 0; a < entries.size(); ++a) {
        for (std::size_t b = 0; b < entries.size(); ++b) {
            const int expected = compareTexts(state, entries[a], entries[b]);
            // Counts every disagreement but reports only the first four.
            if (compareRanks(ranks[a], ranks[b]) != expected && ++differences < 5)
                ADD_FAILURE() << '"' << entries[a] << "\" / \"" << entries[b] << '"';
        }
    }
    EXPECT_EQ(differences, 0);
}

} // namespace
} // namespace quorle
