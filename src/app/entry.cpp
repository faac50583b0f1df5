#include "app/entry.h"

#include "cli/cmd_spell.h"
#include "quorle_version.h"
#include "startup/startup.h"

#include <filesystem>
#include <iostream>

namespace quorle::app {

std::string executablePath(const char* argv0)
{
    std::error_code error;
    std::string path = std::filesystem::read_symlink("/proc/self/exe", error).string();
    return error ? std::string(argv0) : path;
}

std::optional<cli::Options> parseArguments(int argc, char** argv)
{
    try {
        return cli::parseOptions({argv + 1, argv + argc});
    } catch (const cli::UsageError& error) {
        std::cerr << "quorle: " << error.message << " (see --help)\n";
        return std::nullopt;
    }
}

std::optional<int> runWithoutQt(const cli::Options& options, const DataSet& dataSet)
{
    if (options.help) {
        cli::printUsage(std::cout);
        return cli::finishOutput(std::cout, std::cerr, cli::kSuccess);
    }
    if (options.version) {
        std::cout << "quorle " QUORLE_VERSION "\n";
        return cli::finishOutput(std::cout, std::cerr, cli::kSuccess);
    }
    if (options.ispellVersion) {
        std::cout << cli::ispellVersionLine(QUORLE_VERSION) << '\n';
        return cli::finishOutput(std::cout, std::cerr, cli::kSuccess);
    }
    if (options.spellMode != cli::SpellMode::None) {
        // Lines in blocks, not a character at a time through C's stdio; -a
        // flushes each answer itself.
        std::ios::sync_with_stdio(false);
        return cli::runSpell(options, dataSet, QUORLE_VERSION, std::cin, std::cout, std::cerr);
    }
    return std::nullopt;
}

} // namespace quorle::app
