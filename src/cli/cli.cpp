#include "cli/cli.h"
#include "cli/cmd_spell.h"

#include "core/roman_scheme.h"
#include "core/transliteration.h"
#include "platform/cp1252.h"
#include "platform/run_time_error.h"
#include "startup/startup.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>

namespace quorle::cli {

namespace {

// Start-up's messages go to stderr as they are shown.
HeadlessToolkit& reportingTo(HeadlessToolkit& toolkit, Context& context)
{
    toolkit.onMessage = [&context](const HeadlessToolkit::Message& message) {
        context.error(message.title + ": " + message.text);
    };
    return toolkit;
}

} // namespace

Context::Context(DataSet data, bool rawBytes, std::ostream& out, std::ostream& err)
    : dataSet(std::move(data)), raw(rawBytes), out_(out), err_(err),
      startup(runStartup(files, reportingTo(toolkit, *this), dataSet)),
      speller(files, dataSet)
{
}

namespace {

// Control characters would let a word write lines or columns of its own.
void refuseControlCharacters(const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F || (cp1252::toUnicode(byte) >= 0x80 && cp1252::toUnicode(byte) < 0xA0))
            throw UsageError{"argument holds a control character (code " + std::to_string(byte) +
                             ") at character " + std::to_string(i + 1)};
    }
}

} // namespace

std::string Context::text(const std::string& argument) const
{
    if (raw) {
        refuseControlCharacters(argument);
        return argument;
    }
    auto converted = cp1252::fromUtf8(argument);
    if (!converted)
        throw UsageError{"argument is not UTF-8 text in code page 1252: " +
                         cp1252::fromUtf8Problem(argument)};
    refuseControlCharacters(*converted);
    return *converted;
}

std::string Context::word(const std::string& argument) const
{
    if (raw || !translit::holdsGujarati(argument))
        return text(argument);
    const translit::Result roman = scheme::romanSpellingOf(argument);
    if (!roman.ok())
        throw UsageError{"word in Gujarati script: " + roman.refusal};
    return roman.text;
}

void Context::writeGujarati(std::string_view bytes)
{
    if (gujarati && startup.glyphMap)
        out_ << startup.glyphMap->decode(bytes);
    else
        write(bytes);
}

void Context::writeUtf8(std::string_view utf8)
{
    out_ << utf8;
}

void Context::write(std::string_view text)
{
    if (raw)
        out_ << text;
    else
        out_ << cp1252::toUtf8(text);
}

void Context::writeLine(std::string_view line)
{
    write(line);
    out_ << '\n';
}

void Context::error(std::string_view message)
{
    if (raw)
        err_ << message << '\n';
    else
        err_ << cp1252::toUtf8(message) << '\n';
}

int checkCommand(Context& context, const std::vector<std::string>& args)
{
    if (args.empty())
        throw UsageError{"check needs at least one WORD"};
    int status = kSuccess;
    for (const std::string& argument : args) {
        const CheckResult result = context.speller.check(context.word(argument));
        if (result.verdict != Verdict::Exact)
            status = kNotFound;
        context.writeLine("word\t" + result.word);
        context.writeLine("key\t" + result.key);
        context.writeLine("status\t" + std::string(verdictText(result.verdict)));
        for (const ResultRow& row : result.rows) {
            context.write("row\t" + row.spelling + '\t');
            context.writeGujarati(row.gujarati);
            context.write("\t");
            context.writeGujarati(row.label);
            context.writeLine("");
        }
        // A word not found is shown as its key, in the spellings' column.
        if (result.verdict == Verdict::Default || result.verdict == Verdict::Fine)
            context.writeLine("row\t" + result.key + "\t\t");
    }
    return status;
}

int translitCommand(Context& context, const std::vector<std::string>& args)
{
    if (args.empty())
        throw UsageError{"translit needs at least one WORD"};
    int status = kSuccess;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // The scheme is ASCII and Gujarati is Unicode: both ways work on the
        // argument's UTF-8, with or without --raw.
        const std::string& argument = args[i];
        const translit::Result result = translit::holdsGujarati(argument)
                                            ? translit::toRoman(argument)
                                            : translit::toGujarati(argument);
        if (!result.ok()) {
            context.error("quorle: translit: word " + std::to_string(i + 1) + ": " +
                          result.refusal);
            status = kError;
            continue;
        }
        context.writeUtf8(result.text + "\n");
    }
    return status;
}

Options parseOptions(const std::vector<std::string>& arguments)
{
    Options options;
    std::size_t i = 0;
    for (; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--data-dir") {
            if (i + 1 >= arguments.size())
                throw UsageError{"--data-dir needs a folder"};
            options.dataDir = arguments[++i];
        } else if (argument.starts_with("--data-dir=")) {
            options.dataDir = argument.substr(11);
        } else if (argument == "--raw") {
            options.raw = true;
        } else if (argument == "--gujarati") {
            options.gujarati = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--") {
            ++i;
            break;
        } else if (parseSpellOption(arguments, i, options)) {
            // -l, -a, -vv, --roman and the ispell options editors pass
        } else if (argument.starts_with("-") && argument != "-") {
            throw UsageError{"unknown option " + argument};
        } else {
            break;
        }
    }
    options.command.assign(arguments.begin() + static_cast<std::ptrdiff_t>(i), arguments.end());
    return options;
}

