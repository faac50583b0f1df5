#include "engine/transliteration.h"

namespace quorle::translit {

Result toGujarati(std::string_view) { return {{}, "not implemented yet"}; }
Result toRoman(std::string_view) { return {{}, "not implemented yet"}; }
bool holdsGujarati(std::string_view) { return false; }

} // namespace quorle::translit
