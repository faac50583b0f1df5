#pragma once
#include <string>

namespace quorle::ui {

// Runs start-up with message boxes, shows the main window and runs the event
// loop until the program ends. Returns the exit status.
int runWindows(int& argc, char** argv, const std::string& programFolder);

} // namespace quorle::ui
