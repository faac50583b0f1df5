/*
 * Checks lookupKey and hasUncertainSpelling on words of the romanisation, a random test of
 * properties every key keeps, and examples of composeLabel, whose labels are byte strings compared
 * as they stand.
 */
#include "engine/keys.h"
#include "engine/lookup.h"

#include <gtest/gtest.h>

#include <random>

namespace quorle {
namespace {

struct KeyCase {
    const char* word;
    const char* key;
    // -1 where hasUncertainSpelling must be true, 0 where it must be false.
    int ambiguous;
};

// Lets gtest name a failing parameter by its word rather than printing the struct's bytes.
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

// Three properties hold for any input: keying a key changes nothing; the key is one character
// longer per R or S (Rtu gives rutu, Sloka gives shloka, so RSi of three gives rushI of five); and
// no key holds i, U, R, S or Gn.
TEST(LookupKey, IsIdempotentAndGrowsOnlyForRAndS)
{
    std::mt19937 random(1234);
    // Includes a control byte and a high byte, which must pass through unchanged.
    const std::string alphabet = "iIuURSGnshgkaA ^:~\x01\xFF";
    for (int run = 0; run < 2000; ++run) {
        std::string word;
        // Lengths 0 to 11, so the empty word is drawn too.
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

// An empty code and an all-dash code both give the bare dash; codes shorter than six characters
// and trailing blanks are accepted.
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
