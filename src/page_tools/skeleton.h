#pragma once
// The consonant-skeleton search of the maintainers: the spellings of every
// record whose key has a typed word's consonant skeleton (roman_scheme.h).
#include "startup/data_set.h"

#include <optional>
#include <string_view>
#include <string>
#include <vector>

namespace quorle {

class TextFiles;

struct SkeletonMatches {
    std::string skeleton; // of the typed word
    // The page file that the skeleton's first character would name, when
    // there is none such: nothing was searched.
    std::optional<std::string> missingPageFile;
    // The spelling field (columns 21-40, trailing blanks kept) of every
    // record whose key field has the skeleton, in file order; the header
    // line is never one.
    std::vector<std::string> spellings;
};

SkeletonMatches findSkeletonMatches(TextFiles& files, const DataSet& dataSet,
                                    std::string_view word);

} // namespace quorle
