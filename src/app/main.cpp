// The program's entry, `quorle`, linked without Qt: --help, --version, -vv,
// -l and -a run here, so that a spell-checking pipe loads no Qt library.
// The windows, the commands (the PDF printout needs Qt) and the language
// server (Qt's JSON) are handed over to quorle-qt, executed in this process
// with the same arguments, so that the process, its standard streams and its
// exit status stay the program's.
#include "app/entry.h"
#include "startup/startup.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Beside this program in the build folder; where it is installed otherwise
// (QUORLE_QT_PROGRAM: its path from the installed quorle's folder).
fs::path qtProgram(const std::string& executable)
{
    const fs::path installed(QUORLE_QT_PROGRAM);
    const fs::path folder = fs::path(executable).parent_path();
    std::error_code error;
    if (fs::exists(folder / installed.filename(), error))
        return folder / installed.filename();
    return (folder / installed).lexically_normal();
}

// Executes the program with Qt on the same arguments, preceded by the data
// set found here: it lies elsewhere than this program, and must read the same
// data set. Returns only when it could not be started.
int handOver(int argc, char** argv, const quorle::DataSet& dataSet, const std::string& executable)
{
    const std::string program = qtProgram(executable).string();
    std::string name = argc > 0 ? argv[0] : "quorle";
    std::string option = "--data-dir";
    std::string folder = dataSet.folder();
    std::vector<char*> arguments{name.data(), option.data(), folder.data()};
    arguments.insert(arguments.end(), argv + std::min(argc, 1), argv + argc);
    arguments.push_back(nullptr);
    ::execv(program.c_str(), arguments.data());
    const int error = errno;
    std::cerr << "quorle: cannot start " << program
              << ", which opens the windows and runs the commands: " << std::strerror(error) << '\n';
    return quorle::cli::kError;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace quorle;
    const std::optional<cli::Options> options = app::parseArguments(argc, argv);
    if (!options)
        return cli::kError;
    const std::string executable = app::executablePath(argv[0]);
    const DataSet dataSet = findDataSet(options->dataDir, executable);
    if (const std::optional<int> status = app::runWithoutQt(*options, dataSet))
        return *status;
    return handOver(argc, argv, dataSet, executable);
}
