#pragma once
// The word class of each stem, told by the listed words themselves: a stem
// whose case forms are listed is a noun, one whose tenses are listed a verb.
#include "core/lexicon.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quorle::builder {

// A class needs this many distinct listed forms: one alone is too often
// another word that happens to end so (navu^ "new" beside ne).
inline constexpr std::size_t kLeastFormsOfClass = 2;

// For each spelling, each class whose rules of `rules` (the marked ones; an
// unmarked rule tells nothing) make at least kLeastFormsOfClass other listed
// spellings of it: ghar is a noun when gharano and gharamA^ are listed,
// karavu^ a verb when kare and karashe are. Stems of no class are left out;
// sorted by spelling.
std::vector<StemClass> inferWordClasses(const std::vector<std::string>& spellings,
                                        const std::vector<EndingRule>& rules);

// wordclass.txt: "SPELLING TAB CLASSES" a line, CR LF, as parseWordClassLines reads it.
std::string wordClassFileText(const std::vector<StemClass>& classes);

} // namespace quorle::builder
