#include "core/lexicon.h"
#include "core/roman_scheme.h"
#include "core/text_words.h"
#include "core/word_sources.h"
#include "platform/text_files.h"
#include "startup/data_set.h"
#include "support/fixture_data_set.h"

#include <gtest/gtest.h>

namespace quorle {
namespace {

std::string roman(std::string_view gujarati) { return scheme::romanSpellingOf(gujarati).text; }

// Words alike enough that a slip of one could read as another: each kind of
// slip must still find its own word first.
Lexicon slipsLexicon()
{
    std::vector<std::string> words;
    for (const char* word : {"નદી", "નદીઓ", "કરવું", "કરવા", "કમળ", "પાણી", "પાનું", "ભાષા", "ભાવના", "ઘર",
                             "ઘરો", "લાભ", "લાખ", "સાધન", "સાધુ", "પુસ્તક", "પુસ્તકો", "દરવાજો", "દરવો",
                             "દારૂ", "કવરા", "વારસો", "સભા", "શબ્દ", "ટાપુ", "તાપ", "ચાલો", "ગાળણ", "ગલન",
                             "નજીક", "લીલા", "ફક્ત", "સંગ્રહ", "અજ્ઞાત"})
        words.push_back(roman(word));
    return Lexicon::fromSpellings(words, parseEndings("-: no nI mA^\n"));
}

TEST(Suggestions, EachKindOfSlipFindsItsWordFirst)
{
    const Lexicon lexicon = slipsLexicon();
    const struct {
        const char* kind;
        const char* slip;
        const char* word;
    } cases[] = {
        {"i/I length", "નદિ", "નદી"},
        {"u/U length", "દારુ", "દારૂ"},
        {"anusvara dropped", "કરવુ", "કરવું"},
        {"anusvara added", "કંમળ", "કમળ"},
        {"n/N", "પાની", "પાણી"},
        {"sibilant", "ભાસા", "ભાષા"},
        {"l/L", "કમલ", "કમળ"},
        {"aspiration", "લાબ", "લાભ"},
        {"aspiration", "સાદન", "સાધન"},
        {"dental/retroflex", "ટાપ", "તાપ"},
        {"dental/retroflex", "તાપુ", "ટાપુ"},
        {"virama dropped", "પુસતક", "પુસ્તક"},
        {"virama added", "ક્મળ", "કમળ"},
        {"a letter dropped", "દરાજો", "દરવાજો"},
        {"a letter dropped, not one for another", "નજી", "નજીક"}, // not નદી
        {"a vowel sign dropped, not two confused pairs", "ગળણ", "ગાળણ"}, // not ગલન
        {"a letter dropped between two alike", "લલા", "લીલા"},
        {"a letter doubled", "કરરવું", "કરવું"},
        {"neighbours exchanged", "કવરું", "કરવું"},
        {"a conjunct's consonants exchanged", "પુત્સક", "પુસ્તક"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> suggestions = lexicon.suggest(roman(c.slip));
        ASSERT_FALSE(suggestions.empty()) << c.kind << ": " << c.slip;
        EXPECT_EQ(suggestions.front(), roman(c.word)) << c.kind << ": " << c.slip;
    }
}

// A word the roman scheme cannot spell has suggestions too: one cut short
// after a virama (the letter after it is the one edit, in a short word
// too), one with letters the scheme never writes together (ગ્હ, જઞ).
TEST(Suggestions, AWordTheRomanSchemeCannotSpellFindsItsWord)
{
    const Lexicon lexicon = slipsLexicon();
    for (const auto& [cut, word] : {std::pair{"પુસ્ત્", "પુસ્તક"}, std::pair{"ફક્", "ફક્ત"},
                                    std::pair{"સંગ્હ", "સંગ્રહ"}, std::pair{"અજઞાત", "અજ્ઞાત"}}) {
        const std::vector<TextWord> words = findWords(cut);
        ASSERT_EQ(words.size(), 1u) << cut;
        const WordCheck check = checkTextWord(lexicon, words.front(), false);
        EXPECT_EQ(check.outcome, WordCheck::Outcome::Misspelled) << cut;
        ASSERT_FALSE(check.suggestions.empty()) << cut;
        EXPECT_EQ(check.suggestions.front(), word) << cut;
    }
}

TEST(Suggestions, ArbitraryEditsAreBoundedAndShortWordsStayNarrow)
{
    const Lexicon lexicon = slipsLexicon();
    EXPECT_TRUE(lexicon.suggest("zzzzzzzz").empty());
    // Two arbitrary edits in a short word reach nothing.
    for (const std::string& s : lexicon.suggest(roman("ચર")))
        EXPECT_NE(s, roman("ઘરો"));
    // A word far longer than any listed one is answered at once, with nothing.
    EXPECT_TRUE(lexicon.suggest(std::string(100000, 'k')).empty());
}

// Among suggestions that cost the same, the word seen in counted text comes
// first, then the word more lists name; a data set without the evidence file
// ranks them by their letters, and a line the file cannot mean is passed over.
TEST(Suggestions, EvidenceRanksWordsOfTheSameCost)
{
    testing::FixtureDataSet data;
    data.writeLines("pgk.txt", {testing::FixtureDataSet::kHeader,
                                testing::FixtureDataSet::record("kAma", "kAma", "kama", "n-----"),
                                testing::FixtureDataSet::record("kAya", "kAya", "kaya", "n-----")});
    DiskTextFiles files;
    const struct {
        const char* file; // nullptr: none
        std::vector<std::string> suggestions;
    } cases[] = {
        {nullptr, {"kAma", "kAya"}},
        {"# evidence\nkAya 3\nkAma x\n", {"kAya", "kAma"}},
        {"kAya 3\nkAma 1 7\n", {"kAma", "kAya"}},
    };
    for (const auto& c : cases) {
        if (c.file)
            data.writeBytes(std::string(kWordSourcesFileName), c.file);
        EXPECT_EQ(Lexicon::load(files, DataSet(data.folder())).suggest("kApa"), c.suggestions)
            << (c.file ? c.file : "no file");
    }
}

// A word the counted text holds weighs one less, two less when held five
// times or more: kamA (a vowel sign left out, 5) then passes ka^m (an
// anusvara, 3).
TEST(Suggestions, ACommonWordPassesARareOneALittleCheaper)
{
    const struct {
        const char* sources;
        std::vector<std::string> suggestions;
    } cases[] = {
        {"", {"ka^m", "kamA"}},
        {"kamA 2 1\n", {"ka^m", "kamA"}},
        {"kamA 2 5\n", {"kamA", "ka^m"}},
    };
    for (const auto& c : cases) {
        const Lexicon lexicon = Lexicon::fromSpellings({"ka^m", "kamA"}, parseEndings("-: no\n"), {}, c.sources);
        EXPECT_EQ(lexicon.suggest("kam"), c.suggestions) << c.sources;
    }
}

TEST(Suggestions, BaseWordBeforeItsInflectedForm)
{
    // Each is one vowel sign from the slip; gharo is ghar with an ending.
    const Lexicon lexicon = Lexicon::fromSpellings({"ghar", "gharo", "gharu"}, parseEndings("-: o\n"));
    EXPECT_EQ(lexicon.suggest("ghari"), (std::vector<std::string>{"gharu", "ghar", "gharo"}));
}

} // namespace
} // namespace quorle
