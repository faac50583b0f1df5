#include "platform/utf8.h"

#include <unicode/utf8.h>

#include <cstdint>

namespace quorle {

std::u32string codePointsOf(std::string_view utf8, bool* wellFormed)
{
    std::u32string out;
    out.reserve(utf8.size());
    bool valid = true;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int32_t>(utf8.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        valid = valid && c >= 0;
        out.push_back(c < 0 ? U'\uFFFD' : static_cast<char32_t>(c));
    }
    if (wellFormed)
        *wellFormed = valid;
    return out;
}

std::string utf8Of(std::u32string_view codePoints)
{
    std::string out;
    out.reserve(codePoints.size() * 3);
    for (const char32_t c : codePoints) {
        std::uint8_t bytes[U8_MAX_LENGTH];
        std::int32_t length = 0;
        UBool failed = false;
        U8_APPEND(bytes, length, U8_MAX_LENGTH, static_cast<UChar32>(c), failed);
        if (failed)
            out += "\xEF\xBF\xBD";
        else
            out.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
    }
    return out;
}

std::vector<int> utf16Indices(std::string_view utf8)
{
    std::vector<int> index(utf8.size() + 1);
    int units = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        index[i] = units;
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if ((byte & 0xC0) != 0x80)
            units += byte >= 0xF0 ? 2 : 1; // four-byte characters take a surrogate pair
    }
    index.back() = units;
    return index;
}

} // namespace quorle
