#include "builder/dictionary_builder.h"

#include "builder/hunspell_export.h"
#include "builder/locale_names.h"

#include "engine/keys.h"
#include "engine/letter_order.h"
#include "engine/transliteration.h"
#include "platform/text_files.h"

#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/stringpiece.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <exception>
#include <optional>
#include <ostream>
#include <unordered_map>
#include <thread>
#include <unordered_set>

namespace quorle::builder {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kTableFiles[] = {kKeyFileName, kWordFormatFileName, kHelpFileName,
                                            kGlyphMapFileName, kEndingsFileName};

std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string_view trimSpace(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

bool isCount(std::string_view line)
{
    line = trimSpace(line);
    return !line.empty() && std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// In UTF-8 the Gujarati block U+0A80-U+0AFF is E0 AA xx and E0 AB xx.
bool endsWithGujarati(std::string_view text)
{
    const std::size_t n = text.size();
    return n >= 3 && static_cast<unsigned char>(text[n - 3]) == 0xE0 &&
           (static_cast<unsigned char>(text[n - 2]) & 0xFE) == 0xAA;
}

bool fitsField(std::string_view text)
{
    return text.size() <= static_cast<std::size_t>(kFieldWidth) &&
           text.find_first_of(kCrLf) == std::string_view::npos;
}

void appendPadded(std::string& line, std::string_view text, std::size_t width)
{
    line += text;
    line.append(width - text.size(), ' ');
}

std::string readWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw BuildError("cannot read " + path);
    std::string text;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size < 0)
        throw BuildError("cannot read " + path);
    text.resize(static_cast<std::size_t>(size));
    if (!in.read(text.data(), size))
        throw BuildError("cannot read " + path);
    return text;
}

void writeWholeFile(const fs::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        throw BuildError("cannot create " + path.string());
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close(); // flushes: a full disk shows here at the latest
    if (!out)
        throw BuildError("cannot write " + path.string());
}

bool holdsDataSet(const fs::path& folder)
{
    for (char letter : kPageLetters) {
        if (fs::exists(folder / pageFileName(std::string_view(&letter, 1))))
            return true;
    }
    return std::any_of(std::begin(kTableFiles), std::end(kTableFiles),
                       [&](std::string_view name) { return fs::exists(folder / name); });
}

// A new folder beside the target, removed again unless the build commits it.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const fs::path& target)
    {
        std::string pattern = (target.parent_path() / ("." + target.filename().string() + ".building-XXXXXX")).string();
        if (!mkdtemp(pattern.data()))
            throw BuildError("cannot create a folder beside " + target.string() + ": " + std::strerror(errno));
        path_ = pattern;
    }
    ~TemporaryFolder()
    {
        if (!path_.empty()) {
            std::error_code ignored; // nothing to report from a destructor
            fs::remove_all(path_, ignored);
        }
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const fs::path& path() const { return path_; }
    // The folder now lives elsewhere (or holds what must go): forget or keep it.
    void release() { path_.clear(); }

private:
    fs::path path_;
};

void checkTarget(const fs::path& target, bool force)
{
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    if (!fs::exists(status))
        return;
    if (!fs::is_directory(status))
        throw BuildError(target.string() + " exists and is not a folder");
    if (holdsDataSet(target)) {
        if (!force)
            throw BuildError(target.string() + " holds a data set; give --force to replace it");
        return;
    }
    if (!fs::is_empty(target, error))
        throw BuildError(target.string() + " holds other files; choose a new or empty folder");
}

// Swaps the finished folder with the old one in one step where the file system
// can (renameat2 RENAME_EXCHANGE), else moves the old one aside first.
void moveIntoPlace(TemporaryFolder& built, const fs::path& target)
{
    const std::string from = built.path().string();
    const std::string to = target.string();
    if (!fs::exists(target)) {
        if (std::rename(from.c_str(), to.c_str()) != 0)
            throw BuildError("cannot rename " + from + " to " + to + ": " + std::strerror(errno));
        built.release();
        return;
    }
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0)
        return; // `built` now names the old folder and removes it
    if (errno != EINVAL && errno != ENOSYS)
        throw BuildError("cannot replace " + to + ": " + std::strerror(errno));
    TemporaryFolder aside(target);
    if (std::rename(to.c_str(), aside.path().c_str()) != 0 || std::rename(from.c_str(), to.c_str()) != 0)
        throw BuildError("cannot replace " + to + ": " + std::strerror(errno));
    built.release();
}

