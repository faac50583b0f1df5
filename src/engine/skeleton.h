#pragma once
// The consonant-skeleton search (the skeleton itself is roman_scheme.h's).
#include "engine/working_state.h"

#include <string>

namespace quorle {

class ListBox;
class TextBox;
class TextFiles;
class Toolkit;

// Trims the blanks at both ends of `k` (in place) and returns its skeleton.
// Each character examined after the first is left in firstOne.
std::string makeKey101(WorkingState& state, std::string& k);

// Enter in the search window: shows the skeleton of `word` in Text2 and lists
// in List1 the spelling field (columns 21-40, trailing blanks kept) of every
// record whose key field (columns 1-20) has the same skeleton, in file
// order. A skeleton whose first character names no page file is reported in
// a "Missing" box naming the file, List1 untouched; then the result is false.
bool searchSkeleton(WorkingState& state, TextFiles& files, Toolkit& toolkit,
                    const DataSet& dataSet, const std::string& word, ListBox& List1,
                    TextBox& Text2);

} // namespace quorle
