#include "builder/build_error.h"
#include "builder/list_evidence.h"

#include <gtest/gtest.h>

namespace quorle::builder {
namespace {

TEST(ListEvidence, CountsTheListsNamingAWordAndItsTimesInCountedText)
{
    Pages pages;
    for (const char* spelling : {"ghar", "naDI", "pANI"})
        pages[0].push_back({spelling, spelling, "", std::string(kNoCode)});
    // ઘર in both lists (twice in one), નદી in one and counted, પાણી in one;
    // a counted word the dictionary lacks is left out.
    const std::vector<WordSource> lists = {{"main", {"ઘર", "નદી", "ઘર"}, false},
                                           {"supplement", {"ઘર", "પાણી", "કલમ"}, true}};
    const std::vector<WordCount> counted = parseWordCounts("# counts\nનદી\t4\nઘર\t1\nમકાન\t9\n", "counts");
    const std::string text = wordSourcesText(lists, pages, counted);
    EXPECT_NE(text.find("\nghar 2 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nnaDI 1 4\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("pANI"), std::string::npos) << text;
    EXPECT_EQ(text.find("makAn"), std::string::npos) << text;
}

TEST(ListEvidence, AMalformedCountIsRefusedByLine)
{
    for (const char* text : {"ઘર\t1\nનદી 4\n", "ઘર\t1\nનદી\tfour\n", "ઘર\t1\n\t4\n"}) {
        try {
            parseWordCounts(text, "counts");
            ADD_FAILURE() << text;
        } catch (const BuildError& error) {
            EXPECT_STREQ(error.what(), "counts: line 2 is no \"WORD TAB TIMES\"") << text;
        }
    }
}

} // namespace
} // namespace quorle::builder
