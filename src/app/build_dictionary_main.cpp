// quorle-build-dictionary: writes a full data set from Unicode Gujarati word
// lists and the curated list of spellings with part-of-speech codes.
#include "builder/build_command.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // The defaults name the source tree's starter tables and curated list, so
    // that a build folder can run the builder without further arguments.
    return quorle::builder::runBuildDictionary(arguments, QUORLE_STARTER_DATA_DIR, QUORLE_CURATED_LIST,
                                               std::cout, std::cerr);
}
