#pragma once
#include "startup/data_set.h"

#include <string>

namespace quorle::ui {

// Why no window can be opened here (no display named, or none answering),
// or the empty text when one can. Qt itself would abort the program.
std::string displayProblem();

// Runs start-up with message boxes, shows the main window and runs the event
// loop until the program ends. Returns the exit status.
int runWindows(int& argc, char** argv, const DataSet& dataSet);

} // namespace quorle::ui
