#pragma once
// Runs the command line in-process on a data folder, capturing its output.
#include "cli/cli.h"

#include <sstream>
#include <string>
#include <vector>

namespace quorle::testing {

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

inline CommandRun runQuorle(const std::string& folder, std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), {"--data-dir", folder});
    std::ostringstream out, err;
    const cli::Options options = cli::parseOptions(arguments);
    const int status = cli::runCommand(options, DataSet(*options.dataDir), out, err);
    return {status, out.str(), err.str()};
}

} // namespace quorle::testing
