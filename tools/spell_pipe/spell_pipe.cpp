// The text checker in the two conventions of `hunspell -l` and `hunspell -a`,
// straight on the Lexicon, for bench/compare_hunspell.sh while the program's
// own -l and -a are missing (the script prefers those when present).
//
//   spell_pipe DATA_FOLDER -l [FILE...]   misspelled words, each once
//   spell_pipe DATA_FOLDER -a             per input line: "*" or
//                                         "& WORD N OFFSET: S1, S2" / "# WORD OFFSET",
//                                         then an empty line
#include "engine/lexicon.h"
#include "engine/text_words.h"
#include "platform/text_files.h"
#include "startup/data_set.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unordered_set>

using namespace quorle;

namespace {

int listMisspelled(const Lexicon& lexicon, std::istream& in, std::unordered_set<std::string>& named)
{
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    int status = 0;
    for (const TextWord& word : findWords(text)) {
        if (named.contains(word.text))
            continue;
        if (checkTextWord(lexicon, word, false).outcome == WordCheck::Outcome::Misspelled) {
            named.insert(word.text);
            std::cout << word.text << '\n';
            status = 1;
        }
    }
    return status;
}

void pipe(const Lexicon& lexicon)
{
    std::cout << "@(#) International Ispell Version 3.2.06 (but really spell_pipe)" << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
        if (line.starts_with('^'))
            line.erase(0, 1);
        for (const TextWord& word : findWords(line)) {
            const WordCheck check = checkTextWord(lexicon, word, false);
            if (check.outcome != WordCheck::Outcome::Misspelled) {
                std::cout << "*\n";
            } else if (check.suggestions.empty()) {
                std::cout << "# " << word.text << ' ' << word.offset << '\n';
            } else {
                std::cout << "& " << word.text << ' ' << check.suggestions.size() << ' ' << word.offset << ':';
                for (std::size_t i = 0; i < check.suggestions.size(); ++i)
                    std::cout << (i ? ", " : " ") << check.suggestions[i];
                std::cout << '\n';
            }
        }
        std::cout << std::endl; // the answer is complete: flush it
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || (std::string(argv[2]) != "-l" && std::string(argv[2]) != "-a")) {
        std::cerr << "usage: spell_pipe DATA_FOLDER -l [FILE...] | -a\n";
        return 2;
    }
    try {
        DiskTextFiles files;
        const Lexicon lexicon = Lexicon::load(files, DataSet(argv[1]));
        if (std::string(argv[2]) == "-a") {
            pipe(lexicon);
            return 0;
        }
        std::unordered_set<std::string> named;
        if (argc == 3)
            return listMisspelled(lexicon, std::cin, named);
        int status = 0;
        for (int i = 3; i < argc; ++i) {
            std::ifstream in(argv[i], std::ios::binary);
            if (!in) {
                std::cerr << "spell_pipe: cannot read " << argv[i] << '\n';
                return 2;
            }
            status |= listMisspelled(lexicon, in, named);
        }
        return status;
    } catch (const std::exception& error) {
        std::cerr << "spell_pipe: " << error.what() << '\n';
        return 2;
    }
}
