#include "cli/cli.h"
#include "cli/cmd_tools.h"

#include <array>

namespace quorle::cli {

std::span<const Command> commands()
{
    static constexpr std::array kCommands = {
        Command{"check", "WORD...", "check each WORD as if typed into the word box and Enter pressed",
                checkCommand},
        Command{"help", "LETTER", "print the help section LETTER of the help text file", helpCommand},
        Command{"count", "", "print the line count report of the page files", countCommand},
        Command{"show", "ENTRY", "print the Gujarati forms of the page file ENTRY names, as Display shows them",
                showCommand},
        Command{"print", "ENTRY (--trace | --pdf FILE)",
                "print the page file ENTRY names: the printer operations, or a PDF file", printCommand},
    };
    return kCommands;
}

} // namespace quorle::cli