// The ranks of a key's whole 20-column field, as the page sorter compares it.
LetterRanks keyRanks(const std::string& key)
{
    std::array<char, kFieldWidth> field;
    field.fill(' ');
    std::copy(key.begin(), key.end(), field.begin());
    return letterRanks(std::string_view(field.data(), field.size()));
}

struct SortedRecord {
    LetterRanks ranks;
    const Record* record;
    std::size_t index;
};

// Lexicographic order over all ranks, which the page sorter's comparison
// (a prefix of the ranks) never contradicts; ties fall back to the bytes so
// that the output does not depend on the input's order.
bool comesBefore(const SortedRecord& a, const SortedRecord& b)
{
    const int order = std::memcmp(a.ranks.ranks.data(), b.ranks.ranks.data(), a.ranks.ranks.size());
    if (order != 0)
        return order < 0;
    if (a.record->key != b.record->key)
        return a.record->key < b.record->key;
    return a.record->spelling < b.record->spelling;
}

void sortPage(std::vector<Record>& page, const std::vector<LetterRanks>& ranks)
{
    std::vector<SortedRecord> order;
    order.reserve(page.size());
    for (std::size_t i = 0; i < page.size(); ++i)
        order.push_back({ranks[i], &page[i], i});
    std::sort(order.begin(), order.end(), comesBefore);
    std::vector<Record> sorted;
    sorted.reserve(page.size());
    for (const SortedRecord& entry : order)
        sorted.push_back(std::move(page[entry.index]));
    page = std::move(sorted);
}

// A word made ready for its record, or the reason it has none. Independent of
// every other word, so that the words can be converted in parallel.
struct Converted {
    std::optional<SkipReason> skip;
    Record record;
    std::size_t page = 0;
    LetterRanks ranks; // of the key, for the sort
};

Converted convert(std::string spelling, std::string_view gujarati, std::string_view code, const GlyphMap& glyphs)
{
    Converted result;
    std::string key = lookupKey(spelling);
    const auto letter = key.empty() ? std::nullopt : pageLetterOf(key.front());
    std::optional<std::string> bytes;
    if (!fitsField(key) || !fitsField(spelling))
        result.skip = SkipReason::TooLong;
    else if (!letter)
        result.skip = SkipReason::NoPageFile;
    else if (!(bytes = glyphs.encode(gujarati)))
        result.skip = SkipReason::NoGlyph;
    else if (!fitsField(*bytes))
        result.skip = SkipReason::TooLong;
    else {
        result.page = kPageLetters.find(*letter);
        result.ranks = keyRanks(key);
    }
    result.record = {std::move(key), std::move(spelling), bytes.value_or(std::string{}), std::string(code)};
    return result;
}

Converted convertListWord(std::string_view word, const GlyphMap& glyphs)
{
    const std::string normal = normaliseWord(word);
    translit::Result roman = translit::toRoman(normal);
    if (normal.empty() || !roman.ok())
        return {SkipReason::OutsideScheme, {}, 0, {}};
    return convert(std::move(roman.text), normal, kNoCode, glyphs);
}

