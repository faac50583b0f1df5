#pragma once
// Writes the compiled index of a data set's dictionary (core/dictionary_index.h)
// beside its page files.
#include <string>

namespace quorle::builder {

// Reads the page files of the data set in `folder` and writes its index
// there, whole or not at all; after the page files, so it records them as
// they are. Throws RunTimeError when a file cannot be read or written.
void writeDictionaryIndex(const std::string& folder);

} // namespace quorle::builder
