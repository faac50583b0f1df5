// quorle-qt, the program `quorle` hands over to for what needs Qt: without a
// command the windows open; a command runs headless (its PDF printout through
// Qt); `lsp` runs the language server. Run on its own, it does all that
// `quorle` does.
#include "app/entry.h"
#include "cli/cli.h"
#include "cli/cmd_tools.h"
#include "lsp/run_server.h"
#include "platform/qt/printer_choice.h"
#include "startup/startup.h"
#include "ui/run_windows.h"

#include <iostream>
#include <sys/prctl.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    using namespace quorle;
    // The process keeps the name people and scripts know it by (ps, pgrep).
    ::prctl(PR_SET_NAME, "quorle");
    const std::optional<cli::Options> parsed = app::parseArguments(argc, argv);
    if (!parsed)
        return cli::kError;
    const cli::Options& options = *parsed;
    // `quorle` names the data set it found with --data-dir.
    const DataSet dataSet = findDataSet(options.dataDir, app::executablePath(argv[0]));
    if (const std::optional<int> status = app::runWithoutQt(options, dataSet))
        return *status;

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