// Calls work(begin, end) on about equal parts of [0, count), one thread each,
// and passes on the first exception a part threw.
template <class Work>
void inParallel(std::size_t count, const Work& work)
{
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
    std::vector<std::exception_ptr> failures(threads);
    {
        std::vector<std::jthread> workers;
        for (std::size_t t = 0; t < threads; ++t) {
            workers.emplace_back([&, t] {
                try {
                    work(count * t / threads, count * (t + 1) / threads);
                } catch (...) {
                    failures[t] = std::current_exception();
                }
            });
        }
    } // the workers join here
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

std::vector<std::string> spellingsOf(const Pages& pages)
{
    std::vector<std::string> spellings;
    for (const std::vector<Record>& page : pages) {
        for (const Record& record : page)
            spellings.push_back(record.spelling);
    }
    return spellings;
}

// Keeps the first record of each spelling and counts the rest.
class PageCollector {
public:
    explicit PageCollector(BuildCounts& counts) : counts_(counts) {}

    void add(Converted&& word)
    {
        if (word.skip == SkipReason::OutsideScheme || word.skip == SkipReason::OtherSpelling ||
            word.skip == SkipReason::Inflected)
            return skip(*word.skip);
        if (!spellings_.insert(word.record.spelling).second) {
            ++counts_.repeats;
            return;
        }
        if (word.skip)
            return skip(*word.skip);
        pages_[word.page].push_back(std::move(word.record));
        ranks_[word.page].push_back(word.ranks);
        ++counts_.records;
    }

    void skip(SkipReason reason) { ++counts_.skipped[static_cast<std::size_t>(reason)]; }
    void reserve(std::size_t words) { spellings_.reserve(spellings_.size() + words); }
    // The spellings of the records collected so far.
    std::vector<std::string> recordSpellings() const { return spellingsOf(pages_); }
    // The pages in Gujarati letter order.
    Pages takeSorted()
    {
        inParallel(kPageCount, [&](std::size_t begin, std::size_t end) {
            for (std::size_t p = begin; p < end; ++p)
                sortPage(pages_[p], ranks_[p]);
        });
        return std::move(pages_);
    }

private:
    BuildCounts& counts_;
    std::unordered_set<std::string> spellings_;
    Pages pages_;
    std::array<std::vector<LetterRanks>, kPageCount> ranks_;
};

// The tables' endings, none when they hold no endings.txt.
std::vector<EndingRule> readEndings(const std::string& tablesDir)
{
    const std::string endingsPath = DataSet(tablesDir).path(kEndingsFileName);
    return fs::exists(endingsPath) ? parseEndings(readWholeFile(endingsPath)) : std::vector<EndingRule>{};
}

// gu_IN.dic and gu_IN.aff from the records' spellings and the endings.
void exportHunspell(const Pages& pages, const std::vector<EndingRule>& endings, const std::string& folder,
                    std::ostream& out)
{
    const HunspellDictionary dictionary = makeHunspellDictionary(spellingsOf(pages), endings);
    writeHunspellDictionary(dictionary, folder);
    out << "hunspell words\t" << dictionary.words << '\n';
    out << "hunspell forbidden forms\t" << dictionary.forbidden << '\n';
    out << "hunspell suffix rules\t" << dictionary.suffixRules << '\n';
    out << "hunspell ending rules read\t" << endings.size() << '\n';
}

} // namespace

std::vector<CuratedWord> parseCurated(std::string_view text, const std::string& fileName)
{
    std::vector<CuratedWord> words;
    std::unordered_map<std::string, std::size_t> lineOf;
    const std::vector<std::string_view> lines = splitLines(text);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string_view line = lines[n];
        if (trimSpace(line).empty() || line.front() == '#')
            continue;
        const std::string where = fileName + ":" + std::to_string(n + 1) + ": ";
        const std::size_t tab = line.find('\t');
        const std::string_view spelling = line.substr(0, tab);
        const std::string_view code = tab == std::string_view::npos ? std::string_view{} : line.substr(tab + 1);
        if (spelling.empty() || code.size() != static_cast<std::size_t>(kCodeWidth) ||
            spelling.find(' ') != std::string_view::npos)
            throw BuildError(where + "expected a spelling, a tab and a six-character code");
        const auto [earlier, added] = lineOf.emplace(std::string(spelling), n + 1);
        if (!added)
            throw BuildError(where + "\"" + std::string(spelling) + "\" repeats line " +
                             std::to_string(earlier->second));
        words.push_back({std::string(spelling), std::string(code)});
    }
    return words;
}

std::vector<std::string> parseWordList(std::string_view text)
{
    std::vector<std::string_view> lines = splitLines(text);
    const bool hunspell = !lines.empty() && isCount(lines.front());
    std::vector<std::string> words;
    words.reserve(lines.size());
    for (std::size_t n = hunspell ? 1 : 0; n < lines.size(); ++n) {
        std::string_view word = lines[n];
        if (hunspell)
            word = word.substr(0, word.find('/'));
        word = trimSpace(word);
        if (!word.empty())
            words.emplace_back(word);
    }
    return words;
}

namespace {
bool isUtf8(std::string_view text)
{
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(text.data(), i, length, c);
        if (c < 0)
            return false;
    }
    return true;
}
} // namespace

