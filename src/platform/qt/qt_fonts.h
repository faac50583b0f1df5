#pragma once
// Fonts by the face names the windows and the printout use. A face the
// system lacks is served by a metric-compatible or similar one.
#include <QFont>
#include <string_view>

namespace quorle {

// The face that draws Unicode Gujarati: the data set's 8-bit Gujarati once
// decoded through its byte table, and the word box's live preview.
inline constexpr std::string_view kUnicodeGujaratiFace = "Lohit Gujarati";

QFont fontByFace(std::string_view face, double points, bool bold = false);

} // namespace quorle
