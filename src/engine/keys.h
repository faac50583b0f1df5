#pragma once
// The lookup key now lives in the roman scheme's module; this header stays
// only until the dictionary and the builder include roman_scheme.h.
#include "engine/roman_scheme.h"

namespace quorle {
using scheme::hasUncertainSpelling;
using scheme::lookupKey;
} // namespace quorle
