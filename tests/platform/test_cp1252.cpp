#include "platform/cp1252.h"

#include <gtest/gtest.h>

namespace quorle {
namespace {

TEST(Cp1252FromUtf8, RefusesEveryIllFormedSequenceNamingItsOffset)
{
    const struct {
        std::string utf8;
        std::string problem;
    } cases[] = {
        {"\xC0\x80", "invalid UTF-8 at byte 0"},             // overlong NUL
        {"ab\xC1\x81", "invalid UTF-8 at byte 2"},           // overlong "A"
        {"\xE0\x80\x80", "invalid UTF-8 at byte 0"},         // overlong 3 bytes
        {"\xE0\x81\x81", "invalid UTF-8 at byte 0"},         // overlong 3 bytes
        {"x\xF0\x80\x80\x80", "invalid UTF-8 at byte 1"},    // overlong 4 bytes
        {"\xED\xA0\x80", "invalid UTF-8 at byte 0"},         // surrogate D800
        {"\xED\xBF\xBF", "invalid UTF-8 at byte 0"},         // surrogate DFFF
        {"\xF4\x90\x80\x80", "invalid UTF-8 at byte 0"},     // beyond U+10FFFF
        {"abc\x80", "invalid UTF-8 at byte 3"},              // stray continuation
        {"\xFF", "invalid UTF-8 at byte 0"},                 // never in UTF-8
        {"ok\xC3", "invalid UTF-8 at byte 2"},               // truncated at the end
        {"\xE2\x82z", "invalid UTF-8 at byte 0"},            // truncated before ASCII
        {"\xE0\xAA\x95", "U+0A95 at byte 0 is not in code page 1252"},
        {"a\xF0\x9F\x98\x80", "U+1F600 at byte 1 is not in code page 1252"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp1252::fromUtf8(c.utf8), std::nullopt) << c.problem;
        EXPECT_EQ(cp1252::fromUtf8Problem(c.utf8), c.problem);
    }
}

TEST(Cp1252FromUtf8, EveryByteSurvivesTheRoundTrip)
{
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(cp1252::fromUtf8(cp1252::toUtf8(all)), all);
    EXPECT_EQ(cp1252::fromUtf8Problem(cp1252::toUtf8(all)), "");
    EXPECT_EQ(cp1252::fromUtf8("\xE2\x82\xAC"), "\x80"); // the euro sign
    EXPECT_EQ(cp1252::fromUtf8(""), "");
}

} // namespace
} // namespace quorle
