#pragma once
// UTF-8 text as code points and back.
#include <string>
#include <string_view>
#include <vector>

namespace quorle {

// The code points of `utf8`; each ill-formed sequence becomes U+FFFD, and
// `wellFormed`, when given, tells whether there was none.
std::u32string codePointsOf(std::string_view utf8, bool* wellFormed = nullptr);
std::string utf8Of(std::u32string_view codePoints);

// For well-formed UTF-8 (as QString::toUtf8 gives): the UTF-16 index of
// every byte offset that begins a character, and of the end, where editors
// and Qt count places in a line (a character beyond the BMP takes two).
std::vector<int> utf16Indices(std::string_view utf8);

} // namespace quorle
