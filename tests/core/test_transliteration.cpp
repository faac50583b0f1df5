#include "core/transliteration.h"

#include <gtest/gtest.h>

namespace quorle::translit {
namespace {

struct Spelling {
    const char* roman;
    const char* gujarati;
};

void PrintTo(const Spelling& s, std::ostream* out) { *out << s.roman; }

class BothWays : public ::testing::TestWithParam<Spelling> {};

TEST_P(BothWays, RomanToGujaratiAndBack)
{
    const Spelling& s = GetParam();
    const Result gujarati = toGujarati(s.roman);
    ASSERT_TRUE(gujarati.ok()) << gujarati.refusal;
    EXPECT_EQ(gujarati.text, s.gujarati);
    const Result roman = toRoman(s.gujarati);
    ASSERT_TRUE(roman.ok()) << roman.refusal;
    EXPECT_EQ(roman.text, s.roman);
}

// The two charts of the scheme, one row per letter or rule.
INSTANTIATE_TEST_SUITE_P(
    Charts, BothWays,
    ::testing::Values(
        // Consonants, each with its inherent vowel.
        Spelling{"k", "ક"}, Spelling{"kh", "ખ"}, Spelling{"g", "ગ"}, Spelling{"gh", "ઘ"},
        Spelling{"ch", "ચ"}, Spelling{"chh", "છ"}, Spelling{"j", "જ"}, Spelling{"z", "ઝ"},
        Spelling{"t", "ટ"}, Spelling{"th", "ઠ"}, Spelling{"d", "ડ"}, Spelling{"dh", "ઢ"},
        Spelling{"N", "ણ"}, Spelling{"T", "ત"}, Spelling{"Th", "થ"}, Spelling{"D", "દ"},
        Spelling{"Dh", "ધ"}, Spelling{"n", "ન"}, Spelling{"p", "પ"}, Spelling{"f", "ફ"},
        Spelling{"b", "બ"}, Spelling{"bh", "ભ"}, Spelling{"m", "મ"}, Spelling{"y", "ય"},
        Spelling{"r", "ર"}, Spelling{"l", "લ"}, Spelling{"v", "વ"}, Spelling{"sh", "શ"},
        Spelling{"S", "ષ"}, Spelling{"s", "સ"}, Spelling{"h", "હ"}, Spelling{"L", "ળ"},
        Spelling{"Gn", "જ્ઞ"},
        // Vowels as letters at the start of a word.
        Spelling{"a", "અ"}, Spelling{"A", "આ"}, Spelling{"i", "ઇ"}, Spelling{"I", "ઈ"},
        Spelling{"u", "ઉ"}, Spelling{"U", "ઊ"}, Spelling{"e", "એ"}, Spelling{"E", "ઐ"},
        Spelling{"o", "ઓ"}, Spelling{"O", "ઔ"}, Spelling{"R", "ઋ"}, Spelling{"~e", "ઍ"},
        Spelling{"~o", "ઑ"},
        // Vowels as signs after a consonant.
        Spelling{"kA", "કા"}, Spelling{"ki", "કિ"}, Spelling{"kI", "કી"}, Spelling{"ku", "કુ"},
        Spelling{"kU", "કૂ"}, Spelling{"ke", "કે"}, Spelling{"kE", "કૈ"}, Spelling{"ko", "કો"},
        Spelling{"kO", "કૌ"}, Spelling{"kR", "કૃ"}, Spelling{"k~e", "કૅ"}, Spelling{"k~o", "કૉ"},
        // The inherent a: written before a consonant, a vowel letter, ^ or :, not at the end.
        Spelling{"kamal", "કમલ"}, Spelling{"kavi", "કવિ"}, Spelling{"ghar", "ઘર"},
        Spelling{"kaI", "કઈ"}, Spelling{"ka^", "કં"}, Spelling{"ka:", "કઃ"},
        // Vowel letters after a vowel, ^ or :.
        Spelling{"kAI", "કાઈ"}, Spelling{"ka^I", "કંઈ"}, Spelling{"Du:a", "દુઃઅ"},
        // Consonants in a row join through the virama; "chh" is read first.
        Spelling{"shabD", "શબ્દ"}, Spelling{"sTrI", "સ્ત્રી"}, Spelling{"kachchh", "કચ્છ"},
        Spelling{"GnAn", "જ્ઞાન"}, Spelling{"A^kh", "આંખ"}, Spelling{"Du:kh", "દુઃખ"},
        Spelling{"ThDh", "થ્ધ"}));

TEST(Transliteration, ColonBetweenGujaratiLettersIsTheVisarga)
{
    const Result roman = toRoman("દુ:ખ");
    ASSERT_TRUE(roman.ok()) << roman.refusal;
    EXPECT_EQ(roman.text, "Du:kh");
}

struct Refusal {
    const char* gujarati;
    const char* reason;
};

void PrintTo(const Refusal& r, std::ostream* out) { *out << r.reason; }

class Refused : public ::testing::TestWithParam<Refusal> {};

TEST_P(Refused, NamesTheReason)
{
    const Result roman = toRoman(GetParam().gujarati);
    EXPECT_FALSE(roman.ok());
    EXPECT_EQ(roman.text, "");
    EXPECT_EQ(roman.refusal.substr(0, std::string(GetParam().reason).size()), GetParam().reason)
        << roman.refusal;
}

INSTANTIATE_TEST_SUITE_P(
    OutsideTheScheme, Refused,
    ::testing::Values(
        Refusal{"અંતર્", "U+0ACD GUJARATI SIGN VIRAMA ends the word"},
        Refusal{"વાઙ", "U+0A99 GUJARATI LETTER NGA is outside the spelling scheme"},
        Refusal{"અઙ્ગ", "U+0A99 GUJARATI LETTER NGA is outside the spelling scheme"},
        Refusal{"પઞ", "U+0A9E GUJARATI LETTER NYA is outside the spelling scheme"},
        Refusal{"ફ઼", "U+0ABC GUJARATI SIGN NUKTA is outside the spelling scheme"},
        Refusal{"આઁ", "U+0A81 GUJARATI SIGN CANDRABINDU is outside the spelling scheme"},
        Refusal{"ક્\u200Dષ", "U+200D ZERO WIDTH JOINER is outside the spelling scheme"},
        Refusal{"ક\u200Cષ", "U+200C ZERO WIDTH NON-JOINER is outside the spelling scheme"},
        Refusal{"ૐ", "U+0AD0 GUJARATI OM is outside the spelling scheme"},
        Refusal{"ઽ", "U+0ABD GUJARATI SIGN AVAGRAHA is outside the spelling scheme"},
        Refusal{"હયાત૫", "U+0AEB GUJARATI DIGIT FIVE is outside the spelling scheme"},
        Refusal{"વિZયુ", "U+005A LATIN CAPITAL LETTER Z is outside the spelling scheme"},
        Refusal{"અર્થ;", "U+003B SEMICOLON is outside the spelling scheme"},
        Refusal{"શ:", "U+003A COLON is outside the spelling scheme"},
        Refusal{"ાક", "U+0ABE GUJARATI VOWEL SIGN AA does not follow a consonant"},
        Refusal{"દ્ેશ", "U+0ACD GUJARATI SIGN VIRAMA is followed by U+0AC7 GUJARATI VOWEL SIGN E, not a consonant"},
        // Consonant, virama and ha read back as one aspirated letter.
        Refusal{"ક્હ", "does not come back unchanged: ક્હ is spelt kh, which reads back as ખ"},
        Refusal{"ચ્હા", "does not come back unchanged: ચ્હા is spelt chhA"},
        Refusal{"\xE0\xAA", "the text is not valid UTF-8"}));

TEST(Transliteration, RomanOutsideTheSchemeIsRefused)
{
    const Result gujarati = toGujarati("kxA");
    EXPECT_FALSE(gujarati.ok());
    EXPECT_EQ(gujarati.refusal, "'x' is not a letter of the spelling scheme");
}

TEST(Transliteration, HoldsGujarati)
{
    EXPECT_TRUE(holdsGujarati("ક"));
    EXPECT_TRUE(holdsGujarati("ab ૐ"));
    EXPECT_FALSE(holdsGujarati("kamal"));
    EXPECT_FALSE(holdsGujarati("नाम")); // Devanagari, the block before
    EXPECT_FALSE(holdsGujarati(""));
}

} // namespace
} // namespace quorle::translit
