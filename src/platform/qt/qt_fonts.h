#pragma once
// Fonts by the face names the windows and the printout use. A face the
// system lacks is served by a metric-compatible or similar one.
#include <QFont>
#include <QString>
#include <string_view>

namespace quorle {

// The face that draws Unicode Gujarati: the data set's 8-bit Gujarati once
// decoded through its byte table, and the word box's live preview.
inline constexpr std::string_view kUnicodeGujaratiFace = "Lohit Gujarati";

QFont fontByFace(std::string_view face, double points, bool bold = false);

// Empty when an installed font draws Gujarati; else a sentence saying that
// none does and which package brings one. Without such a font the Gujarati
// columns and the preview are drawn as boxes.
QString missingGujaratiFontMessage();

} // namespace quorle
