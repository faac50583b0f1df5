#pragma once
// `quorle lsp`: the language server on standard input and output.
#include "startup/data_set.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace quorle::lsp {

// Serves until the client's exit notification or the end of the input.
// `arguments` follow "lsp" (only --stdio, which editors pass, is known);
// `personalWords` is the list of -p, else the default list of -a and the
// text window. Status: as the protocol says for exit (0 after shutdown,
// else 1); 2 for bad arguments or a dictionary that cannot be read.
int runServer(const std::vector<std::string>& arguments, const DataSet& dataSet,
              const std::optional<std::string>& personalWords, int input, int output, std::ostream& err);

} // namespace quorle::lsp
