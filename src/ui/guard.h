#pragma once
// Event handlers run through guarded(): a run-time error of the data set is
// reported in a message box that names the error and the file, then the
// program ends; Toolkit::end() closes every window and ends the event loop.
#include <functional>

namespace quorle {
class RunTimeError;
}

namespace quorle::ui {

// Exit status after a reported run-time error.
inline constexpr int kRunTimeErrorStatus = 2;

// The message box of a run-time error: the error and the file, titled "Quorle".
void reportRunTimeError(const RunTimeError& error);

// Returns false when the handler ended the program.
bool guarded(const std::function<void()>& handler);

} // namespace quorle::ui
