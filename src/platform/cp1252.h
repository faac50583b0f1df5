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
// Nothing when the text is not valid UTF-8 or holds a character outside the
// code page.
std::optional<std::string> fromUtf8(std::string_view utf8);

} // namespace quorle::cp1252
