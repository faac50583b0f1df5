#include "core/lookup.h"
#include "core/roman_scheme.h"

#include <gtest/gtest.h>

#include <random>

namespace quorle {
namespace {

using namespace scheme;

struct KeyCase {
    const char* word;
    const char* key;
    int ambiguous;
};

void PrintTo(const KeyCase& c, std::ostream* out)
{
    *out << '"' << c.word << '"';
}

class KeyExamples : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyExamples, KeyAndAmbiguity)
{
    const KeyCase& c = GetParam();
    EXPECT_EQ(lookupKey(c.word), c.key);
    EXPECT_EQ(hasUncertainSpelling(c.word), c.ambiguous == -1);
}

INSTANTIATE_TEST_SUITE_P(
    WordsOfTheScheme, KeyExamples,
    ::testing::Values(KeyCase{"kamal", "kamal", 0}, KeyCase{"kavi", "kavI", -1},
                      KeyCase{"kavI", "kavI", -1}, KeyCase{"kUTaro", "kuTaro", -1},
                      KeyCase{"Rtu", "rutu", -1}, KeyCase{"Sloka", "shloka", -1},
                      KeyCase{"shak", "shak", -1}, KeyCase{"Gnan", "gnan", -1},
                      KeyCase{"aGn", "agn", -1}, KeyCase{"aG", "aG", 0},
                      KeyCase{"GGn", "Ggn", -1}, KeyCase{"gN", "gN", 0},
                      KeyCase{"GN", "GN", 0}, KeyCase{"", "", 0},
                      // Spaces, signs and high bytes pass through unchanged.
                      KeyCase{"a b^:~\xE9", "a b^:~\xE9", 0},
                      KeyCase{"RSi", "rushI", -1}));

TEST(LookupKey, IsIdempotentAndGrowsOnlyForRAndS)
{
    std::mt19937 random(1234);
    const std::string alphabet = "iIuURSGnshgkaA ^:~\x01\xFF";
    for (int run = 0; run < 2000; ++run) {
        std::string word;
        const int length = static_cast<int>(random() % 12);
        for (int i = 0; i < length; ++i)
            word += alphabet[random() % alphabet.size()];
        const std::string key = lookupKey(word);
        EXPECT_EQ(lookupKey(key), key) << word;
        const auto grows = std::count(word.begin(), word.end(), 'R') +
                           std::count(word.begin(), word.end(), 'S');
        EXPECT_EQ(key.size(), word.size() + static_cast<std::size_t>(grows)) << word;
        for (const char* absent : {"i", "U", "R", "S", "Gn"})
            EXPECT_EQ(key.find(absent), std::string::npos) << word;
    }
}

TEST(Letters, VowelsSignsAndConsonants)
{
    for (char c : std::string_view("aAiIuUReEoO"))
        EXPECT_TRUE(isVowelLetter(c) && !isConsonant(c)) << c;
    for (char c : std::string_view("^:~"))
        EXPECT_FALSE(isVowelLetter(c) || isConsonant(c)) << c;
    for (char c : std::string_view("kKhgGnNsSTDLzyrv"))
        EXPECT_TRUE(isConsonant(c) && !isVowelLetter(c)) << c;
    EXPECT_FALSE(isVowelLetter('\0'));
    for (char c : kRomanCharacters)
        EXPECT_NE(isVowelLetter(c) || isConsonant(c), c == '^' || c == ':' || c == '~') << c;
}

TEST(ConsonantSkeleton, KeepsTheFirstCharacterAndLaterNonVowelsInSmallLetters)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"bhUru^", "bhr"}, {"kavI", "kv"},    {"rAjA", "rj"},     {"karavu^", "krv"},
        {"kuTaro", "ktr"}, {"avu^", "av"},    {"chh", "chh"},     {"Abh", "abh"},
        {"ka~e:1", "k~:1"}, {"  kavI ", "kv"}, {"ka vI", "k v"},   {"", ""},
        {"   ", ""},       {"K", "k"},        {"EeOoRi", "e"},    {"\xC9kh", "\xE9kh"},
    };
    for (const auto& [word, skeleton] : cases)
        EXPECT_EQ(consonantSkeleton(word), skeleton) << '"' << word << '"';

    // Capital and small consonants fall together.
    for (const auto& [capital, small] : std::vector<std::pair<std::string, std::string>>{
             {"aTa", "ata"}, {"aDa", "ada"}, {"aNa", "ana"}, {"aSa", "asa"}, {"aLa", "ala"}})
        EXPECT_EQ(consonantSkeleton(capital), consonantSkeleton(small)) << capital;
}

TEST(RomanSpellingOf, GujaratiScriptIsTransliteratedAndRomanPassesAsItIs)
{
    EXPECT_EQ(romanSpellingOf("\u0A95\u0AB5\u0ABF").text, "kavi"); // કવિ
    EXPECT_TRUE(romanSpellingOf("\u0A95\u0AB5\u0ABF").ok());
    EXPECT_EQ(romanSpellingOf("kavi").text, "kavi");
    EXPECT_EQ(romanSpellingOf(" k1 ").text, " k1 ");
    const translit::Result refused = romanSpellingOf("\u0A99"); // ઙ
    EXPECT_FALSE(refused.ok());
    EXPECT_NE(refused.refusal.find("U+0A99"), std::string::npos);
}

struct LabelCase {
    const char* code;
    const char* label;
};

void PrintTo(const LabelCase& c, std::ostream* out)
{
    *out << '"' << c.code << '"';
}

class LabelExamples : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LabelExamples, ComposesInGujarati)
{
    EXPECT_EQ(composeLabel(GetParam().code), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, LabelExamples,
    ::testing::Values(LabelCase{"m-t---", "ltb.vw.-r\xA2.m.-"}, LabelCase{"------", "-"},
                      LabelCase{"-m----", "-rJ.vw.-"},
                      LabelCase{"Nf-as-", "ltb.l.cnw-rJ.M\xBAte.-r\xA2.rJ.-m.lt."},
                      LabelCase{"Fig---", "ltb.M\xBAte.cnw-rJ.y.-"}, LabelCase{"", "-"},
                      LabelCase{"M-----", "ltb.vw.cnw.-"}, LabelCase{"m", "ltb.vw.-"},
                      LabelCase{"f-i-  ", "ltb.M\xBAte.-r\xA2.y.-"},
                      LabelCase{"n--z-s", "ltb.l.-y\xD4gg-"},
                      LabelCase{"nnnn", "ltb.l.-rJ.l.-"}));

} // namespace
} // namespace quorle
