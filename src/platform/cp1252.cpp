#include "platform/cp1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

#include <unicode/utf8.h>

namespace quorle::cp1252 {
namespace {

// Code points of the bytes 0x80 to 0x9F.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

char32_t toUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return kHighControls[byte - 0x80];
    return byte;
}

std::optional<unsigned char> fromUnicode(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint < 0x100))
        return static_cast<unsigned char>(codePoint);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == codePoint)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

std::string toUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (char byte : bytes)
        appendUtf8(out, toUnicode(static_cast<unsigned char>(byte)));
    return out;
}

namespace {

struct Decoded {
    std::string bytes;
    std::size_t badOffset = 0;
    char32_t outsideCodePage = 0; // the code point when that was the fault
    bool ok = true;
};

// ICU's strict decoder: a negative code point marks an ill-formed sequence.
Decoded decodeUtf8(std::string_view utf8)
{
    Decoded result;
    result.bytes.reserve(utf8.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
    // ICU counts in int32_t; text beyond that is refused where the count ends.
    const auto length = static_cast<int32_t>(std::min<std::size_t>(utf8.size(), INT32_MAX));
    for (int32_t i = 0; i < length;) {
        const int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        std::optional<unsigned char> byte;
        if (c >= 0)
            byte = fromUnicode(static_cast<char32_t>(c));
        if (!byte) {
            result.ok = false;
            result.badOffset = static_cast<std::size_t>(start);
            result.outsideCodePage = c >= 0 ? static_cast<char32_t>(c) : 0;
            return result;
        }
        result.bytes += static_cast<char>(*byte);
    }
    if (static_cast<std::size_t>(length) < utf8.size()) {
        result.ok = false;
        result.badOffset = static_cast<std::size_t>(length);
    }
    return result;
}

} // namespace

std::optional<std::string> fromUtf8(std::string_view utf8)
{
    Decoded decoded = decodeUtf8(utf8);
    if (!decoded.ok)
        return std::nullopt;
    return std::move(decoded.bytes);
}

std::string fromUtf8Problem(std::string_view utf8)
{
    const Decoded decoded = decodeUtf8(utf8);
    if (decoded.ok)
        return {};
    const std::string at = " at byte " + std::to_string(decoded.badOffset);
    if (decoded.outsideCodePage == 0)
        return "invalid UTF-8" + at;
    char codePoint[16];
    std::snprintf(codePoint, sizeof codePoint, "U+%04X", static_cast<unsigned>(decoded.outsideCodePage));
    return codePoint + at + " is not in code page 1252";
}

} // namespace quorle::cp1252
