#include "core/lexicon.h"
#include "platform/run_time_error.h"
#include "platform/text_files.h"
#include "support/fixture_data_set.h"
#include "startup/data_set.h"
#include "support/build_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace quorle {
namespace {

// A small dictionary: nouns of each stem class, a verb, two spellings that
// share a lookup key, and words that make compounds.
Lexicon fixtureLexicon()
{
    return Lexicon::fromSpellings({"ghar", "pANI", "chhokaro", "chhokaru^", "nadI", "karavu^", "kamal",
                                   "kUrIT", "kurIT", "vijet", "shabD", "mALA", "sADhan", "maDaD", "ek",
                                   "TAno", "vIjetaTA", "lAbh"},
                                  parseEndings("-: no nI mA^ ThI o\n"
                                               "o: A Ano Ao\n"
                                               "u^: A^ Ane\n"
                                               "avu^: e I Ine +yu^\n"
                                               "vu^: she to\n"));
}

TEST(Lexicon, CorrectnessRule)
{
    const Lexicon lexicon = fixtureLexicon();
    struct Case {
        const char* word;
        bool correct;
        const char* root;
        bool compound = false;
    } cases[] = {
        {"kamal", true, ""},           // listed spelling
        {"pANi", false, ""},           // key found, spelling not listed
        {"gharamA^", true, "ghar"},    // consonant stem: the inherent a before a consonant ending
        {"gharmA^", false, ""},        // ... not joined through the virama
        {"ghare", false, ""},          // no such ending
        {"pANIno", true, "pANI"},      // vowel stem
        {"pANino", false, ""},         // an ending never excuses an i/I error in the stem
        {"pANInI", true, "pANI"},
        {"pANIni", false, ""},         // nor in the ending
        {"chhokarAno", true, "chhokaro"}, // strip o, add A + no
        {"chhokarA^", true, "chhokaru^"},
        {"nadIo", true, "nadI"},
        {"karyu^", true, "karavu^"},   // "+": joined through the virama
        {"karayu^", false, ""},
        {"karIne", true, "karavu^"},
        {"karashe", true, "karavu^"},
        {"kUrit", false, ""},          // key of two listed spellings
        {"xyz", false, ""},
        {"shabDamALA", true, "", true},   // two listed words as one, through the inherent a
        {"sADhanamaDaD", true, "", true},
        {"shabDamALAno", true, "", true}, // the second with an ending
        {"shabDamALano", false, ""},      // ... spelt exactly
        {"shabDmALA", false, ""},         // no inherent a between them
        {"gharakamal", false, ""},        // a first part of two consonants: too easily a slip
        {"kamalalAbh", false, ""},        // the consonant at the join doubled: likelier a slip
        {"vijetaTAno", false, ""},        // vijet + TAno, but the key of vIjetaTA + no
        {"vIjetaTAno", true, "vIjetaTA"},
    };
    for (const Case& c : cases) {
        const Lexicon::Verdict verdict = lexicon.check(c.word);
        EXPECT_EQ(verdict.correct, c.correct) << c.word;
        EXPECT_EQ(verdict.root, c.root) << c.word;
        EXPECT_EQ(verdict.compound, c.compound) << c.word;
    }
}

TEST(Lexicon, SuggestionsPutTheListedSpellingsOfTheKeyFirstClosestFirst)
{
    const Lexicon lexicon = fixtureLexicon();
    const auto suggestions = lexicon.suggest("kUrit");
    ASSERT_GE(suggestions.size(), 2u);
    EXPECT_EQ(suggestions[0], "kUrIT"); // one vowel length away
    EXPECT_EQ(suggestions[1], "kurIT"); // two
    EXPECT_EQ(lexicon.suggest("pANi").front(), "pANI");
}

TEST(Lexicon, SuggestionsRepairTheStemAndKeepTheEnding)
{
    const Lexicon lexicon = fixtureLexicon();
    EXPECT_EQ(lexicon.suggest("pANino").front(), "pANIno");
    EXPECT_EQ(lexicon.suggest("pANIni").front(), "pANInI");
    EXPECT_EQ(lexicon.suggest("gharani").front(), "gharanI");
}

TEST(Lexicon, SuggestionsWithinASmallEditDistanceAreRankedAndBounded)
{
    const Lexicon lexicon = fixtureLexicon();
    EXPECT_EQ(lexicon.suggest("ghor").front(), "ghar");  // vowel changed: same skeleton
    EXPECT_EQ(lexicon.suggest("kmal").front(), "kamal"); // vowel left out
    EXPECT_EQ(lexicon.suggest("gar").front(), "ghar");   // consonant changed
    EXPECT_TRUE(lexicon.suggest("zzzzzzzz").empty());
    EXPECT_LE(lexicon.suggest("kUrit", 1).size(), 1u);
    for (const std::string& s : lexicon.suggest("ghar"))
        EXPECT_NE(s, "ghar");
}

TEST(Lexicon, AddedWordsAreAcceptedWithTheirEndingsAndSuggested)
{
    Lexicon lexicon = fixtureLexicon();
    EXPECT_FALSE(lexicon.check("phont").correct);
    lexicon.suggest("x"); // the suggestion index exists before the word is added
    lexicon.add("phont");
    EXPECT_TRUE(lexicon.contains("phont"));
    EXPECT_EQ(lexicon.check("phontanI").root, "phont");
    EXPECT_EQ(lexicon.suggest("phonT").front(), "phont");
}

TEST(Lexicon, SessionsShareOneDictionaryAndKeepTheirWordsApart)
{
    const auto dictionary = std::make_shared<const Lexicon>(fixtureLexicon());
    Lexicon window(dictionary);
    Lexicon pipe(dictionary);
    pipe.suggest("x"); // the shared suggestion index exists before words are added
    window.add("phont");
    pipe.add("kamaL");
    // A session answers as one lexicon holding the dictionary and its words.
    EXPECT_EQ(window.check("phontanI").root, "phont");
    EXPECT_EQ(window.suggest("phonT").front(), "phont");
    EXPECT_TRUE(window.check("shabDamALA").compound);
    EXPECT_EQ(window.suggest("chhokarA^no"), fixtureLexicon().suggest("chhokarA^no"));
    EXPECT_EQ(window.size(), dictionary->size() + 1);
    // Another session, and the dictionary, never see them.
    EXPECT_FALSE(pipe.contains("phont"));
    EXPECT_FALSE(dictionary->contains("phont"));
    EXPECT_FALSE(dictionary->contains("kamaL"));
    EXPECT_TRUE(pipe.contains("kamaL"));
    EXPECT_TRUE(pipe.check("kamal").correct);

    // Loaded once per process while any holder keeps it.
    DiskTextFiles files;
    const auto first = Lexicon::loadShared(files, DataSet(QUORLE_DATA_DIR));
    EXPECT_EQ(Lexicon::loadShared(files, DataSet(QUORLE_DATA_DIR)), first);
    EXPECT_TRUE(Lexicon(first).check("ADaTano").correct);
}

TEST(Lexicon, EndingsTableFormat)
{
    EXPECT_EQ(parseEndings("# comment\n\n- : no  nI # after\no: A\n"),
              (std::vector<EndingRule>{{"", {"no", "nI"}}, {"o", {"A"}}}));
    for (const char* bad : {"no colon here\n", "o: n\xC3\xA9\n", "o:\n", "o: +\n"})
        EXPECT_THROW(parseEndings(bad), std::invalid_argument) << bad;
}

TEST(Lexicon, LoadsTheStarterDataSet)
{
    DiskTextFiles files;
    const Lexicon lexicon = Lexicon::load(files, DataSet(QUORLE_DATA_DIR));
    EXPECT_GT(lexicon.size(), 100u);
    EXPECT_GT(lexicon.endingCount(), 100u); // data/endings.txt was read
    EXPECT_TRUE(lexicon.contains("ADaT"));
    EXPECT_TRUE(lexicon.check("ADaTano").correct);
}

TEST(Lexicon, APageFileThatCannotBeReadIsAnError)
{
    testing::FixtureDataSet data;
    data.remove("pga.txt");
    std::filesystem::create_directory(data.path("pga.txt"));
    DiskTextFiles files;
    EXPECT_THROW(Lexicon::load(files, DataSet(data.folder())), RunTimeError);
    std::filesystem::remove(data.path("pga.txt")); // missing: skipped
    EXPECT_GT(Lexicon::load(files, DataSet(data.folder())).size(), 0u);
}

} // namespace
} // namespace quorle
