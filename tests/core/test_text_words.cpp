#include "core/text_words.h"

#include <gtest/gtest.h>

namespace quorle {
namespace {

TEST(TextWords, FindsWordsOfEachKindWithTheirBytes)
{
    // "ઘરમાં" spelt with a decomposed sequence would still be one word; here the
    // text mixes Gujarati, Latin, ASCII and Gujarati digits and punctuation.
    const std::string text = "ઘરમાં, libpam 42 ૧૨ (કમળ)! x2";
    const auto words = findWords(text);
    ASSERT_EQ(words.size(), 6u);
    struct Expected {
        const char* text;
        TextWord::Kind kind;
    } expected[] = {
        {"ઘરમાં", TextWord::Kind::Gujarati}, {"libpam", TextWord::Kind::Latin},
        {"42", TextWord::Kind::Number},      {"૧૨", TextWord::Kind::Number},
        {"કમળ", TextWord::Kind::Gujarati},   {"x2", TextWord::Kind::Other},
    };
    for (std::size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(words[i].text, expected[i].text) << i;
        EXPECT_EQ(words[i].kind, expected[i].kind) << i;
        EXPECT_EQ(text.substr(words[i].offset, words[i].length), expected[i].text) << i;
    }
}

TEST(TextWords, OffsetsStayInTheTextAsGivenAndWordsComeInNfc)
{
    // e followed by a combining acute accent is one letter in NFC.
    const std::string decomposed = "ઘર cafe\xCC\x81 x";
    const auto words = findWords(decomposed);
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[1].offset, 7u);
    EXPECT_EQ(words[1].length, 6u);
    EXPECT_EQ(words[1].text, "caf\xC3\xA9");
    EXPECT_EQ(words[1].kind, TextWord::Kind::Latin);
}

// The words of an NFC text, each checked to be the bytes at its offset.
std::vector<std::string> wordsOf(const std::string& text)
{
    std::vector<std::string> found;
    for (const TextWord& word : findWords(text)) {
        EXPECT_EQ(text.substr(word.offset, word.length), word.text);
        found.push_back(word.text);
    }
    return found;
}

TEST(TextWords, SignsOfTheSchemeStayInsideTheirWord)
{
    EXPECT_EQ(wordsOf("karavu^, a^Dar du:kh ~ebak. દુ:ખ અક્ષરશ: x^ ^"),
              (std::vector<std::string>{"karavu^", "a^Dar", "du:kh", "~ebak", "દુ:ખ", "અક્ષરશ", "x^"}));
}

TEST(TextWords, AStraySignBelongsToTheWordAfterIt)
{
    // A vowel sign or anusvara after a space, a bracket or at the start
    // cannot stand alone: it is part of the (misspelt) word that follows.
    EXPECT_EQ(wordsOf("ંતર (ાઘર) ઘર ં ઘર"), (std::vector<std::string>{"ંતર", "ાઘર", "ઘર", "ઘર"}));
}

TEST(TextWords, InvalidBytesAreNoWord)
{
    const auto words = findWords("ab\xFF" "cd ef");
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words.back().text, "ef");
    for (const TextWord& word : words)
        EXPECT_EQ(word.text.find('\xFF'), std::string::npos);
}

TEST(TextWords, CheckTextWordConvertsAndSkipsWhatIsNotChecked)
{
    const Lexicon lexicon = Lexicon::fromSpellings({"pANI", "ghar", "kamal"}, parseEndings("-: no mA^\n"));
    auto check = [&](const char* text, bool romanLatin = false) {
        const auto words = findWords(text);
        EXPECT_EQ(words.size(), 1u) << text;
        return checkTextWord(lexicon, words.at(0), romanLatin);
    };
    using Outcome = WordCheck::Outcome;
    EXPECT_EQ(check("પાણી").outcome, Outcome::Correct);
    const WordCheck inflected = check("ઘરમાં");
    EXPECT_EQ(inflected.outcome, Outcome::Correct);
    EXPECT_EQ(inflected.root, "ઘર");
    const WordCheck misspelt = check("પાણિ");
    EXPECT_EQ(misspelt.outcome, Outcome::Misspelled);
    ASSERT_FALSE(misspelt.suggestions.empty());
    EXPECT_EQ(misspelt.suggestions.front(), "પાણી"); // in the word's own script
    EXPECT_EQ(check("ક").outcome, Outcome::NotChecked);   // one letter
    EXPECT_EQ(check("કા").outcome, Outcome::NotChecked);  // one letter with its sign
    EXPECT_EQ(check("કાો").outcome, Outcome::Misspelled); // ... but not with two
    EXPECT_EQ(check("ંતર").outcome, Outcome::Misspelled); // a sign before any letter
    EXPECT_EQ(check("ંતે").outcome, Outcome::Misspelled); // ... of a one-letter word too
    EXPECT_EQ(check("123").outcome, Outcome::NotChecked);
    EXPECT_EQ(check("kamal").outcome, Outcome::NotChecked);
    EXPECT_EQ(check("kamal", true).outcome, Outcome::Correct);
    const WordCheck latin = check("kamaal", true);
    EXPECT_EQ(latin.outcome, Outcome::Misspelled);
    ASSERT_FALSE(latin.suggestions.empty());
    EXPECT_EQ(latin.suggestions.front(), "kamal");
    EXPECT_EQ(check("ઙક").outcome, Outcome::Misspelled); // outside the scheme: no suggestion
    EXPECT_TRUE(check("ઙક").suggestions.empty());
}

TEST(TextWords, AWordIsListedUnderTheSpellingItsCheckUses)
{
    const Lexicon lexicon = Lexicon::fromSpellings({"kSamA"});
    const struct {
        const char* word;
        std::optional<std::string> listed;
    } cases[] = {
        {"ક્ષમા", "kSamA"},
        {"ક્\u200Dષમા", "kSamA"}, // a joiner only chooses how the letters are drawn
        {"kavI", "kavI"},
        {"ાક", std::nullopt},     // no roman spelling
    };
    for (const auto& c : cases) {
        EXPECT_EQ(listedSpellingOf(c.word), c.listed) << c.word;
        if (c.listed && *c.listed == "kSamA") {
            EXPECT_EQ(checkTextWord(lexicon, findWords(c.word).at(0), false).outcome, WordCheck::Outcome::Correct)
                << c.word;
        }
    }
}

} // namespace
} // namespace quorle
