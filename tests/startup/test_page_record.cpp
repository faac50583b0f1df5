#include "startup/page_record.h"

#include "platform/run_time_error.h"
#include "platform/text_files.h"
#include "support/fixture_data_set.h"

#include <gtest/gtest.h>

namespace quorle {
namespace {

using testing::FixtureDataSet;

TEST(PageRecord, WrittenRecordReadsBackFieldByField)
{
    std::string text;
    appendRecordLine(text, "kavI", "kavi", "kvte", "m-----");
    ASSERT_EQ(text.size(), 68u);
    EXPECT_EQ(text.substr(66), "\r\n");
    const PageRecord record = cutRecord(std::string_view(text).substr(0, 66));
    EXPECT_EQ(record.key, "kavI" + std::string(16, ' '));
    EXPECT_EQ(record.spelling, "kavi" + std::string(16, ' '));
    EXPECT_EQ(record.gujarati, "kvte" + std::string(16, ' '));
    EXPECT_EQ(record.code, "m-----");

    // The writer pads, so a field of full width meets the next one directly.
    std::string full;
    appendRecordLine(full, std::string(20, 'k'), "", "\xA2", "");
    EXPECT_EQ(cutRecord(full).key, std::string(20, 'k'));
    EXPECT_EQ(cutRecord(full).gujarati, "\xA2" + std::string(19, ' '));
}

TEST(PageRecord, ShortLinesGiveShortOrEmptyFields)
{
    const std::string blanks(20, ' ');
    const std::string dots(20, '.');
    struct Case {
        std::string line, key, spelling, gujarati, code;
    } cases[] = {
        {"", "", "", "", ""},
        {"kavI", "kavI", "", "", ""},
        {std::string(20, 'k') + "kav", std::string(20, 'k'), "kav", "", ""},
        {std::string(60, ' ') + "m-", blanks, blanks, blanks, "m-"},
        {std::string(60, '.') + "m-----extra", dots, dots, dots, "m-----"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(recordKey(c.line), c.key) << c.line;
        const PageRecord record = cutRecord(c.line);
        EXPECT_EQ(record.key, c.key) << c.line;
        EXPECT_EQ(record.spelling, c.spelling) << c.line;
        EXPECT_EQ(record.gujarati, c.gujarati) << c.line;
        EXPECT_EQ(record.code, c.code) << c.line;
    }
}

TEST(PageRecord, FieldsThatDoNotFit)
{
    EXPECT_TRUE(fitsRecordField(std::string(20, 'a')));
    EXPECT_FALSE(fitsRecordField(std::string(21, 'a')));
    EXPECT_FALSE(fitsRecordField("ka\rvi"));
    EXPECT_FALSE(fitsRecordField("ka\nvi"));
    EXPECT_TRUE(fitsRecordField("m-----", kRecordCodeWidth));
    EXPECT_FALSE(fitsRecordField("m------", kRecordCodeWidth));
}

TEST(PageReader, ReadsEveryLineAfterTheHeaderAsWritten)
{
    FixtureDataSet data;
    std::string page;
    appendHeaderLine(page);
    appendRecordLine(page, "kavI", "kavi", "", "m-----");
    page += "kAl\n";               // a bare LF ends a line too
    page += "kuv \r\r\n";          // only the CR before the LF is taken off
    page += std::string(70000, 'k') + "\r\n"; // longer than a read block
    page += "last";                // no line end
    data.writeBytes("pgk.txt", page);

    DiskTextFiles files;
    PageReader reader(files, data.path("pgk.txt"));
    reader.skipHeader();
    PageRecord record;
    ASSERT_TRUE(reader.nextRecord(record));
    EXPECT_EQ(record.key, "kavI" + std::string(16, ' '));
    EXPECT_EQ(record.code, "m-----");
    std::string_view line;
    std::vector<std::string> rest;
    while (reader.nextLine(line))
        rest.emplace_back(line);
    EXPECT_EQ(rest, (std::vector<std::string>{"kAl", "kuv \r", std::string(70000, 'k'), "last"}));
    EXPECT_FALSE(reader.nextLine(line));
}

TEST(PageReader, EmptyFileHasNoHeaderAndFileIsClosedWithTheReader)
{
    FixtureDataSet data;
    data.writeBytes("pgk.txt", "");
    DiskTextFiles files;
    {
        PageReader reader(files, data.path("pgk.txt"));
        EXPECT_EQ(files.freeFile(), 2);
        EXPECT_THROW(reader.skipHeader(), RunTimeError);
    }
    EXPECT_EQ(files.freeFile(), 1);
    EXPECT_THROW(PageReader(files, data.path("pgx.txt")), RunTimeError);
}

} // namespace
} // namespace quorle
