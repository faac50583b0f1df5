#include "cli/cli.h"
#include "support/fixture_data_set.h"
#include "support/run_command.h"

#include <gtest/gtest.h>


namespace quorle {
namespace {

using testing::CommandRun;
using testing::FixtureDataSet;
using testing::runQuorle;

TEST(CheckCommand, PrintsWordKeyStatusAndRows)
{
    FixtureDataSet data;
    const CommandRun found = runQuorle(data.folder(), {"check", " kAl "});
    EXPECT_EQ(found.status, cli::kSuccess);
    EXPECT_EQ(found.out, "word\tkAl\nkey\tkAl\nstatus\tExact spelling\n"
                         "row\tkAl\tkal\t-r\xC2\xA2.rJ.-\n"
                         "row\tkAl\tkal\tltb.vw.-\n"
                         "row\tkAL\tkaL\tltb.M\xC2\xBAte.-\n");
    EXPECT_EQ(found.err, "");

    const CommandRun mixed = runQuorle(data.folder(), {"check", "kavi", "kuvi", "   ", "kamaL"});
    EXPECT_EQ(mixed.status, cli::kNotFound);
    EXPECT_EQ(mixed.out, "word\tkavi\nkey\tkavI\nstatus\tExact spelling\nrow\tkavi\tkvr\tltb.vw.-\n"
                         "word\tkuvi\nkey\tkuvI\nstatus\tDefault spelling\nrow\tkuvI\t\t\n"
                         "word\t\nkey\t\nstatus\t\n"
                         "word\tkamaL\nkey\tkamaL\nstatus\tFine as it is\nrow\tkamaL\t\t\n");
}

TEST(CheckCommand, RawModePassesBytesAndUtf8IsConverted)
{
    FixtureDataSet data;
    const CommandRun raw = runQuorle(data.folder(), {"--raw", "check", "kAL"});
    EXPECT_EQ(raw.out, "word\tkAL\nkey\tkAL\nstatus\tFine as it is\nrow\tkAL\t\t\n");
    const CommandRun rawLabel = runQuorle(data.folder(), {"--raw", "check", "kAl"});
    EXPECT_NE(rawLabel.out.find("-r\xA2.rJ.-\n"), std::string::npos);

    const CommandRun converted = runQuorle(data.folder(), {"check", "k\xC3\xA9"}); // U+00E9
    EXPECT_EQ(converted.out.substr(0, 9), "word\tk\xC3\xA9\n");
    const CommandRun rawHigh = runQuorle(data.folder(), {"--raw", "check", "k\xE9"});
    EXPECT_EQ(rawHigh.out.substr(0, 8), "word\tk\xE9\n");

    const CommandRun outside = runQuorle(data.folder(), {"check", "\xE0\xA4\x95"}); // Devanagari KA
    EXPECT_EQ(outside.status, cli::kError);
    EXPECT_NE(outside.err.find("code page 1252"), std::string::npos);
}

TEST(CheckCommand, ErrorsGiveStatusTwo)
{
    FixtureDataSet data;
    data.remove("pgk.txt");
    data.remove("pgn.txt");
    const CommandRun missing = runQuorle(data.folder(), {"check", "kavi"});
    EXPECT_EQ(missing.status, cli::kError);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "Missing: pgk.txt\n");

    FixtureDataSet noKeys;
    noKeys.remove("key.txt");
    const CommandRun fault = runQuorle(noKeys.folder(), {"check", "kavi"});
    EXPECT_EQ(fault.status, cli::kError);
    EXPECT_NE(fault.err.find("key.txt"), std::string::npos);

    EXPECT_EQ(runQuorle(data.folder(), {"nosuchcommand"}).status, cli::kError);
    FixtureDataSet complete;
    EXPECT_EQ(runQuorle(complete.folder(), {"check"}).status, cli::kError);
    EXPECT_THROW(cli::parseOptions({"--data-dir"}), cli::UsageError);
    EXPECT_THROW(cli::parseOptions({"--bogus"}), cli::UsageError);
}

TEST(CheckCommand, AnyArgumentBytesAreHandled)
{
    FixtureDataSet data;
    std::string printable;
    for (int c = 0x20; c < 256; ++c) {
        if (c != 0x7F && c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D)
            printable += static_cast<char>(c);
    }
    for (const std::string& word : {printable, std::string(1 << 20, 'a'), std::string("\xFF")}) {
        const CommandRun raw = runQuorle(data.folder(), {"--raw", "check", word});
        EXPECT_EQ(raw.status, cli::kNotFound);
        EXPECT_EQ(raw.err, "");
        const CommandRun utf8 = runQuorle(data.folder(), {"check", word});
        EXPECT_TRUE(utf8.status == cli::kNotFound || utf8.status == cli::kError);
    }
}

TEST(CheckCommand, ControlCharactersAreRefusedSoNoOutputLineIsForged)
{
    FixtureDataSet data;
    for (const std::string& word : {std::string("zzz\nstatus\tExact spelling"), std::string("a\tb"),
                                    std::string("\x01"), std::string("a\x7F"), std::string("\x81")}) {
        for (const char* mode : {"--raw", "--"}) {
            // Without --raw the argument is UTF-8: U+0081 is the same control.
            const std::string argument = word == "\x81" && mode[2] == '\0' ? "\xC2\x81" : word;
            const CommandRun run = runQuorle(data.folder(), {mode, "check", argument});
            EXPECT_EQ(run.status, cli::kError) << mode;
            EXPECT_EQ(run.out, "") << mode;
            EXPECT_NE(run.err.find("control character"), std::string::npos) << mode << run.err;
        }
    }
}

} // namespace
} // namespace quorle
