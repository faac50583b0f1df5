#pragma once
// The command-line front: the same start-up and engine as the windows, with
// the controls kept in memory and results written as tab-separated lines.
#include "core/speller.h"
#include "startup/startup.h"
#include "platform/text_files.h"
#include "platform/toolkit.h"

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorle::cli {

// Exit statuses.
inline constexpr int kSuccess = 0;
inline constexpr int kNotFound = 1;
inline constexpr int kError = 2;

// A command's run-time error that is the user's, not the data set's (a
// refused entry, a bad argument): reported on stderr with status 2.
struct UsageError {
    std::string message;
};

class Context {
public:
    // Runs start-up: a missing page file ends the run (ProgramEnd) after its
    // message; a fault of the data set throws RunTimeError.
    Context(DataSet dataSet, bool raw, std::ostream& out, std::ostream& err);

    // A command argument as 8-bit text: bytes as given with --raw, else UTF-8
    // converted to code page 1252. Throws UsageError for other characters.
    std::string text(const std::string& argument) const;
    // A word to check: Gujarati script (without --raw) becomes its roman
    // spelling, anything else goes through text(). Throws UsageError naming
    // a Gujarati character the scheme cannot spell.
    std::string word(const std::string& argument) const;
    // A field of 8-bit Gujarati: with --gujarati decoded to Unicode through
    // the byte table (written as UTF-8 even with --raw), else as write().
    void writeGujarati(std::string_view bytes);
    // UTF-8 text written as it is.
    void writeUtf8(std::string_view utf8);
    // One output line, LF-terminated: bytes with --raw, else UTF-8.
    void writeLine(std::string_view line);
    // Text written as it is converted, without an added line end.
    void write(std::string_view text);
    void error(std::string_view message);

    const DataSet dataSet;
    const bool raw;
    // Set by --gujarati; only with a byte table in the data set.
    bool gujarati = false;

private:
    std::ostream& out_;
    std::ostream& err_;

public:
    DiskTextFiles files;
    HeadlessToolkit toolkit;
    const StartupResult startup;
    Speller speller;
};

using CommandFunction = int (*)(Context& context, const std::vector<std::string>& args);

struct Command {
    std::string_view name;
    std::string_view usage; // arguments after the name
    std::string_view summary;
    CommandFunction run;
};

// Every command, in the order --help lists them.
std::span<const Command> commands();

int checkCommand(Context& context, const std::vector<std::string>& args);
int translitCommand(Context& context, const std::vector<std::string>& args);

// Checking running text as ispell and hunspell do (cmd_spell.h).
enum class SpellMode {
    None,
    ListMisspelled, // -l [FILE...]
    Pipe,           // -a
};
struct Options {
    std::optional<std::string> dataDir;
    bool raw = false;
    bool gujarati = false; // 8-bit Gujarati fields written as Unicode
    bool help = false;
    bool version = false;
    SpellMode spellMode = SpellMode::None;
    bool roman = false;         // --roman: Latin-letter words read as the roman scheme
    bool ispellVersion = false; // -vv
    bool exitZero = false;      // --exit-zero: -l ends with 0 even when it lists words
    std::optional<std::string> personalWords; // -p FILE
    std::vector<std::string> command; // name and arguments; the files of -l
};
// Parses `quorle [--data-dir DIR] [--raw] [--gujarati] [COMMAND ARGS...]`
// and the options of -l and -a; an empty `command` means the windows should
// open. Throws UsageError.
Options parseOptions(const std::vector<std::string>& arguments);

// Flushes `out` and returns `status`, or, when the output could not be
// written (a full disk, a closed pipe), says so on `err` and returns kError:
// output that was lost is never reported as success.
int finishOutput(std::ostream& out, std::ostream& err, int status);

// Runs a command with start-up first; reports errors on `err`.
int runCommand(const Options& options, const DataSet& dataSet, std::ostream& out,
               std::ostream& err);
void printUsage(std::ostream& out);

} // namespace quorle::cli
