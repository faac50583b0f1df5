// An empty program linked like quorle-qt, which runs the commands that
// quorle hands over: the window and command-line layers, and through them
// the same shared libraries (Qt, ICU and the rest), are loaded when it
// starts; main returns at once. The baseline of the whole-process
// benchmarks: what starting any such process costs.
#include "cli/cli.h"
#include "ui/run_windows.h"

// Holding the entry points' addresses keeps their objects, and so the shared
// libraries they need, in the executable.
int (*volatile keptWindows)(int&, char**, const quorle::DataSet&) = &quorle::ui::runWindows;
decltype(&quorle::cli::runCommand) volatile keptCommand = &quorle::cli::runCommand;

int main()
{
    return 0;
}
