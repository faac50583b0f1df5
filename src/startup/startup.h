#pragma once
// What the program does before its first window shows: the presence check of
// the page files, the introduction text and the tables kept for the run.
#include "engine/working_state.h"
#include "platform/text_files.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorle {

class TextFiles;
class Toolkit;

// Name of the first page file, in page-letter order, that cannot be opened.
std::optional<std::string> firstMissingPageFile(TextFiles& files, const std::string& folder);

// Reads the key table and sets keyCount (lines read less one).
void loadKeyTable(TextFiles& files, const std::string& path, WorkingState& state);
// Reads the word-format table and sets wordFormatCount.
void loadWordFormatTable(TextFiles& files, const std::string& path, WorkingState& state);

// The start-up sequence up to showing the main window: a missing page file
// is reported in a "Missing" message box and ends the program (status 2);
// then the tables are loaded. Returns the introduction (help section "A").
std::string runStartup(TextFiles& files, Toolkit& toolkit, const std::string& folder,
                       WorkingState& state);

// The folder that holds the data set: `dataDir` when given, else the
// executable's folder when it holds the data set, else ../share/quorle
// beside the executable.
std::string findProgramFolder(const std::optional<std::string>& dataDir,
                              const std::string& executablePath);

} // namespace quorle
