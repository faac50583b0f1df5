#pragma once
// UTF-8 text as code points and back.
#include <string>
#include <string_view>

namespace quorle {

// The code points of `utf8`; each ill-formed sequence becomes U+FFFD, and
// `wellFormed`, when given, tells whether there was none.
std::u32string codePointsOf(std::string_view utf8, bool* wellFormed = nullptr);
std::string utf8Of(std::u32string_view codePoints);

} // namespace quorle
