#pragma once
// What the program does before its first window shows: the presence check of
// the page files, the introduction text and the tables kept for the run.
#include "startup/data_set.h"
#include "startup/glyph_map.h"
#include "startup/tables.h"

#include <optional>
#include <string>
#include <vector>

namespace quorle {

class TextFiles;
class Toolkit;

// Name of the first page file, in page-letter order, that cannot be opened.
std::optional<std::string> firstMissingPageFile(TextFiles& files, const DataSet& dataSet);

// What start-up hands to the engine and the main window.
struct StartupResult {
    std::string introduction; // help section "A"
    KeyTable keyTable;
    WordFormatTable wordFormatTable;
    FieldStartTable fieldStart = kFieldStart;
    // The data set's table of its 8-bit Gujarati, when it has one; without
    // it the bytes are shown as they are, for a font that draws them.
    std::optional<GlyphMap> glyphMap;
    // What the user should be told once about the data set, though the run
    // goes on (a byte table without entries); front-ends show them.
    std::vector<std::string> notices;
};

// The start-up sequence up to showing the main window: a missing page file
// is reported in a "Missing" message box and ends the program (status 2);
// then the introduction, the tables and the byte table (when present) are read.
StartupResult runStartup(TextFiles& files, Toolkit& toolkit, const DataSet& dataSet);

// The folder that holds the data set: `dataDir` when given, else the
// executable's folder when it holds the data set, else ../share/quorle
// beside the executable.
DataSet findDataSet(const std::optional<std::string>& dataDir, const std::string& executablePath);

} // namespace quorle
