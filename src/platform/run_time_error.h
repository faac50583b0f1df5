#pragma once
// Faults of the data set that the program cannot go on from: a data file that
// cannot be opened, a read past the end of a file, a table position out of
// bounds. Front-ends report them (message box or stderr) and end the program.
#include <stdexcept>
#include <string>

namespace quorle {

class RunTimeError : public std::runtime_error {
public:
    RunTimeError(const std::string& error, const std::string& file)
        : std::runtime_error(file.empty() ? error : error + ": " + file),
          error_(error), file_(file) {}
    const std::string& error() const { return error_; }
    const std::string& file() const { return file_; }

private:
    std::string error_;
    std::string file_;
};

// Thrown by Toolkit::end(): unwinds the running operation so that the
// front-end can close its windows and stop with this status.
struct ProgramEnd {
    int status = 0;
};

} // namespace quorle
