#include "cli/cmd_spell.h"

#include "core/text_words.h"
#include "core/transliteration.h"
#include "platform/run_time_error.h"
#include "platform/text_files.h"

#include <unicode/utf8.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <memory>
#include <ostream>

namespace quorle::cli {

namespace {

// Editors count the offsets of the pipe protocol in characters, as the real
// ispell and hunspell do with UTF-8: code points, an invalid sequence as one.
std::size_t codePointsIn(std::string_view bytes)
{
    std::size_t count = 0;
    const auto* text = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const auto length = static_cast<std::int32_t>(bytes.size());
    for (std::int32_t i = 0; i < length; ++count) {
        UChar32 c;
        U8_NEXT(text, i, length, c);
        (void)c;
    }
    return count;
}

std::string_view withoutCarriageReturn(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// The root of a word accepted as stem + ending, in the word's own script.
std::string rootInScript(const std::string& roman, TextWord::Kind kind)
{
    if (kind != TextWord::Kind::Gujarati)
        return roman;
    translit::Result script = translit::toGujarati(roman);
    return script.ok() ? script.text : roman;
}

// The encodings of -i and --encoding: only UTF-8 is spoken.
void requireUtf8(const std::string& encoding)
{
    std::string name;
    for (char c : encoding)
        if (c != '-' && c != '_')
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name != "utf8")
        throw UsageError{"encoding " + encoding + " is not supported: quorle reads and writes UTF-8"};
}

} // namespace

bool parseSpellOption(const std::vector<std::string>& arguments, std::size_t& i, Options& options)
{
    const std::string& argument = arguments[i];
    auto value = [&]() -> const std::string& {
        if (i + 1 >= arguments.size())
            throw UsageError{argument + " needs a value"};
        return arguments[++i];
    };
    auto setMode = [&](SpellMode mode) {
        if (options.spellMode != SpellMode::None && options.spellMode != mode)
            throw UsageError{"-a and -l exclude each other"};
        options.spellMode = mode;
    };
    if (argument == "-l")
        setMode(SpellMode::ListMisspelled);
    else if (argument == "-a")
        setMode(SpellMode::Pipe);
    else if (argument == "-vv")
        options.ispellVersion = true;
    else if (argument == "--roman")
        options.roman = true;
    else if (argument == "--exit-zero")
        options.exitZero = true;
    else if (argument == "-p")
        options.personalWords = value();
    else if (argument == "-i")
        requireUtf8(value());
    else if (argument.starts_with("--encoding="))
        requireUtf8(argument.substr(11));
    // Dictionary name, character set and word character options: the data
    // set is the dictionary, and words are found by Unicode's rules.
    else if (argument == "-d" || argument == "-T" || argument == "-w")
        value();
    // Compound and run-together words, affix and format switches.
    else if (argument == "-B" || argument == "-C" || argument == "-m" || argument == "-S" ||
             argument == "-t" || argument == "-n" || argument == "-H" || argument == "-x" ||
             argument == "-P") {
    } else
        return false;
    return true;
}

std::string ispellVersionLine(std::string_view version)
{
    return "@(#) International Ispell Version 3.2.06 (but really Quorle " + std::string(version) + ")";
}

void MisspelledList::scan(std::string_view line, std::ostream& out)
{
    for (const TextWord& word : findWords(line)) {
        // As written in the text, so that an editor can find it there.
        std::string written(line.substr(word.offset, word.length));
        if (misspelled_.contains(written) || passed_.contains(written))
            continue;
        if (checkTextWord(lexicon_, word, romanLatin_, Suggestions::None).outcome !=
            WordCheck::Outcome::Misspelled) {
            passed_.insert(std::move(written));
            continue;
        }
        out << written << '\n';
        misspelled_.insert(std::move(written));
    }
}

PipeSession::PipeSession(Lexicon& lexicon, PersonalWordList* personal, bool romanLatin,
                         std::ostream& out, std::ostream& err)
    : lexicon_(lexicon), personal_(personal), romanLatin_(romanLatin), out_(out), err_(err)
{
}

void PipeSession::handle(std::string_view line)
{
    line = withoutCarriageReturn(line);
    if (line.empty()) {
        checkLine(line, 0);
        return;
    }
    const std::string_view rest = trimBlanks(line.substr(1));
    switch (line.front()) {
    case '^':
        checkLine(line, 1);
        return;
    case '*':
    case '@': {
        const std::string roman = listedSpellingOf(rest).value_or(std::string());
        if (roman.empty()) {
            err_ << "quorle: no roman spelling for " << rest << '\n';
            return;
        }
        // Control characters or broken UTF-8 would come back as suggestions.
        if (const auto refusal = PersonalWordList::refusalOf(roman)) {
            err_ << "quorle: word not accepted: " << *refusal << '\n';
            return;
        }
        lexicon_.add(roman);
        if (line.front() == '*' && personal_)
            personal_->add(roman);
        return;
    }
    case '#':
        if (personal_ && personal_->modified()) {
            try {
                personal_->save();
            } catch (const RunTimeError& error) {
                err_ << "quorle: cannot save the personal word list: " << error.what() << '\n';
            }
        }
        return;
    case '!':
        terse_ = true;
        return;
    case '%':
        terse_ = false;
        return;
    // Lower-case insertion, TeX and nroff modes, formatter choice: words are
    // found by the word break iterator whatever the markup, so they change nothing.
    case '&':
    case '+':
    case '-':
    case '~':
        return;
    default:
        checkLine(line, 0);
    }
}

void PipeSession::checkLine(std::string_view line, std::size_t skipped)
{
    const std::string_view text = line.substr(skipped);
    // Characters up to each word, counted on from the word before: a long
    // line is counted once, not again from its start for every word.
    std::size_t countedBytes = 0;
    std::size_t counted = 0;
    for (const TextWord& word : findWords(text)) {
        const WordCheck check = checkTextWord(lexicon_, word, romanLatin_);
        const std::string_view written = text.substr(word.offset, word.length);
        const std::size_t start = skipped + word.offset;
        if (start < countedBytes)
            countedBytes = counted = 0;
        counted += codePointsIn(line.substr(countedBytes, start - countedBytes));
        countedBytes = start;
        const std::size_t offset = counted;
        switch (check.outcome) {
        case WordCheck::Outcome::NotChecked:
            break;
        case WordCheck::Outcome::Correct:
            if (terse_)
                break;
            if (check.compound)
                out_ << "-\n";
            else if (check.root.empty())
                out_ << "*\n";
            else
                out_ << "+ " << rootInScript(check.root, word.kind) << '\n';
            break;
        case WordCheck::Outcome::Misspelled:
            if (check.suggestions.empty()) {
                out_ << "# " << written << ' ' << offset << '\n';
                break;
            }
            out_ << "& " << written << ' ' << check.suggestions.size() << ' ' << offset << ':';
            for (std::size_t i = 0; i < check.suggestions.size(); ++i)
                out_ << (i == 0 ? " " : ", ") << check.suggestions[i];
            out_ << '\n';
            break;
        }
    }
    // The empty line ends the answer; the editor waits for it.
    out_ << '\n';
    out_.flush();
}

namespace {

// Errors before or outside a session, written as the other commands write them.
int reportError(std::ostream& err, const std::string& message)
{
    err << "quorle: " << message << '\n';
    return kError;
}

int listMisspelledWords(const Options& options, const Lexicon& lexicon, std::istream& in,
                        std::ostream& out, std::ostream& err)
{
    MisspelledList list(lexicon, options.roman);
    int status = kSuccess;
    const std::vector<std::string>& names = options.command;
    std::string line;
    // Stops at the end, or once the output can no longer be written.
    auto scan = [&](std::istream& text) {
        while (out && std::getline(text, line))
            list.scan(withoutCarriageReturn(line), out);
    };
    if (names.empty())
        scan(in);
    for (const std::string& name : names) {
        if (name == "-") {
            scan(in);
            continue;
        }
        // Any file the user can read: pipes, /dev/stdin and <(...) too (only
        // the data set's own files must be regular files).
        if (name.empty()) {
            status = reportError(err, "a file name is empty");
            continue;
        }
        std::error_code statusError;
        const auto type = std::filesystem::status(name, statusError).type();
        if (type == std::filesystem::file_type::not_found) {
            status = reportError(err, "File not found: " + name);
            continue;
        }
        if (type == std::filesystem::file_type::directory) {
            status = reportError(err, std::string(std::strerror(EISDIR)) + ": " + name);
            continue;
        }
        errno = 0;
        std::ifstream file(name, std::ios::binary);
        if (!file) {
            status = reportError(err, std::string(errno != 0 ? std::strerror(errno) : "Cannot open the file") +
                                          ": " + name);
            continue;
        }
        scan(file);
        if (file.bad())
            status = reportError(err, "Cannot read the file: " + name);
    }
    if (status != kSuccess)
        return finishOutput(out, err, status);
    return finishOutput(out, err, list.any() && !options.exitZero ? kNotFound : kSuccess);
}

} // namespace

int runSpell(const Options& options, const DataSet& dataSet, std::string_view version,
             std::istream& in, std::ostream& out, std::ostream& err)
{
    std::error_code folderError;
    if (!std::filesystem::is_directory(dataSet.folder(), folderError))
        return reportError(err, "data folder " + dataSet.folder() + ": " +
                                    (folderError ? folderError.message() : "no such folder"));
    if (options.spellMode == SpellMode::Pipe && !options.command.empty())
        return reportError(err, "-a reads standard input and takes no file (see --help)");
    try {
        DiskTextFiles files;
        Lexicon lexicon(Lexicon::loadShared(files, dataSet));
        for (const std::string& notice : lexicon.notices())
            err << "quorle: " << notice << '\n';
        std::unique_ptr<PersonalWordList> personal;
        const std::optional<std::string> personalPath =
            options.personalWords ? options.personalWords : defaultPersonalWordListPath();
        if (personalPath) {
            personal = std::make_unique<PersonalWordList>(*personalPath, dataSet.folder());
            for (const std::string& word : personal->words())
                lexicon.add(word);
        }
        if (options.spellMode == SpellMode::ListMisspelled)
            return listMisspelledWords(options, lexicon, in, out, err);

        out << ispellVersionLine(version) << '\n';
        out.flush();
        PipeSession session(lexicon, personal.get(), options.roman, out, err);
        std::string line;
        // An editor that stopped reading gets no more answers.
        while (out && std::getline(in, line))
            session.handle(line);
        return finishOutput(out, err, kSuccess);
    } catch (const RunTimeError& error) {
        return reportError(err, "run-time error: " + std::string(error.what()));
    }
}

} // namespace quorle::cli
