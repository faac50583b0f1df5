#include "cli/cli.h"
#include "cli/cmd_tools.h"
#include "cli/cmd_order.h"

#include <array>

namespace quorle::cli {

std::span<const Command> commands()
{
    static constexpr std::array kCommands = {
        Command{"check", "WORD...", "check each WORD as if typed into the word box and Enter pressed",
                checkCommand},
        Command{"translit", "WORD...",
                "write each roman WORD in Gujarati script and each Gujarati WORD in the roman "
                "spelling scheme",
                translitCommand},
        Command{"help", "LETTER", "print the help section LETTER of the help text file", helpCommand},
        Command{"count", "", "print the line count report of the page files", countCommand},
        Command{"show", "ENTRY", "print the Gujarati forms of the page file ENTRY names, as Display shows them",
                showCommand},
        Command{"print", "ENTRY (--trace | --pdf FILE)",
                "print the page file ENTRY names: the printer operations, or a PDF file", printCommand},
        Command{"sort", "ANSWER",
                "run the page sorter with ANSWER typed into its input box (a-1: keys of page a; "
                "a-2: spellings) and print the sorted list",
                sortCommand},
        Command{"skeleton", "WORD",
                "print the consonant skeleton of WORD and the spellings whose keys share it",
                skeletonCommand},
    };
    return kCommands;
}

} // namespace quorle::cli
