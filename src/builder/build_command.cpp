#include "builder/build_command.h"

#include "builder/data_set_writer.h"
#include "builder/hunspell_export.h"
#include "builder/index_writer.h"
#include "builder/list_evidence.h"
#include "builder/locale_names.h"
#include "builder/word_lists.h"

#include "builder/build_error.h"

#include "platform/text_files.h"

#include <filesystem>
#include <ostream>
#include <variant>

namespace quorle::builder {
namespace fs = std::filesystem;

namespace {

// The tables' endings, none when they hold no endings.txt.
std::vector<EndingRule> readEndings(const std::string& tablesDir)
{
    const std::string endingsPath = DataSet(tablesDir).path(kEndingsFileName);
    return fs::exists(endingsPath) ? parseEndings(readWholeFile(endingsPath)) : std::vector<EndingRule>{};
}

// gu_IN.dic and gu_IN.aff from the records' spellings, the endings and the stems' classes.
void exportHunspell(const Dictionary& built, const std::vector<EndingRule>& endings, const std::string& wordSources,
                    const std::string& folder, std::ostream& out)
{
    const HunspellDictionary dictionary = makeHunspellDictionary(spellingsOf(built), endings, built.classes, wordSources);
    writeHunspellDictionary(dictionary, folder);
    out << "hunspell words\t" << dictionary.words << '\n';
    out << "hunspell forbidden forms\t" << dictionary.forbidden << '\n';
    out << "hunspell suffix rules\t" << dictionary.suffixRules << '\n';
    out << "hunspell ending rules read\t" << endings.size() << '\n';
}

// The counted words, none without a file.
std::vector<WordCount> readWordCounts(const std::string& path)
{
    return path.empty() ? std::vector<WordCount>{} : parseWordCounts(readWholeFile(path), path);
}

} // namespace

void printCounts(std::ostream& out, const BuildCounts& counts)
{
    std::size_t read = 0;
    for (const SourceCount& list : counts.lists) {
        out << "words read\t" << list.name << '\t' << list.words << '\n';
        read += list.words;
    }
    out << "curated words\t" << counts.curated.name << '\t' << counts.curated.words << '\n';
    out << "words read in all\t" << read + counts.curated.words << '\n';
    out << "repeated spellings\t" << counts.repeats << '\n';
    for (std::size_t r = 0; r < kSkipReasonCount; ++r)
        out << "skipped\t" << skipReasonName(static_cast<SkipReason>(r)) << '\t' << counts.skipped[r] << '\n';
    out << "records written\t" << counts.records << '\n';
    out << "records of candra.txt\t" << counts.candraRecords << '\n';
    for (WordClasses classes : {kNoun, kVerb, static_cast<WordClasses>(kNoun | kVerb)})
        out << "stems of class\t" << wordClassNames(classes) << '\t' << counts.classes[classes] << '\n';
    for (std::size_t p = 0; p < kPageCount; ++p)
        out << "lines\t" << pageFileName(kPageLetters.substr(p, 1)) << '\t' << counts.pageLines[p] << '\n';
}

namespace {

constexpr int kError = 2;
constexpr std::string_view kUsage =
    "usage: quorle-build-dictionary [--force] [--curated FILE] [--tables DIR] [--output DIR]\n"
    "                               [--hunspell DIR] [--supplement LIST]... [--locale-names]\n"
    "                               [--frequencies FILE] LIST...\n"
    "       quorle-build-dictionary --index DIR   (the compiled index of the data set in DIR, anew)";

struct Options {
    bool force = false;
    bool localeNames = false;
    std::string curatedPath;
    std::string tablesDir;
    std::string outputDir;
    std::string hunspellDir;
    std::string frequenciesPath; // words of counted text: "WORD TAB TIMES"
    std::string indexDir;
    std::vector<std::string> listPaths;
    std::vector<std::string> supplementPaths;
};

// The options, or the status to end with (after the usage or an error).
std::variant<Options, int> parseArguments(const std::vector<std::string>& arguments, Options options,
                                          std::ostream& out, std::ostream& err)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool takesValue = argument == "--curated" || argument == "--tables" || argument == "--output" ||
                                argument == "--hunspell" || argument == "--supplement" ||
                                argument == "--frequencies" || argument == "--index";
        if (takesValue && i + 1 == arguments.size()) {
            err << "quorle-build-dictionary: " << argument << " needs a value\n" << kUsage << '\n';
            return kError;
        }
        if (argument == "--help") {
            out << kUsage << '\n';
            return 0;
        } else if (argument == "--force") {
            options.force = true;
        } else if (argument == "--locale-names") {
            options.localeNames = true;
        } else if (argument == "--curated") {
            options.curatedPath = arguments[++i];
        } else if (argument == "--tables") {
            options.tablesDir = arguments[++i];
        } else if (argument == "--output") {
            options.outputDir = arguments[++i];
        } else if (argument == "--hunspell") {
            options.hunspellDir = arguments[++i];
        } else if (argument == "--frequencies") {
            options.frequenciesPath = arguments[++i];
        } else if (argument == "--index") {
            options.indexDir = arguments[++i];
        } else if (argument == "--supplement") {
            options.supplementPaths.push_back(arguments[++i]);
        } else if (argument.starts_with("--")) {
            err << "quorle-build-dictionary: unknown option " << argument << '\n' << kUsage << '\n';
            return kError;
        } else {
            options.listPaths.push_back(argument);
        }
    }
    if (options.outputDir.empty() && options.hunspellDir.empty() && options.indexDir.empty()) {
        err << "quorle-build-dictionary: --output or --hunspell is missing\n" << kUsage << '\n';
        return kError;
    }
    return options;
}

