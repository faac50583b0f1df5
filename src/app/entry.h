#pragma once
// What both executables do first, and what they do without Qt: `quorle`
// (the front door, no Qt) runs --help, --version, -vv, -l and -a itself and
// hands everything else to `quorle-qt`, which runs the same steps first.
#include "cli/cli.h"
#include "startup/data_set.h"

#include <optional>
#include <string>

namespace quorle::app {

// The running executable's path (/proc/self/exe, else argv[0]).
std::string executablePath(const char* argv0);

// The options of argv, parsed once; a usage error is said on stderr and
// gives nothing (the caller ends with cli::kError).
std::optional<cli::Options> parseArguments(int argc, char** argv);

// Runs --help, --version, -vv, -l and -a, which need no Qt, and returns the
// exit status; nothing for a command, the language server or the windows.
std::optional<int> runWithoutQt(const cli::Options& options, const DataSet& dataSet);

} // namespace quorle::app
