#include "cli/cli.h"

#include "platform/cp1252.h"
#include "platform/run_time_error.h"
#include "startup/startup.h"

#include <ostream>

namespace quorle::cli {

Context::Context(std::string folder, bool rawBytes, std::ostream& out, std::ostream& err)
    : programFolder(std::move(folder)), raw(rawBytes),
      speller(files, programFolder, ResultLists{List1, List2, List3}), out_(out), err_(err)
{
    toolkit.onMessage = [this](const HeadlessToolkit::Message& message) {
        error(message.title + ": " + message.text);
    };
}

std::string Context::text(const std::string& argument) const
{
    if (raw)
        return argument;
    auto converted = cp1252::fromUtf8(argument);
    if (!converted)
        throw UsageError{"argument is not UTF-8 text in code page 1252: " + argument};
    return *converted;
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
        const std::string word = context.text(argument);
        context.Text1_0.setText(word);
        const Verdict verdict = context.speller.checkWord(word);
        const VerdictStyle style = verdictStyle(verdict);
        context.Text2.setBackColour(style.colour);
        context.Text2.setText(std::string(style.text));
        if (verdict != Verdict::Exact)
            status = kNotFound;

        const WorkingState& state = context.speller.state;
        context.writeLine("word\t" + state.currentWord);
        context.writeLine("key\t" + state.currentKey);
        std::string_view status_text = style.text;
        status_text.remove_prefix(std::min<std::size_t>(3, status_text.size()));
        context.writeLine("status\t" + std::string(verdict == Verdict::Cleared ? "" : status_text));
        const int rows = std::max({context.List1.count(), context.List2.count(), context.List3.count()});
        for (int row = 0; row < rows; ++row) {
            auto itemOrEmpty = [row](const MemoryListBox& list) {
                return row < list.count() ? list.item(row) : std::string();
            };
            context.writeLine("row\t" + itemOrEmpty(context.List1) + '\t' +
                              itemOrEmpty(context.List2) + '\t' + itemOrEmpty(context.List3));
        }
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
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--") {
            ++i;
            break;
        } else if (argument.starts_with("--")) {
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
    out << "Usage: quorle [--data-dir DIR] [--raw] [COMMAND ARGS...]\n"
           "Without a command, opens the spell-checker's main window.\n\n"
           "Options:\n"
           "  --data-dir DIR  read the data set from DIR\n"
           "  --raw           pass 8-bit text through as bytes (arguments and output)\n"
           "  --help          show this help\n"
           "  --version       show the version\n\n"
           "Commands:\n";
    for (const Command& command : commands()) {
        std::string head = std::string(command.name);
        if (!command.usage.empty())
            head += " " + std::string(command.usage);
        out << "  " << head << "\n      " << command.summary << '\n';
    }
    out << "\nExit status: 0 success, 1 a checked word is not in the dictionary, 2 an error.\n";
}

int runCommand(const Options& options, const std::string& programFolder, std::ostream& out,
               std::ostream& err)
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
    Context context(programFolder, options.raw, out, err);
    try {
        context.introduction =
            runStartup(context.files, context.toolkit, programFolder, context.speller.state);
        const std::vector<std::string> args(options.command.begin() + 1, options.command.end());
        const int status = command->run(context, args);
        out.flush();
        return status;
    } catch (const ProgramEnd& end) {
        return end.status;
    } catch (const RunTimeError& error) {
        context.error("quorle: run-time error: " + std::string(error.what()));
        return kError;
    } catch (const UsageError& error) {
        context.error("quorle: " + error.message);
        return kError;
    }
}

} // namespace quorle::cli