std::string normaliseWord(std::string_view utf8)
{
    if (!isUtf8(utf8))
        return {};
    std::string visarga;
    visarga.reserve(utf8.size() + 2);
    for (char c : utf8) {
        if (c == ':' && endsWithGujarati(visarga))
            visarga += "\u0A83";
        else
            visarga += c;
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return {};
    // Almost every word is NFC already; the check is much cheaper than a copy.
    if (nfc->isNormalizedUTF8(visarga, status) && U_SUCCESS(status))
        return visarga;
    status = U_ZERO_ERROR;
    std::string normal;
    icu::StringByteSink<std::string> sink(&normal);
    nfc->normalizeUTF8(0, visarga, sink, nullptr, status);
    return U_SUCCESS(status) ? normal : std::string{};
}

std::string_view skipReasonName(SkipReason reason)
{
    switch (reason) {
    case SkipReason::OutsideScheme:
        return "outside the spelling scheme";
    case SkipReason::TooLong:
        return "longer than 20 columns";
    case SkipReason::NoPageFile:
        return "key names no page file";
    case SkipReason::NoGlyph:
        return "no bytes in gopika.map";
    case SkipReason::OtherSpelling:
        return "supplementary, another spelling of a listed word";
    case SkipReason::Inflected:
        return "supplementary, a listed word with an ending";
    }
    return "?";
}

Pages buildPages(const std::vector<CuratedWord>& curated, const std::vector<WordSource>& lists,
                 const GlyphMap& glyphs, const std::vector<EndingRule>& endings, BuildCounts& counts)
{
    PageCollector collector(counts);
    counts.curated.words = curated.size();
    for (const CuratedWord& word : curated) {
        const translit::Result gujarati = translit::toGujarati(word.spelling);
        collector.add(gujarati.ok() ? convert(word.spelling, gujarati.text, word.code, glyphs)
                                    : Converted{SkipReason::OutsideScheme, {}, 0, {}});
    }

    // The lists overlap heavily: a word already seen as it stands costs one
    // hash look-up instead of a conversion. (Words that differ only before
    // normalisation meet again as one spelling.)
    std::unordered_set<std::string_view> seen;
    auto freshWords = [&](bool supplementary) {
        std::vector<std::string_view> fresh;
        for (const WordSource& list : lists) {
            if (list.supplementary != supplementary)
                continue;
            counts.lists.push_back({list.name, list.words.size()});
            seen.reserve(seen.size() + list.words.size());
            for (const std::string& word : list.words) {
                if (seen.insert(word).second)
                    fresh.push_back(word);
                else
                    ++counts.repeats;
            }
        }
        return fresh;
    };
    auto convertAll = [&](const std::vector<std::string_view>& fresh, const Lexicon* main) {
        std::vector<Converted> converted(fresh.size());
        inParallel(fresh.size(), [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) {
                converted[i] = convertListWord(fresh[i], glyphs);
                if (!main || converted[i].skip == SkipReason::OutsideScheme)
                    continue;
                const std::string& spelling = converted[i].record.spelling;
                if (main->contains(spelling))
                    continue; // a repeat, counted as one when collected
                if (main->hasOtherSpelling(spelling))
                    converted[i].skip = SkipReason::OtherSpelling;
                else if (const Lexicon::Verdict verdict = main->check(spelling); verdict.correct && !verdict.compound)
                    converted[i].skip = SkipReason::Inflected;
            }
        });
        collector.reserve(fresh.size() + curated.size());
        for (Converted& word : converted)
            collector.add(std::move(word));
    };

    convertAll(freshWords(false), nullptr);
    if (const std::vector<std::string_view> fresh = freshWords(true); !fresh.empty()) {
        const Lexicon main = Lexicon::fromSpellings(collector.recordSpellings(), endings);
        convertAll(fresh, &main);
    }
    return collector.takeSorted();
}

std::string pageFileText(const std::vector<Record>& records)
{
    constexpr std::size_t kLineLength = 3 * kFieldWidth + kCodeWidth + kCrLf.size();
    std::string text;
    text.reserve((records.size() + 1) * kLineLength);
    appendPadded(text, "key", kFieldWidth);
    appendPadded(text, "spelling", kFieldWidth);
    appendPadded(text, "gujarati", kFieldWidth);
    appendPadded(text, "code", kCodeWidth);
    text += kCrLf;
    for (const Record& record : records) {
        appendPadded(text, record.key, kFieldWidth);
        appendPadded(text, record.spelling, kFieldWidth);
        appendPadded(text, record.bytes, kFieldWidth);
        appendPadded(text, record.code, kCodeWidth);
        text += kCrLf;
    }
    return text;
}

