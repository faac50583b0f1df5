/*
 * Finds one lettered section of the help file by reading it line by line through SequentialFile.
 * readHelpSection is findHelpSection with an absent section turned into the empty text.
 */
#include "startup/help_text.h"

#include "platform/text_files.h"

namespace quorle {

std::string readHelpSection(TextFiles& files, const std::string& helpFilePath, char letter)
{
    return findHelpSection(files, helpFilePath, letter).value_or(std::string());
}

std::optional<std::string> findHelpSection(TextFiles& files, const std::string& helpFilePath,
                                           char letter)
{
    SequentialFile help(files, helpFilePath);
    help.readLine(); // the header line never belongs to a section

    std::string line;
    bool inSection = false;
    while (!help.atEnd()) {
        line = help.readLine();
        // The first line that starts with the letter opens the section. Only that first run
        // counts, because the loop below ends at the first line without the letter.
        if (!line.empty() && line.front() == letter) {
            inSection = true;
            break;
        }
    }
    // Kept apart because inSection is false again once the run has been read.
    const bool found = inSection;
    std::string text;
    while (inSection) {
        if (line.size() > 5)
            text.append(line, 5);
        // For example, the line "A-   Hello" adds "Hello" from column 6 and then CR LF, since
        // column 2 holds "-".
        if (line.size() > 1 && line[1] == '-')
            text += "\r\n";
        if (help.atEnd())
            break;
        line = help.readLine();
        inSection = !line.empty() && line.front() == letter;
    }
    if (!found)
        return std::nullopt;
    return text;
}

} // namespace quorle
