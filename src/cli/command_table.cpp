#include "cli/cli.h"

#include <array>

namespace quorle::cli {

std::span<const Command> commands()
{
    static constexpr std::array kCommands = {
        Command{"check", "WORD...", "check each WORD as if typed into the word box and Enter pressed",
                checkCommand},
    };
    return kCommands;
}

} // namespace quorle::cli
