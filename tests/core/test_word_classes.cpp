// Endings by word class, and compounds: what the text checker accepts as a
// listed stem with an ending, or as two listed words written as one.
#include "core/lexicon.h"
#include "platform/run_time_error.h"
#include "platform/text_files.h"
#include "startup/data_set.h"
#include "support/fixture_data_set.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace quorle {
namespace {

TEST(WordClasses, EndingsTableMarksALineWithItsClassAndAnUnmarkedLineIsForEveryStem)
{
    EXPECT_EQ(parseEndings("[noun] -: no mA^\n[verb] avu^: e\n[noun verb] o: A\nu^: A^ # unmarked\n"),
              (std::vector<EndingRule>{{"", {"no", "mA^"}, kNoun},
                                       {"avu^", {"e"}, kVerb},
                                       {"o", {"A"}, kNoun | kVerb},
                                       {"u^", {"A^"}, 0}}));
    for (const char* bad : {"[adverb] -: no\n", "[noun -: no\n", "[] -: no\n", "[noun]\n"})
        EXPECT_THROW(parseEndings(bad), std::invalid_argument) << bad;
    EXPECT_EQ(parseWordClassLines("ghar\tnoun\r\nkaravu^\tverb\r\n\r\nchAlavu^\tnoun verb\r\n"),
              (std::vector<StemClass>{{"ghar", kNoun}, {"karavu^", kVerb}, {"chAlavu^", kNoun | kVerb}}));
    for (const char* bad : {"ghar\n", "ghar\tadverb\n", "\tnoun\n", "ghar\t\n"})
        EXPECT_THROW(parseWordClassLines(bad), std::invalid_argument) << bad;
}

TEST(WordClasses, AnEndingIsRefusedOnAStemOfAnotherClass)
{
    const std::shared_ptr<const Lexicon> dictionary = std::make_shared<const Lexicon>(Lexicon::fromSpellings(
        {"ghar", "chhokaru^", "karavu^", "chAlavu^", "kamal", "bolavu^", "karam", "kramamA^"},
        parseEndings("[noun] -: no mA^\n"
                     "[noun] u^: A Ano\n"
                     "[verb] avu^: e Ine\n"
                     "[verb] vu^: she\n"
                     "-: o\n"), // unmarked: every stem
        {{"ghar", kNoun}, {"chhokaru^", kNoun}, {"karavu^", kVerb}, {"chAlavu^", kNoun | kVerb}}));
    const Lexicon session(dictionary); // a session sees the dictionary's classes
    struct Case {
        const char* word;
        const char* root; // "" when refused
    } cases[] = {
        {"gharano", "ghar"},          // noun, noun ending
        {"chhokarAno", "chhokaru^"},
        {"kare", "karavu^"},          // verb, verb endings
        {"karashe", "karavu^"},
        {"karavAno", ""},             // verb, noun ending
        {"karavu^no", ""},
        {"chAlavAno", "chAlavu^"},    // both classes: both endings
        {"chAle", "chAlavu^"},
        {"kamalano", "kamal"},        // no known class: a noun's endings
        {"bolavAno", "bolavu^"},
        {"bole", ""},                 // ... but no verb's
        {"bolashe", ""},
        {"karavu^o", "karavu^"},      // an unmarked line's ending on any stem
        {"karamano", "karam"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dictionary->check(c.word).root, c.root) << c.word;
        EXPECT_EQ(session.check(c.word).root, c.root) << c.word;
        EXPECT_EQ(dictionary->listedStem(c.word), c.root) << c.word;
    }
    // karam + mA^, but the listed kramamA^ with its virama left out.
    EXPECT_FALSE(dictionary->check("karamamA^").correct);
    EXPECT_FALSE(session.check("karamamA^").correct);
    EXPECT_EQ(session.classesOf("karavu^"), kVerb);
    EXPECT_EQ(session.classesOf("kamal"), 0);
}

TEST(WordClasses, ADamagedWordClassFileIsAnErrorNamingItsLine)
{
    testing::FixtureDataSet data;
    data.writeLines("endings.txt", {"[verb] avu^: e"});
    data.writeLines("wordclass.txt", {"karavu^\tverb", "ghar\tadverb"});
    DiskTextFiles files;
    try {
        Lexicon::load(files, DataSet(data.folder()));
        ADD_FAILURE() << "no error";
    } catch (const RunTimeError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Line 2"), std::string::npos) << message;
        EXPECT_NE(message.find("wordclass.txt"), std::string::npos) << message;
    }
    data.remove("wordclass.txt"); // missing: every stem of no known class
    EXPECT_EQ(Lexicon::load(files, DataSet(data.folder())).classesOf("karavu^"), 0);
}

TEST(WordClasses, CompoundsAcceptedAndRefused)
{
    const Lexicon lexicon = Lexicon::fromSpellings(
        {"shabD", "mALA", "sADhan", "paTTI", "kamal", "lAbh", "ghar", "kar", "ravAnA", "vijet", "TAno",
         "vIjetaTA", "maher", "bANI", "maherabAnI"},
        parseEndings("[noun] -: no\n"), {{"paTTI", kNoun}});
    struct Case {
        const char* word;
        bool compound;
    } cases[] = {
        {"shabDamALA", true},     // three consonants, then two, the inherent a between them
        {"sADhanapaTTIno", true}, // the second part with an ending of its class
        {"shabDmALA", false},     // no inherent a between them
        {"gharakamal", false},    // a first part of two consonants: too easily a slip
        {"kamalalAbh", false},    // the join's consonant doubled: likelier a slip
        {"vijetaTAno", false},    // vijet + TAno, but the key of vIjetaTA + no
        {"shabDamAL", false},     // the second part not listed
        {"maherabANI", false},    // maher + bANI, but the listed maherabAnI with ણ for ન
        {"puna:mALA", true},      // a prefix, short as it is: puna: (પુનઃ), bin (બિન)
        {"binasADhan", true},
        {"kinasADhan", false},    // two consonants, and no prefix
    };
    for (const Case& c : cases)
        EXPECT_EQ(lexicon.check(c.word).compound, c.compound) << c.word;
}

TEST(WordClasses, ASlipOfACountedWordIsRefusedAndACandraLeftOutAccepted)
{
    // Akho (આખો) and mahino (મહિનો) stand in the counted text; Akh (આખ) is
    // Akho with its vowel sign left out, mahano (મહનો: mah + no) mahino.
    const std::vector<std::string> words = {"Akho", "Akh", "mahino", "mah", "ghar", "gharano", "b~enk"};
    const auto lexiconOf = [&](const char* sources) {
        return std::make_shared<const Lexicon>(
            Lexicon::fromSpellings(words, parseEndings("-: no o\n"), {}, std::string("# evidence\n") + sources));
    };
    const struct {
        const char* sources; // word_sources.txt
        const char* word;
        bool correct;
    } cases[] = {
        {"Akho 2 5\nmahino 2 5\n", "Akh", false},      // one list, never counted: a slip of Akho
        {"Akho 2 5\nmahino 2 5\n", "mahano", false},   // no stem of it counted: a slip of mahino
        {"Akho 2 5\nmahino 2 5\n", "gharano", true},   // no counted word one slip away
        {"Akho 2 5\nAkh 2\n", "Akh", true},            // two lists name it
        {"Akho 2 5\nAkh 1 1\n", "Akh", true},          // the text holds it
        {"Akho 2 1\n", "Akh", true},                    // the counted word seen once only
        {"mahino 2 5\nmah 1 1\n", "mahano", true},     // the text holds its stem
        {"gharano 2 5\n", "gharo", true},             // the counted word is a form of its own stem
        {"", "Akh", true},                               // no evidence
        {"", "benk", true},                              // b~enk with its candra mark left out
        {"", "benkano", true},                           // ... and with an ending
        {"", "benkAno", false},
        {"", "b~enkano", true},                          // the listed stem takes it
    };
    for (const auto& c : cases)
        EXPECT_EQ(lexiconOf(c.sources)->check(c.word).correct, c.correct) << c.word << " with " << c.sources;
    // A word the user adds is the session's own and accepted.
    Lexicon session(lexiconOf("Akho 2 5\n"));
    EXPECT_FALSE(session.check("Akh").correct);
    session.add("Akh");
    EXPECT_TRUE(session.check("Akh").correct);
}

} // namespace
} // namespace quorle
