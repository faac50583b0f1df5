// The program's entry: a command runs headless; without one the windows open.
#include "cli/cli.h"
#include "cli/cmd_spell.h"
#include "cli/cmd_tools.h"
#include "lsp/run_server.h"
#include "platform/qt/printer_choice.h"
#include "quorle_version.h"
#include "startup/startup.h"
#include "ui/run_windows.h"

#include <filesystem>
#include <iostream>
#include <unistd.h>

int main(int argc, char** argv)
{
    using namespace quorle;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    cli::Options options;
    try {
        options = cli::parseOptions(arguments);
    } catch (const cli::UsageError& error) {
        std::cerr << "quorle: " << error.message << " (see --help)\n";
        return cli::kError;
    }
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

    std::error_code error;
    std::string executable = std::filesystem::read_symlink("/proc/self/exe", error).string();
    if (error)
        executable = argv[0];
    const DataSet dataSet = findDataSet(options.dataDir, executable);

    if (options.spellMode != cli::SpellMode::None) {
        // Lines in blocks, not a character at a time through C's stdio; -a
        // flushes each answer itself.
        std::ios::sync_with_stdio(false);
        return cli::runSpell(options, dataSet, QUORLE_VERSION, std::cin, std::cout, std::cerr);
    }
    if (!options.command.empty() && options.command.front() == "lsp")
        return lsp::runServer({options.command.begin() + 1, options.command.end()}, dataSet, options.personalWords,
                              STDIN_FILENO, STDOUT_FILENO, std::cerr);
    if (!options.command.empty()) {
        cli::setPdfPrinterFactory(&makePdfPrinter);
        return cli::runCommand(options, dataSet, std::cout, std::cerr);
    }
    if (const std::string problem = ui::displayProblem(); !problem.empty()) {
        std::cerr << "quorle: " << problem
                  << "; open the window on a virtual display with \"xvfb-run -a quorle\", "
                     "or use a command, which needs no display (see --help)\n";
        return cli::kError;
    }
    return ui::runWindows(argc, argv, dataSet);
}
