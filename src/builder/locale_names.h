#pragma once
// Gujarati names that ICU's locale data (CLDR) holds: of languages,
// countries and regions, scripts, currencies, months and weekdays. Word lists
// rarely hold proper names; these give a dictionary the common ones.
#include <string>
#include <vector>

namespace quorle::builder {

// The Gujarati words of those names, each once, sorted; names ICU has only
// in Latin letters (no Gujarati translation) give none.
std::vector<std::string> gujaratiLocaleNames();

} // namespace quorle::builder
