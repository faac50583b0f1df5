#include "core/auxiliary.h"

#include <gtest/gtest.h>

namespace quorle {
namespace {

TEST(KeyTrimmedWord, TrimsThenKeysAndTestsTheWord)
{
    struct Case {
        const char* typed;
        const char* word;
        const char* key;
        bool uncertain;
    } cases[] = {
        {"   ", "", "", false},
        {"", "", "", false},
        {" shak ", "shak", "shak", true},
        {"agnI", "agnI", "agnI", true},
        {"kamal", "kamal", "kamal", false},
        {"  kavi", "kavi", "kavI", true},
        {"Sloka  ", "Sloka", "shloka", true},
        {"ka mal", "ka mal", "ka mal", false}, // inner blanks stay
        {"\tkal", "\tkal", "\tkal", false},     // only blanks are trimmed
    };
    for (const Case& c : cases) {
        const KeyedWord keyed = keyTrimmedWord(c.typed);
        EXPECT_EQ(keyed.word, c.word) << '"' << c.typed << '"';
        EXPECT_EQ(keyed.key, c.key) << '"' << c.typed << '"';
        EXPECT_EQ(keyed.uncertain, c.uncertain) << '"' << c.typed << '"';
    }
}

KeyTableEntries keyTable(const std::vector<std::pair<std::string, std::string>>& entries)
{
    KeyTableEntries table{};
    for (std::size_t n = 0; n < entries.size(); ++n)
        table[n + 1] = {entries[n].first, entries[n].second};
    return table;
}

TEST(RewriteThroughKeyTable, TheFirstMatchingEntryWins)
{
    // Entry 2's longer pattern never wins where entry 1 matches.
    const KeyTableEntries table =
        keyTable({{"s", "S"}, {"sh", "X"}, {"Gn", "gn"}, {"aa", ""}, {"kh", "K"}, {"~", "~"}});
    for (const auto& [word, key] : std::vector<std::pair<std::string, std::string>>{
             {"shaaGnak", "Shgnak"}, {"", ""}, {"khk", "Kk"}, {"G", "G"}, {"aaa", "a"}})
        EXPECT_EQ(rewriteThroughKeyTable(word, table), key) << word;
}

TEST(RewriteThroughKeyTable, EndsWhateverTheKeyTableHolds)
{
    // A short key file leaves empty entries among the first 28; an entry past
    // the 28th is never consulted.
    KeyTableEntries table = keyTable({{"i", "I"}, {"~", "~"}});
    table[29] = {"k", "K"};
    EXPECT_EQ(rewriteThroughKeyTable("kavi~", table), "kavI~");
    EXPECT_EQ(rewriteThroughKeyTable("kavi", KeyTableEntries{}), "kavi");
}

TEST(HoldsExaminedLetters, FindsTheFirstLettersOfTheTextLastExamined)
{
    struct Case {
        std::string word, examined;
        bool expected;
    } cases[] = {
        {"kavi", "", false},    // nothing examined yet
        {"", "ka", false},
        {"kavi", "v", true},    // its first character
        {"kavi", "vx", true},
        {"kavi", "xi", true},   // the word's last character is the second one
        {"kavi", "xv", false},  // "v" is not the word's last character
        {"bhAr", "xx", false},
        {"bhAr", "Ar", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(holdsExaminedLetters(c.word, c.examined), c.expected) << c.word << " / " << c.examined;
}

TEST(ExampleWithEnding, ReplacesTheEndingOfTheExampleWords)
{
    struct Case {
        std::string word, ending, result;
    } cases[] = {
        {"kuTaro", "u^", "kUTaru^"}, {"kuTaru^", "o", "kUTaro"}, {"pITA", "", "piTA"},
        {"karavu^", "I", "karI"},    {"kavI", "o", "kavio"},     {"rAjA", "", "rAjA"},
        {"sITA", "u", "sITAu"},      {"bhuru^", "I", "bhUrI"},   {"kavi", "o", ""},
        {"piTA", "", ""},            {"KuTaro", "o", ""},        {"", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(exampleWithEnding(c.word, c.ending), c.result) << c.word;
}

} // namespace
} // namespace quorle
