#pragma once
// Fonts by the face names the windows and the printout use. A face the
// system lacks is served by a metric-compatible or similar one.
#include <QFont>
#include <string_view>

namespace quorle {

QFont fontByFace(std::string_view face, double points, bool bold = false);

} // namespace quorle