void printUsage(std::ostream& out)
{
    out << "Usage: quorle [--data-dir DIR] [--raw] [--gujarati] [COMMAND ARGS...]\n"
           "Without a command, opens the spell-checker's main window.\n\n"
           "Options:\n"
           "  --data-dir DIR  read the data set from DIR\n"
           "  --raw           pass 8-bit text through as bytes (arguments and output)\n"
           "  --gujarati      write the data set's 8-bit Gujarati as Unicode Gujarati\n"
           "                  (the Gujarati and part-of-speech columns of check, the\n"
           "                  show listing, the Gujarati text lines of print --trace)\n"
           "  --help          show this help\n"
           "  --version       show the version\n\n"
           "Checking text, as ispell and hunspell do (UTF-8):\n"
           "  -l [FILE...]    write each misspelled word of the FILEs (or standard input)\n"
           "                  once; status 1 when any\n"
           "  -a              speak the ispell pipe protocol on standard input and output\n"
           "  -vv             show an ispell-style version line\n"
           "  --roman         check Latin-letter words too, as the roman scheme\n"
           "  --exit-zero     end -l with status 0 even when it wrote words\n"
           "  -p FILE         personal word list (default:\n"
           "                  $XDG_DATA_HOME/quorle/personal-words)\n"
           "  -d DICT, -B, -C, -m, -i utf-8 ... (ispell options editors pass) are accepted\n\n"
           "Language server, for editors:\n"
           "  lsp [--stdio]   speak the Language Server Protocol on standard input and\n"
           "                  output: diagnostics and quick fixes for Gujarati spelling\n"
           "                  (-p FILE: the personal word list)\n\n"
           "Commands:\n";
    for (const Command& command : commands()) {
        std::string head = std::string(command.name);
        if (!command.usage.empty())
            head += " " + std::string(command.usage);
        out << "  " << head << "\n      " << command.summary << '\n';
    }
    out << "\nExit status: 0 success, 1 a checked word is not in the dictionary (or -l found a\n"
           "misspelled word), 2 an error.\n"
           "\nData set files (in --data-dir, beside the program, or in ../share/quorle):\n"
           "    pga.txt ... pgh.txt  one page file per initial letter: key, spelling, Gujarati\n"
           "                         form and part-of-speech code in fixed columns\n"
           "    key.txt              the lookup key's rewrite rules\n"
           "    wordformat.txt       the part-of-speech codes\n"
           "    longtext.txt         the help texts\n"
           "    gopika.map           the table between the 8-bit Gujarati and Unicode\n"
           "    endings.txt          the inflectional endings accepted on running text\n";
}

int finishOutput(std::ostream& out, std::ostream& err, int status)
{
    errno = 0;
    out.flush();
    if (out)
        return status;
    const int error = errno;
    err << "quorle: cannot write the output" << (error != 0 ? " (" + std::string(std::strerror(error)) + ")" : "")
        << '\n';
    return kError;
}

int runCommand(const Options& options, const DataSet& dataSet, std::ostream& out, std::ostream& err)
{
    const std::string& name = options.command.front();
    const Command* command = nullptr;
    for (const Command& candidate : commands()) {
        if (candidate.name == name)
            command = &candidate;
    }
    if (!command) {
        err << "quorle: unknown command " << name << " (see --help)\n";
        return kError;
    }
    // Errors before the context exists are written as the context would.
    auto report = [&](std::string_view message) {
        err << (options.raw ? std::string(message) : cp1252::toUtf8(message)) << '\n';
    };
    std::error_code folderError;
    if (!std::filesystem::is_directory(dataSet.folder(), folderError)) {
        const std::string reason = folderError ? folderError.message()
                                   : std::filesystem::exists(dataSet.folder()) ? "not a folder"
                                                                              : "no such folder";
        report("quorle: data folder " + dataSet.folder() + ": " + reason);
        return kError;
    }
    try {
        Context context(dataSet, options.raw, out, err);
        for (const std::string& notice : context.startup.notices)
            context.error("quorle: " + notice);
        if (options.gujarati && !context.startup.glyphMap)
            throw UsageError{"--gujarati needs the data set's byte table " +
                             std::string(kGlyphMapFileName) + ", which " + dataSet.folder() +
                             (std::filesystem::exists(dataSet.path(kGlyphMapFileName))
                                  ? " holds without entries"
                                  : " does not hold")};
        context.gujarati = options.gujarati;
        const std::vector<std::string> args(options.command.begin() + 1, options.command.end());
        return finishOutput(out, err, command->run(context, args));
    } catch (const ProgramEnd& end) {
        return end.status;
    } catch (const RunTimeError& error) {
        report("quorle: run-time error: " + std::string(error.what()));
        return kError;
    } catch (const UsageError& error) {
        report("quorle: " + error.message);
        return kError;
    }
}

} // namespace quorle::cli
