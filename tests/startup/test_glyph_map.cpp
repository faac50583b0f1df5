#include "startup/glyph_map.h"
#include "core/lookup.h"
#include "platform/run_time_error.h"
#include "platform/text_files.h"
#include "support/build_paths.h"

#include <gtest/gtest.h>

namespace quorle {
namespace {

const GlyphMap& dataSetMap()
{
    static const GlyphMap map = [] {
        DiskTextFiles files;
        return GlyphMap::load(files, std::string(QUORLE_DATA_DIR) + "/" + std::string(kGlyphMapFileName));
    }();
    return map;
}

struct LabelReading {
    const char* code;
    const char* gujarati;
};

void PrintTo(const LabelReading& r, std::ostream* out) { *out << r.code; }

class LabelReadings : public ::testing::TestWithParam<LabelReading> {};

TEST_P(LabelReadings, DecodeToTheAbbreviationsAndBack)
{
    const std::string label = composeLabel(GetParam().code);
    EXPECT_EQ(dataSetMap().decode(label), GetParam().gujarati);
    EXPECT_EQ(dataSetMap().encode(GetParam().gujarati), label);
}

// Every part of a label, then compositions of several.
INSTANTIATE_TEST_SUITE_P(
    EveryLabelPart, LabelReadings,
    ::testing::Values(
        LabelReading{"m-----", "નામ.પુ.-"}, LabelReading{"f-----", "નામ.સ્ત્રી.-"},
        LabelReading{"n-----", "નામ.ન.-"}, LabelReading{"M-----", "નામ.પુ.બહુ.-"},
        LabelReading{"F-----", "નામ.સ્ત્રી.બહુ-"}, LabelReading{"N-----", "નામ.ન.બહુ-"},
        LabelReading{"-m----", "-વિ.પુ.-"}, LabelReading{"-f----", "-વિ.સ્ત્રી.-"},
        LabelReading{"-n----", "-વિ.ન.-"}, LabelReading{"-g----", "-વિ.ઉ.-"},
        LabelReading{"-i----", "-વિ.અ.-"}, LabelReading{"--t---", "-ક્રિ.સ.-"},
        LabelReading{"--i---", "-ક્રિ.અ.-"}, LabelReading{"---z--", "-અવ્યય-"},
        LabelReading{"---a--", "-ક્રિ.વિ.-"}, LabelReading{"----s-", "-સ.ના."},
        LabelReading{"------", "-"},
        LabelReading{"fg-a--", "નામ.સ્ત્રી.-વિ.ઉ.-ક્રિ.વિ.-"},
        LabelReading{"Mmtzs-", "નામ.પુ.બહુ.-વિ.પુ.-ક્રિ.સ.-અવ્યય-સ.ના."}));

TEST(GlyphMap, RealWordsRoundTrip)
{
    // Words of Debian's Gujarati word list, chosen for clusters before the i
    // sign, conjuncts, half forms and signs after conjuncts.
    for (const char* word : {"સ્થિતિ", "ક્રિયા", "સ્ત્રીઓ", "પ્રકૃતિ", "જ્ઞાન", "દ્વિતીય", "ઉત્તર",
                             "કચ્છ", "આંખ", "દુઃખ", "વિદ્યાર્થી", "શ્રીમતી", "ક્ષત્રિય", "અર્થ",
                             "સ્ત્રિયો", "ઍસિડ", "ઑફિસ", "રાષ્ટ્રીય", "કર્ત્રિ", "ઐતિહાસિક"}) {
        const std::optional<std::string> bytes = dataSetMap().encode(word);
        ASSERT_TRUE(bytes) << word;
        EXPECT_EQ(dataSetMap().decode(*bytes), word) << word;
    }
}

TEST(GlyphMap, ISignStandsBeforeItsWholeCluster)
{
    EXPECT_EQ(dataSetMap().encode("સ્ત્રિ"), "rM\xBA");
    EXPECT_EQ(dataSetMap().decode("rM\xBA"), "સ્ત્રિ");
    EXPECT_EQ(dataSetMap().decode("r"), "િ"); // nothing to move behind
}

TEST(GlyphMap, UnmappedCharacters)
{
    // Bytes outside the table pass through as code page 1252; such characters
    // encode back to them, and Gujarati without a mapping cannot be encoded.
    EXPECT_EQ(dataSetMap().decode("k 1\x80"), "ક 1€");
    EXPECT_EQ(dataSetMap().encode("ક 1€"), "k 1\x80");
    EXPECT_EQ(dataSetMap().encode("ૐ"), std::nullopt);
    EXPECT_EQ(dataSetMap().encode("e"), std::nullopt); // "e" belongs to the ii sign "te"
}

struct Malformed {
    std::vector<std::string> lines;
    const char* error;
};

TEST(GlyphMap, MalformedLinesAreNamed)
{
    const std::vector<Malformed> cases = {
        {{"# comment", "k"}, "Line 2: a byte sequence needs its Unicode characters"},
        {{"k U+0A95", "k U+0A96"}, "Line 2: the byte sequence \"k\" is mapped twice"},
        {{"k U+0A95", "K U+0A95"}, "Line 2: the Unicode sequence U+0A95... is mapped twice"},
        {{"\x80 U+0A95"}, "Line 1: bytes must lie in 0x21-0x7E or 0xA1-0xFF"},
        {{"k 0A95"}, "Line 1: \"0A95\" is not a code point written U+XXXX"},
        {{"k U+D800"}, "Line 1: \"U+D800\" is not a code point written U+XXXX"},
        {{"k U+0000"}, "Line 1: \"U+0000\" is not a code point written U+XXXX"},
        {{"kkkkkkkkk U+0A95"}, "Line 1: an entry may hold at most 8 bytes and 8 characters"},
        {{"k U+0A95 U+0A95 U+0A95 U+0A95 U+0A95 U+0A95 U+0A95 U+0A95 U+0A95"},
         "Line 1: an entry may hold at most 8 bytes and 8 characters"},
    };
    for (const Malformed& c : cases) {
        try {
            GlyphMap::parse(c.lines, "my.map");
            ADD_FAILURE() << c.error;
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.error(), c.error);
            EXPECT_EQ(e.file(), "my.map");
        }
    }
}

} // namespace
} // namespace quorle
