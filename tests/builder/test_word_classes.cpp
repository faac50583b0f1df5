// The stems' classes told by the listed words, and the words whose key names
// no page file (ઍ, ઑ) kept in candra.txt for the text checker.
#include "builder/word_classes.h"
#include "builder_test_support.h"

#include "core/lexicon.h"
#include "core/transliteration.h"
#include "platform/text_files.h"
#include "startup/data_set.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorle::builder {
namespace {
using namespace testing;

TEST(WordClassInference, CaseFormsMakeANounTensesAVerbAndOneFormNothing)
{
    const std::vector<EndingRule> rules = parseEndings("[noun] -: no nI mA^\n"
                                                       "[noun] u^: A Ano\n"
                                                       "[verb] avu^: e Ine\n"
                                                       "[verb] vu^: she\n"
                                                       "-: o e\n"); // unmarked: tells nothing
    const std::vector<std::string> spellings = {
        "ghar", "gharano", "gharamA^",                        // two case forms: a noun
        "karavu^", "kare", "karashe",                         // two tenses: a verb
        "chAlavu^", "chAle", "chAlIne", "chAlavA", "chAlavAno", // both
        "navu^", "ne",                                        // one form alone: no class
        "kamal", "kamalo", "kamale",                          // unmarked endings only: no class
    };
    EXPECT_EQ(inferWordClasses(spellings, rules),
              (std::vector<StemClass>{{"chAlavu^", kNoun | kVerb}, {"ghar", kNoun}, {"karavu^", kVerb}}));
    const std::vector<StemClass> classes = {{"ghar", kNoun}, {"chAlavu^", kNoun | kVerb}};
    EXPECT_EQ(wordClassFileText(classes), "ghar\tnoun\r\nchAlavu^\tnoun verb\r\n");
    EXPECT_EQ(parseWordClassLines(wordClassFileText(classes)), classes);
}

std::string romanOf(std::string_view gujarati) { return translit::toRoman(gujarati).text; }

TEST(WordClassInference, TheBuiltDataSetKeepsClassesAndCandraWordsForTheTextChecker)
{
    ScratchFolder scratch;
    // ઑફિસ and ઍસિડ: keys beginning with "~", which name no page file.
    writeFile(scratch.path() / "main.txt", "ઘર\nઘરનો\nઘરમાં\nકરવું\nકરે\nકરશે\nઑફિસ\nઑફિસમાં\nઍસિડ\n");
    writeFile(scratch.path() / "curated.tsv", "");
    const fs::path output = scratch.path() / "out";
    const BuildRun run = runBuilder({"--output", output.string(), (scratch.path() / "main.txt").string()},
                                    (scratch.path() / "curated.tsv").string());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("records of candra.txt\t3\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("stems of class\tnoun\t1\n"), std::string::npos) << run.out;

    // The page files hold none of them; the one-word check never reads candra.txt.
    std::string pages;
    for (char letter : kPageLetters)
        pages += readFile(output / pageFileName(std::string_view(&letter, 1)));
    const std::string office = romanOf("ઑફિસ");
    EXPECT_EQ(pages.find(office), std::string::npos);
    EXPECT_NE(readFile(output / kCandraFileName).find(office), std::string::npos);

    DiskTextFiles files;
    const Lexicon lexicon = Lexicon::load(files, DataSet(output.string()));
    EXPECT_EQ(lexicon.classesOf("ghar"), kNoun);
    EXPECT_EQ(lexicon.classesOf("karavu^"), kVerb);
    EXPECT_TRUE(lexicon.check(office).correct);
    EXPECT_TRUE(lexicon.check(romanOf("ઍસિડ")).correct);
    EXPECT_EQ(lexicon.check(romanOf("ઑફિસનું")).root, office); // no class known: a noun's ending
    EXPECT_FALSE(lexicon.check(romanOf("ઑફીસ")).correct);
    EXPECT_EQ(lexicon.suggest(romanOf("ઑફીસ")).front(), office);
    EXPECT_EQ(lexicon.suggest(romanOf("ઍસીડ")).front(), romanOf("ઍસિડ"));
}

} // namespace
} // namespace quorle::builder
