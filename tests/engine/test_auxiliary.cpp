/*
 * Tests for helpers that share one WorkingState: makekey2 trims a word into currentWord, returns
 * its key and sets ambiguousFlag; makekey3 rewrites currentWord into currentKey through keyTable;
 * doubtful reads the firstOne and firstTwo texts a getIndex call left; searchdb2 gives an example
 * word with a new ending. The random test ties makekey2 to trimBlanks, scheme::lookupKey and
 * scheme::hasUncertainSpelling.
 */
#include "engine/auxiliary.h"
#include "engine/roman_scheme.h"
#include "engine/letter_order.h"
#include "engine/skeleton.h"
#include "startup/data_set.h"

#include <gtest/gtest.h>

#include <random>

namespace quorle {
namespace {

TEST(Makekey2, EqualsTheKeyAndAmbiguityOfTheTrimmedWord)
{
    // A fixed seed draws the same 3000 words on every run, so a failure repeats.
    std::mt19937 random(42);
    // Letters the key rewrites (i, U, R, S, G before n), blanks that trimming must remove at
    // either end, and the signs ^ and ~.
    const std::string alphabet = "iIuURSGgnshka ^~";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 9);
    for (int n = 0; n < 3000; ++n) {
        std::string word;
        for (int c = length(random); c > 0; --c)
            word += alphabet[pick(random)];
        WorkingState state;
        // Set beforehand so that a makekey2 which never cleared the flag fails on any word without
        // an uncertain spelling.
        state.ambiguousFlag = true;
        const std::string key = makekey2(state, word);
        const std::string trimmed(trimBlanks(word));
        ASSERT_EQ(state.currentWord, trimmed) << '"' << word << '"';
        ASSERT_EQ(key, scheme::lookupKey(trimmed)) << '"' << word << '"';
        ASSERT_EQ(state.ambiguousFlag, scheme::hasUncertainSpelling(trimmed)) << '"' << word << '"';
    }
}

TEST(Makekey2, EdgeCases)
{
    WorkingState state;
    EXPECT_EQ(makekey2(state, "   "), "");
    EXPECT_EQ(state.currentWord, "");
    EXPECT_FALSE(state.ambiguousFlag);
    EXPECT_EQ(makekey2(state, " shak "), "shak");
    EXPECT_EQ(state.currentWord, "shak");
    EXPECT_TRUE(state.ambiguousFlag);
    EXPECT_EQ(makekey2(state, "agnI"), "agnI");
    EXPECT_TRUE(state.ambiguousFlag);
    // The state carried over from agnI had the flag set; kamal clears it, so each call recomputes
    // the flag rather than only raising it.
    EXPECT_EQ(makekey2(state, "kamal"), "kamal");
    EXPECT_FALSE(state.ambiguousFlag);
}

// Puts the pairs in keyTable from index 1 upward, each as pattern then replacement.
WorkingState withKeyTable(const std::vector<std::pair<std::string, std::string>>& entries)
{
    WorkingState state;
    for (std::size_t n = 0; n < entries.size(); ++n)
        state.keyTable[n + 1] = {entries[n].first, entries[n].second};
    return state;
}

TEST(Makekey3, RewritesThroughTheFirstMatchingEntry)
{
    // Entry 2's longer pattern never wins where entry 1 matches.
    WorkingState state = withKeyTable({{"s", "S"}, {"sh", "X"}, {"Gn", "gn"}, {"aa", ""},
                                       {"kh", "K"}, {"~", "~"}});
    // Traced: shaaGnak reads s as S, keeps h, drops aa, turns Gn into gn and keeps a and k, giving
    // Shgnak; aaa loses one aa and keeps the last a; a lone G stays, as Gn needs an n.
    for (const auto& [word, key] : std::vector<std::pair<std::string, std::string>>{
             {"shaaGnak", "Shgnak"}, {"", ""}, {"khk", "Kk"}, {"G", "G"}, {"aaa", "a"}}) {
        state.currentWord = word;
        // Preset so each case shows makekey3 overwrites currentKey, the empty word included.
        state.currentKey = "stale";
        makekey3(state);
        EXPECT_EQ(state.currentKey, key) << word;
    }
}

TEST(Makekey3, EndsWhateverTheKeyTableHolds)
{
    // A short key file leaves empty entries among the first 28; an entry past
    // the 28th is never consulted.
    WorkingState state = withKeyTable({{"i", "I"}, {"~", "~"}});
    // Were entry 29 read, k would become K and the key would start with K.
    state.keyTable[29] = {"k", "K"};
    state.currentWord = "kavi~";
    makekey3(state);
    EXPECT_EQ(state.currentKey, "kavI~");

    WorkingState empty;
    empty.currentWord = "kavi";
    makekey3(empty);
    EXPECT_EQ(empty.currentKey, "kavi");
}

TEST(Doubtful, FindsTheFirstLettersLeftByGetIndexInTheWord)
{
    struct Case {
        std::string word, firstOne, firstTwo;
        std::int16_t expected;
    };
    // Empty firstOne and firstTwo never give -1, nor does an empty word; kavi gives -1 with
    // firstOne v or firstTwo av or ka, and 0 with kx alone.
    const std::vector<Case> cases = {
        {"kavi", "", "", 0},        // before any getIndex
        {"", "k", "ka", 0},
        {"kavi", "v", "", -1},
        {"kavi", "x", "av", -1},
        {"kavi", "x", "ik", -1},    // only the last character equals firstTwo's second
        {"kavi", "x", "ka", -1},
        {"kavi", "x", "kx", 0},
        {"kavi", "", "xy", 0},
    };
    for (const Case& c : cases) {
        WorkingState state;
        state.currentWord = c.word;
        state.firstOne = c.firstOne;
        state.firstTwo = c.firstTwo;
        EXPECT_EQ(doubtful(state), c.expected) << c.word << " / " << c.firstOne << " / " << c.firstTwo;
    }

    // Through getIndex, as it is meant to be used.
    WorkingState state;
    state.currentWord = "bhAr";
    int k = 1;
    getIndex(state, "xx", k);
    EXPECT_EQ(doubtful(state), 0);
    // Ar leaves A and Ar, both in bhAr, so doubtful now gives -1; k carries on from the first
    // call.
    getIndex(state, "Ar", k);
    EXPECT_EQ(doubtful(state), -1);
}

TEST(Searchdb2, ReplacesTheEndingOfTheExampleWords)
{
    struct Case {
        std::string wk, wtail, wout;
    };
    const std::vector<Case> cases = {
        {"kuTaro", "u^", "kUTaru^"}, {"kuTaru^", "o", "kUTaro"}, {"pITA", "", "piTA"},
        {"karavu^", "I", "karI"},    {"kavI", "o", "kavio"},     {"rAjA", "", "rAjA"},
        {"sITA", "u", "sITAu"},      {"bhuru^", "I", "bhUrI"},   {"kavi", "o", ""},
        {"piTA", "", ""},            {"KuTaro", "o", ""},        {"", "", ""},
    };
    for (const Case& c : cases) {
        // Preset so the empty results for kavi, piTA, KuTaro and the empty word show wout is
        // written even when nothing is found; kuTaro giving kUTaru^ shows the stem can change, not
        // only the ending.
        std::string wout = "stale";
        searchdb2(c.wk, c.wtail, wout);
        EXPECT_EQ(wout, c.wout) << c.wk;
    }
}

} // namespace
} // namespace quorle