// The words of every list, in the order of the command line.
std::vector<WordSource> readLists(const Options& options, std::ostream& err)
{
    std::vector<WordSource> lists;
    auto readList = [&](const std::string& path, bool supplementary) {
        WordList list = readWordList(path);
        if (list.longLines > 0)
            err << "quorle-build-dictionary: " << path << ": passed over " << list.longLines
                << " line(s) longer than " << kLongestLine << " bytes, the first at line " << list.firstLongLine
                << '\n';
        lists.push_back({path, std::move(list.words), supplementary, supplementary});
    };
    for (const std::string& path : options.listPaths)
        readList(path, false);
    for (const std::string& path : options.supplementPaths)
        readList(path, true);
    if (options.localeNames)
        lists.push_back({"ICU locale names", gujaratiLocaleNames(), true});
    return lists;
}

} // namespace

int runBuildDictionary(const std::vector<std::string>& arguments, const std::string& defaultTables,
                       const std::string& defaultCurated, std::ostream& out, std::ostream& err)
{
    Options defaults;
    defaults.curatedPath = defaultCurated;
    defaults.tablesDir = defaultTables;
    const std::variant<Options, int> parsed = parseArguments(arguments, std::move(defaults), out, err);
    if (const int* status = std::get_if<int>(&parsed))
        return *status;
    const Options& options = std::get<Options>(parsed);
    try {
        if (!options.indexDir.empty() && options.outputDir.empty() && options.hunspellDir.empty()) {
            writeDictionaryIndex(options.indexDir);
            return 0;
        }
        const std::vector<WordSource> lists = readLists(options, err);
        const std::vector<CuratedWord> curated = readCurated(options.curatedPath);
        DiskTextFiles files;
        const GlyphMap glyphs = GlyphMap::load(files, DataSet(options.tablesDir).path(kGlyphMapFileName));

        BuildCounts counts;
        counts.curated.name = options.curatedPath;
        const std::vector<EndingRule> endings = readEndings(options.tablesDir);
        const Dictionary dictionary = buildDictionary(curated, lists, glyphs, endings, counts);
        const std::string wordSources =
            wordSourcesText(lists, dictionary.pages, readWordCounts(options.frequenciesPath));
        if (!options.outputDir.empty())
            writeDataSet(dictionary, options.tablesDir, options.outputDir, options.force, counts, wordSources);
        printCounts(out, counts);
        if (!options.hunspellDir.empty())
            exportHunspell(dictionary, endings, wordSources, options.hunspellDir, out);
        if (!options.indexDir.empty())
            writeDictionaryIndex(options.indexDir);
        out.flush();
        if (!out) {
            err << "quorle-build-dictionary: cannot write the counts\n";
            return kError;
        }
    } catch (const std::exception& error) { // BuildError, RunTimeError, filesystem_error
        err << "quorle-build-dictionary: " << error.what() << '\n';
        return kError;
    }
    return 0;
}

} // namespace quorle::builder
