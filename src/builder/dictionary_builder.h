#pragma once
// Builds a full data set from Unicode Gujarati word lists and the curated list
// of roman spellings with part-of-speech codes: one record per spelling, each
// page file in Gujarati letter order, written into a temporary folder and
// renamed into place so that no reader ever sees a half-written data set.
#include "engine/lexicon.h"
#include "startup/glyph_map.h"
#include "startup/data_set.h"

#include <array>
#include <cstddef>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorle::builder {

// Any fault that stops the build: a file that cannot be read or written, a
// malformed curated line, a folder the build may not replace.
class BuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int kFieldWidth = 20;
inline constexpr int kCodeWidth = 6;
inline constexpr std::string_view kNoCode = "------";
// Readers count a page file's lines in 16-bit integers.
inline constexpr std::size_t kMaxPageLines = 32767;
inline constexpr std::size_t kPageCount = kPageLetters.size();

struct CuratedWord {
    std::string spelling;
    std::string code;
};

// "spelling TAB code" lines; blank lines and lines starting with '#' are
// comments. Throws BuildError naming the line of a malformed or repeated one.
std::vector<CuratedWord> parseCurated(std::string_view text, const std::string& fileName);

// One word per line. A hunspell .dic (first line a count) is recognised: the
// count is dropped and "/flags" stripped. Blank lines are no words.
std::vector<std::string> parseWordList(std::string_view text);

// The word as the transliteration expects it: ASCII ':' after a Gujarati
// letter becomes the visarga (the lists write it so), then NFC. Empty when
// the text is not valid UTF-8.
std::string normaliseWord(std::string_view utf8);

enum class SkipReason {
    OutsideScheme, // the transliteration refuses the word
    TooLong,       // key, spelling or bytes do not fit a 20-column field
    NoPageFile,    // the key starts with a character that names no page file
    NoGlyph,       // gopika.map has no bytes for one of its characters
    // Supplementary lists only: another spelling of a word of the main lists
    // (the same lookup key), most likely that word misspelt.
    OtherSpelling,
    // Supplementary lists only: a word of the main lists with an ending,
    // which the checker accepts without a record of its own.
    Inflected,
};
inline constexpr std::size_t kSkipReasonCount = 6;
std::string_view skipReasonName(SkipReason reason);

struct Record {
    std::string key;
    std::string spelling;
    std::string bytes; // the Gujarati form through gopika.map
    std::string code;
};

struct SourceCount {
    std::string name;
    std::size_t words = 0;
};

struct BuildCounts {
    std::vector<SourceCount> lists;
    SourceCount curated;
    // Words whose spelling an earlier word already gave (the lists overlap).
    std::size_t repeats = 0;
    std::array<std::size_t, kSkipReasonCount> skipped{};
    std::size_t records = 0;
    std::array<std::size_t, kPageCount> pageLines{}; // header line included
};

struct WordSource {
    std::string name;
    std::vector<std::string> words;
    // A list trusted less than the main ones: it may hold misspelt variants
    // of their words, which are left out (SkipReason::OtherSpelling).
    bool supplementary = false;
};

// Records of each page letter (in kPageLetters order), sorted.
using Pages = std::array<std::vector<Record>, kPageCount>;

// Turns every word into at most one record; curated words come first, so
// their codes stay with their spellings, and the main lists before the
// supplementary ones, whose words are checked against the main lists'
// words and `endings`. Fills `counts` except pageLines.
Pages buildPages(const std::vector<CuratedWord>& curated, const std::vector<WordSource>& lists,
                 const GlyphMap& glyphs, const std::vector<EndingRule>& endings, BuildCounts& counts);

// The whole page file: header line, then one 66-column record a line, CR LF.
std::string pageFileText(const std::vector<Record>& records);

// Writes the page files and copies key.txt, wordformat.txt, longtext.txt and
// gopika.map from `tablesDir` into a new folder beside `outputDir`, then
// renames it into place. A folder that already holds a data set is replaced
// only with `force`; a folder holding other files never is. Fills pageLines.
void writeDataSet(const Pages& pages, const std::string& tablesDir, const std::string& outputDir,
                  bool force, BuildCounts& counts);

// Words read, records written, skipped by reason and lines per page, one
// tab-separated line each.
void printCounts(std::ostream& out, const BuildCounts& counts);

// The command `quorle-build-dictionary [--force] [--curated FILE]
// [--tables DIR] [--output DIR] [--hunspell DIR] [--supplement LIST]...
// LIST...`: 0 on success, 2 on any error.
int runBuildDictionary(const std::vector<std::string>& arguments, const std::string& defaultTables,
                       const std::string& defaultCurated, std::ostream& out, std::ostream& err);

} // namespace quorle::builder
