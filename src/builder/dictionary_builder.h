#pragma once
// Turns Unicode Gujarati word lists and the curated list of roman spellings
// with part-of-speech codes into the records of a data set: one record per
// spelling, each page in Gujarati letter order.
#include "builder/word_lists.h"

#include "core/lexicon.h"
#include "startup/glyph_map.h"
#include "startup/data_set.h"
#include "startup/page_record.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorle::builder {

inline constexpr std::string_view kNoCode = "------";
inline constexpr std::size_t kPageCount = kPageLetters.size();

enum class SkipReason {
    OutsideScheme, // the transliteration refuses the word
    TooLong,       // key, spelling or bytes do not fit a record field
    NoPageFile,    // the key names no page file and is no ઍ or ઑ word's (candra.txt)
    NoGlyph,       // gopika.map has no bytes for one of its characters
    // Supplementary lists only: another spelling of a word of the main lists
    // (the same lookup key), most likely that word misspelt.
    OtherSpelling,
    // Supplementary lists only: a word of the main lists with an ending,
    // which the checker accepts without a record of its own.
    Inflected,
    // Supplementary lists that may hold misspellings: a word of the main
    // lists with a virama left out or a consonant doubled.
    OneSlip,
};
inline constexpr std::size_t kSkipReasonCount = 7;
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
    std::size_t records = 0;       // candra.txt's included
    std::size_t candraRecords = 0; // words whose key names no page file (ઍ, ઑ)
    std::array<std::size_t, 4> classes{}; // stems by their classes (index: the class bits)
    std::array<std::size_t, kPageCount> pageLines{}; // header line included
};

struct WordSource {
    std::string name;
    std::vector<std::string> words;
    // A list trusted less than the main ones: it may hold misspelt variants
    // of their words, which are left out (SkipReason::OtherSpelling).
    bool supplementary = false;
    // A supplementary list that may hold misspellings of the main words of
    // other kinds too (a word list read off scanned text, not a curated
    // list of names): a word one slip from a main word is left out.
    bool mayHoldSlips = false;
};

// Records of each page letter (in kPageLetters order), sorted.
using Pages = std::array<std::vector<Record>, kPageCount>;

struct Dictionary {
    Pages pages;
    // The records whose key names no page file (words beginning with ઍ or
    // ઑ), sorted as a page: candra.txt, which only the text checker reads.
    std::vector<Record> candra;
    // The classes of the stems the listed words tell (word_classes.h): wordclass.txt.
    std::vector<StemClass> classes;
};

// Turns every word into at most one record; curated words come first, so
// their codes stay with their spellings, and the main lists before the
// supplementary ones, whose words are checked against the main lists'
// words, `endings` and the classes the main words show. Fills `counts`
// except pageLines.
Dictionary buildDictionary(const std::vector<CuratedWord>& curated, const std::vector<WordSource>& lists,
                           const GlyphMap& glyphs, const std::vector<EndingRule>& endings, BuildCounts& counts);

// The spellings of the records, page after page (then candra.txt's).
std::vector<std::string> spellingsOf(const Pages& pages);
std::vector<std::string> spellingsOf(const Dictionary& dictionary);

} // namespace quorle::builder
