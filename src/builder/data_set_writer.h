#pragma once
// Writes the records and the tables as a data set: into a new folder beside
// the output folder, renamed into place, so that no reader ever sees a
// half-written data set and no file of the user's is ever removed.
#include "builder/build_error.h"
#include "builder/dictionary_builder.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorle::builder {

// Readers count a page file's lines in 16-bit integers.
inline constexpr std::size_t kMaxPageLines = 32767;

// The whole page file: header line, then one 66-column record a line, CR LF.
std::string pageFileText(const std::vector<Record>& records);

// Writes the page files, candra.txt and wordclass.txt, copies key.txt,
// wordformat.txt, longtext.txt, gopika.map and endings.txt from `tablesDir`,
// writes `wordSources` as word_sources.txt when given and the compiled index
// of the words (dictionary.idx), into a new folder beside
// `outputDir`, then renames it into place; a symbolic link `outputDir` stays,
// and its target is written. A folder that holds a data set is replaced only
// with `force`; one that holds any other file never is (the error names
// them). Fills pageLines.
void writeDataSet(const Dictionary& dictionary, const std::string& tablesDir, const std::string& outputDir,
                  bool force, BuildCounts& counts, std::string_view wordSources = {});

} // namespace quorle::builder
