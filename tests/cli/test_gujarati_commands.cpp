// Gujarati script on the command line: --gujarati decodes the data set's
// 8-bit Gujarati fields, check takes a word in Gujarati script, translit
// converts both ways.
#include "cli/cli.h"
#include "platform/cp1252.h"
#include "support/fixture_data_set.h"
#include "support/gujarati_fixture.h"
#include "support/run_command.h"

#include <gtest/gtest.h>

namespace quorle {
namespace {

using testing::CommandRun;
using testing::FixtureDataSet;
using testing::runQuorle;

struct GujaratiData {
    GujaratiData() { testing::addByteTable(data); }
    FixtureDataSet data;
};

// The part-of-speech label of code "m" (noun, masculine), decoded.
const std::string kNounMasculine = "નામ.પુ.-";

// The first line of `text` without its trailing blanks and line end.
std::string firstLine(const std::string& text)
{
    std::string line = text.substr(0, text.find("\r\n"));
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

TEST(GujaratiCommands, GujaratiOptionDecodesTheGujaratiColumns)
{
    GujaratiData fixture;
    const CommandRun decoded = runQuorle(fixture.data.folder(), {"--gujarati", "check", "kavi"});
    EXPECT_EQ(decoded.status, cli::kSuccess);
    EXPECT_EQ(decoded.out, "word\tkavi\nkey\tkavI\nstatus\tExact spelling\n"
                           "row\tkavi\t\xE0\xAA\x95\xE0\xAA\xB5\xE0\xAA\xBF\t" + kNounMasculine + "\n");
    // Without the option the row keeps its bytes, as code page 1252 text.
    const CommandRun bytes = runQuorle(fixture.data.folder(), {"check", "kavi"});
    EXPECT_EQ(bytes.out.find("\xE0\xAA"), std::string::npos);

    // A data set without the byte table cannot decode.
    FixtureDataSet plain;
    const CommandRun refused = runQuorle(plain.folder(), {"--gujarati", "check", "kavi"});
    EXPECT_EQ(refused.status, cli::kError);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find("gopika.map"), std::string::npos);

    // Nor can one whose table holds no entry: it is said once, and
    // --gujarati is refused rather than writing the bytes undecoded.
    plain.writeLines("gopika.map", {"# only a comment"});
    const CommandRun empty = runQuorle(plain.folder(), {"--gujarati", "check", "kavi"});
    EXPECT_EQ(empty.status, cli::kError);
    EXPECT_EQ(empty.out, "");
    EXPECT_EQ(empty.err, "quorle: gopika.map holds no entry: 8-bit Gujarati is shown as bytes for its font\n"
                         "quorle: --gujarati needs the data set's byte table gopika.map, which " +
                             plain.folder() + " holds without entries\n");
}

TEST(GujaratiCommands, GujaratiOptionDecodesTheListingAndTheGujaratiTraceLines)
{
    GujaratiData fixture;
    const CommandRun shown = runQuorle(fixture.data.folder(), {"--gujarati", "show", "k"});
    EXPECT_EQ(shown.status, cli::kSuccess);
    EXPECT_EQ(firstLine(shown.out), "કવિ");
    EXPECT_NE(shown.out.find("\r\nકાલ"), std::string::npos);
    EXPECT_EQ(firstLine(runQuorle(fixture.data.folder(), {"show", "k"}).out),
              cp1252::toUtf8(testing::gujaratiBytes("kavi")));

    const CommandRun traced =
        runQuorle(fixture.data.folder(), {"--gujarati", "print", "k", "--trace"});
    EXPECT_EQ(traced.status, cli::kSuccess);
    // The heading in Courier stays as it is; the forms in Gopika are decoded,
    // the codes in Courier are not.
    EXPECT_NE(traced.out.find("font\tGopika\t12\nat\t720\t1440\ntext\t\xE0\xAA\x95\xE0\xAA\xB5"
                              "\xE0\xAA\xBF"),
              std::string::npos)
        << traced.out;
    EXPECT_NE(traced.out.find("font\tCourier\t12\nat\t2304\t1440\ntext\tm-----"),
              std::string::npos)
        << traced.out;
}

TEST(GujaratiCommands, CheckTakesAWordInGujaratiScript)
{
    GujaratiData fixture;
    const CommandRun script = runQuorle(fixture.data.folder(), {"check", "\xE0\xAA\x95\xE0\xAA\xB5\xE0\xAA\xBF"});
    EXPECT_EQ(script.status, cli::kSuccess);
    EXPECT_EQ(script.out, runQuorle(fixture.data.folder(), {"check", "kavi"}).out);
    EXPECT_EQ(script.out.substr(0, 10), "word\tkavi\n");

    // U+0A99 NGA has no roman spelling in the scheme.
    const CommandRun refused = runQuorle(fixture.data.folder(), {"check", "\xE0\xAA\x99"});
    EXPECT_EQ(refused.status, cli::kError);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find("U+0A99"), std::string::npos) << refused.err;
}

TEST(GujaratiCommands, TranslitConvertsEachWordEitherWay)
{
    FixtureDataSet data;
    const CommandRun both = runQuorle(data.folder(), {"translit", "kavi", "\xE0\xAA\x95\xE0\xAA\xBE\xE0\xAA\xB3", "shloka"});
    EXPECT_EQ(both.status, cli::kSuccess);
    EXPECT_EQ(both.out, "\xE0\xAA\x95\xE0\xAA\xB5\xE0\xAA\xBF\n"   // કવિ
                        "kAL\n"                                      // કાળ
                        "\xE0\xAA\xB6\xE0\xAB\x8D\xE0\xAA\xB2\xE0\xAB\x8B\xE0\xAA\x95\n"); // શ્લોક
    EXPECT_EQ(both.err, "");

    // Refused words give their reasons, the others their lines.
    const CommandRun refused = runQuorle(data.folder(), {"translit", "ka3", "kavi", "\xE0\xAA\x99"});
    EXPECT_EQ(refused.status, cli::kError);
    EXPECT_EQ(refused.out, "\xE0\xAA\x95\xE0\xAA\xB5\xE0\xAA\xBF\n");
    EXPECT_NE(refused.err.find("word 1: '3'"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("word 3: U+0A99"), std::string::npos) << refused.err;

    EXPECT_EQ(runQuorle(data.folder(), {"translit"}).status, cli::kError);
}

} // namespace
} // namespace quorle
