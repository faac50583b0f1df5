#pragma once
// Checking running text in the manner of ispell and hunspell: `-l` lists the
// misspelled words of files or standard input, `-a` speaks the ispell pipe
// protocol that editors (Emacs's ispell and flyspell among them) drive.
#include "cli/cli.h"
#include "core/lexicon.h"
#include "core/personal_word_list.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace quorle::cli {

// "@(#) International Ispell Version 3.2.06 (but really Quorle VERSION)":
// editors read the ispell version from it, to learn which protocol to speak.
std::string ispellVersionLine(std::string_view version);

// Handles arguments[i] when it is an option of -l/-a: -l, -a, -vv, --roman,
// --exit-zero (Emacs's flyspell takes any status but 0 of -l for a failure), -p FILE (the personal word list), and the ispell options that editors pass
// and that change nothing here (-d DICT, -B, -C, -m, ..., -i/--encoding with
// UTF-8). Advances `i` past a value taken. False for any other argument;
// throws UsageError for a missing value or an encoding other than UTF-8.
bool parseSpellOption(const std::vector<std::string>& arguments, std::size_t& i, Options& options);

// Collects the misspelled words of lines of text, each word once.
class MisspelledList {
public:
    MisspelledList(const Lexicon& lexicon, bool romanLatin) : lexicon_(lexicon), romanLatin_(romanLatin) {}
    // Writes each misspelled word of `line` not written before, one per line.
    void scan(std::string_view line, std::ostream& out);
    bool any() const { return !misspelled_.empty(); }

private:
    const Lexicon& lexicon_;
    bool romanLatin_;
    // Words met before, as written: each is checked once, since a check of
    // a misspelled word also ranks its suggestions.
    std::unordered_set<std::string> misspelled_;
    std::unordered_set<std::string> passed_;
};

// One `-a` session: the answer to each input line, flushed as it is written.
class PipeSession {
public:
    // `personal` may be null (no list to add to or save).
    PipeSession(Lexicon& lexicon, PersonalWordList* personal, bool romanLatin, std::ostream& out,
                std::ostream& err);
    // Handles one line without its line end: a command or a text line.
    void handle(std::string_view line);

private:
    void checkLine(std::string_view line, std::size_t skipped);
    // The word of a `*` or `@` command in the roman scheme; empty when it has
    // no roman spelling.

    Lexicon& lexicon_;
    PersonalWordList* personal_;
    bool romanLatin_;
    bool terse_ = false;
    std::ostream& out_;
    std::ostream& err_;
};

// Runs `-l` or `-a` (options.spellMode) on the data set: loads the lexicon
// and the personal word list, reads `in` (or, for -l, the files named in
// options.command). Status: 0, 1 when -l found a misspelled word, 2 an error.
int runSpell(const Options& options, const DataSet& dataSet, std::string_view version,
             std::istream& in, std::ostream& out, std::ostream& err);

} // namespace quorle::cli
