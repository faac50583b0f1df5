#pragma once
// The command line of the dictionary builder.
#include "builder/dictionary_builder.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace quorle::builder {

// Words read, records written, skipped by reason and lines per page, one
// tab-separated line each.
void printCounts(std::ostream& out, const BuildCounts& counts);

// The command `quorle-build-dictionary [--force] [--curated FILE]
// [--tables DIR] [--output DIR] [--hunspell DIR] [--supplement LIST]...
// LIST...`: 0 on success, 2 on any error.
int runBuildDictionary(const std::vector<std::string>& arguments, const std::string& defaultTables,
                       const std::string& defaultCurated, std::ostream& out, std::ostream& err);

} // namespace quorle::builder