void writeDataSet(const Pages& pages, const std::string& tablesDir, const std::string& outputDir,
                  bool force, BuildCounts& counts)
{
    for (std::size_t p = 0; p < kPageCount; ++p) {
        counts.pageLines[p] = pages[p].size() + 1;
        if (counts.pageLines[p] > kMaxPageLines)
            throw BuildError(pageFileName(kPageLetters.substr(p, 1)) + " would hold " +
                             std::to_string(counts.pageLines[p]) + " lines, more than " +
                             std::to_string(kMaxPageLines));
    }
    const fs::path target = fs::absolute(fs::path(outputDir)).lexically_normal();
    const fs::path folder = target.has_filename() ? target : target.parent_path();
    checkTarget(folder, force);

    TemporaryFolder built(folder);
    for (std::size_t p = 0; p < kPageCount; ++p)
        writeWholeFile(built.path() / pageFileName(kPageLetters.substr(p, 1)), pageFileText(pages[p]));
    for (std::string_view table : kTableFiles)
        writeWholeFile(built.path() / table, readWholeFile(DataSet(tablesDir).path(table)));
    checkTarget(folder, force); // again: another build may have finished meanwhile
    moveIntoPlace(built, folder);
}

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
    for (std::size_t p = 0; p < kPageCount; ++p)
        out << "lines\t" << pageFileName(kPageLetters.substr(p, 1)) << '\t' << counts.pageLines[p] << '\n';
}

int runBuildDictionary(const std::vector<std::string>& arguments, const std::string& defaultTables,
                       const std::string& defaultCurated, std::ostream& out, std::ostream& err)
{
    constexpr int kError = 2;
    constexpr std::string_view kUsage =
        "usage: quorle-build-dictionary [--force] [--curated FILE] [--tables DIR] [--output DIR]\n"
        "                               [--hunspell DIR] [--supplement LIST]... [--locale-names] LIST...";
    bool force = false;
    bool localeNames = false;
    std::string curatedPath = defaultCurated;
    std::string tablesDir = defaultTables;
    std::string outputDir;
    std::string hunspellDir;
    std::vector<std::string> listPaths;
    std::vector<std::string> supplementPaths;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool takesValue = argument == "--curated" || argument == "--tables" || argument == "--output" ||
                                argument == "--hunspell" || argument == "--supplement";
        if (takesValue && i + 1 == arguments.size()) {
            err << "quorle-build-dictionary: " << argument << " needs a value\n" << kUsage << '\n';
            return kError;
        }
        if (argument == "--help") {
            out << kUsage << '\n';
            return 0;
        } else if (argument == "--force") {
            force = true;
        } else if (argument == "--locale-names") {
            localeNames = true;
        } else if (argument == "--curated") {
            curatedPath = arguments[++i];
        } else if (argument == "--tables") {
            tablesDir = arguments[++i];
        } else if (argument == "--output") {
            outputDir = arguments[++i];
        } else if (argument == "--hunspell") {
            hunspellDir = arguments[++i];
        } else if (argument == "--supplement") {
            supplementPaths.push_back(arguments[++i]);
        } else if (argument.starts_with("--")) {
            err << "quorle-build-dictionary: unknown option " << argument << '\n' << kUsage << '\n';
            return kError;
        } else {
            listPaths.push_back(argument);
        }
    }
    if (outputDir.empty() && hunspellDir.empty()) {
        err << "quorle-build-dictionary: --output or --hunspell is missing\n" << kUsage << '\n';
        return kError;
    }
    try {
        std::vector<WordSource> lists;
        for (const std::string& path : listPaths)
            lists.push_back({path, parseWordList(readWholeFile(path))});
        for (const std::string& path : supplementPaths)
            lists.push_back({path, parseWordList(readWholeFile(path)), true});
        if (localeNames)
            lists.push_back({"ICU locale names", gujaratiLocaleNames(), true});
        const std::vector<CuratedWord> curated = parseCurated(readWholeFile(curatedPath), curatedPath);
        DiskTextFiles files;
        const GlyphMap glyphs = GlyphMap::load(files, DataSet(tablesDir).path(kGlyphMapFileName));

        BuildCounts counts;
        counts.curated.name = curatedPath;
        const std::vector<EndingRule> endings = readEndings(tablesDir);
        const Pages pages = buildPages(curated, lists, glyphs, endings, counts);
        if (!outputDir.empty())
            writeDataSet(pages, tablesDir, outputDir, force, counts);
        printCounts(out, counts);
        if (!hunspellDir.empty())
            exportHunspell(pages, endings, hunspellDir, out);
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
