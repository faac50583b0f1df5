/*
 * Leaves text as it is: parse and load ignore their input, decode copies the bytes, and encode
 * gives nothing.
 */
#include "engine/glyph_map.h"

namespace quorle {

GlyphMap GlyphMap::parse(const std::vector<std::string>&, const std::string&) { return {}; }
GlyphMap GlyphMap::load(TextFiles&, const std::string&) { return {}; }
std::string GlyphMap::decode(std::string_view bytes) const { return std::string(bytes); }
std::optional<std::string> GlyphMap::encode(std::string_view) const { return std::nullopt; }

} // namespace quorle
