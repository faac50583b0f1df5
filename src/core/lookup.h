#pragma once
// Dictionary records and their part-of-speech labels. Labels are 8-bit text
// for a Gujarati font that draws these bytes as Gujarati letters.
#include <string>
#include <string_view>

namespace quorle {

// The label of a six-character part-of-speech code; positions 1 to 5 count.
std::string composeLabel(std::string_view code);

} // namespace quorle
