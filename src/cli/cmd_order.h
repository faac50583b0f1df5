#pragma once
// Maintenance commands over the page files: the sorter and the skeleton search.
#include "cli/cli.h"

namespace quorle::cli {

// sort ANSWER: the answer the sorter's window asks for, given as a value;
// prints the sorted list and the word box's final text.
int sortCommand(Context& context, const std::vector<std::string>& args);
// skeleton WORD: the word typed into the search window; prints its skeleton
// and the spelling of every record whose key has the same skeleton.
int skeletonCommand(Context& context, const std::vector<std::string>& args);

} // namespace quorle::cli
