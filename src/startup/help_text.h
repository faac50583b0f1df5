#pragma once
// Help sections of the help text file: runs of lines marked with one letter.
#include <optional>
#include <string>
#include <string_view>

namespace quorle {

class TextFiles;

// The text of the first run of lines, from line 2 on, whose first character
// is `letter`: each line's text from column 6, with CR LF after lines marked
// "-" in column 2. An absent section gives the empty text; a section may run
// to the file's last line. A missing or empty file is a RunTimeError.
std::string readHelpSection(TextFiles& files, const std::string& helpFilePath, char letter);
// The same, or nothing when the file holds no section `letter`.
std::optional<std::string> findHelpSection(TextFiles& files, const std::string& helpFilePath,
                                           char letter);

} // namespace quorle
