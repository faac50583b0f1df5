#pragma once
// Code page 1252, the 8-bit encoding of the data set's text. The five codes
// that the code page leaves undefined map to the C1 controls of the same
// value, so every byte survives a round trip through Unicode.
#include <optional>
#include <string>
#include <string_view>

namespace quorle::cp1252 {

char32_t toUnicode(unsigned char byte);
// The byte for a code point, or nothing when the code page lacks it.
std::optional<unsigned char> fromUnicode(char32_t codePoint);

std::string toUtf8(std::string_view bytes);
// Nothing when the text is not strict UTF-8 (overlong forms, surrogates,
// stray or truncated bytes are refused) or holds a character outside the
// code page.
std::optional<std::string> fromUtf8(std::string_view utf8);

// Why fromUtf8 refuses the text, naming the offset (from 0) of the first
// byte it cannot take: "invalid UTF-8 at byte 3", "U+0A95 at byte 0 is not
// in code page 1252". Empty when fromUtf8 accepts it.
std::string fromUtf8Problem(std::string_view utf8);

} // namespace quorle::cp1252
