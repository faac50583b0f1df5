#pragma once
// The whole dictionary in memory, for checking running text fast: every
// spelling of the page files, grouped by lookup key and by consonant skeleton,
// and the table of inflectional endings (endings.txt) that lets a word be
// accepted as a dictionary stem plus an ending.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorle {

class DataSet;
class TextFiles;

inline constexpr std::string_view kEndingsFileName = "endings.txt";
// The word class of each stem the builder could tell (format in README.md).
inline constexpr std::string_view kWordClassesFileName = "wordclass.txt";
// Records of the words whose lookup key names no page file (those beginning
// with the candra vowels ઍ and ઑ), in the page files' record format: only
// the text checker reads them.
inline constexpr std::string_view kCandraFileName = "candra.txt";

// Word classes as bits: an ending of a class is accepted on a stem of that
// class. 0 on a rule: any stem (an unmarked line); on a stem: none known.
using WordClasses = std::uint8_t;
inline constexpr WordClasses kNoun = 1; // nouns and adjectives: case forms, plural, gender
inline constexpr WordClasses kVerb = 2; // verbs, by their infinitive: tenses, participles

// "noun", "verb", "noun verb"; empty for none.
std::string wordClassNames(WordClasses classes);
// The classes named by blank-separated words ("noun verb"); nothing for an
// unknown name or none at all.
std::optional<WordClasses> parseWordClasses(std::string_view names);

// One line of endings.txt: a word is the stem's spelling with `strip` taken
// off its end and one of `endings` put in its place ("" for nothing), on a
// stem of one of `classes` (any stem when 0).
struct EndingRule {
    std::string strip;
    std::vector<std::string> endings;
    WordClasses classes = 0;
    bool operator==(const EndingRule&) const = default;
};

// Parses the text of endings.txt (format in README.md: "[CLASS] STRIP:
// ENDING ...", the class optional, "-" for nothing, "#" begins a comment).
// Throws std::invalid_argument ("Line N: reason") for a line without a
// colon, without an ending, with an unknown class or with a character
// outside the roman scheme.
std::vector<EndingRule> parseEndings(std::string_view text);

// A stem's spelling and its classes (a line of wordclass.txt).
struct StemClass {
    std::string spelling;
    WordClasses classes = 0;
    bool operator==(const StemClass&) const = default;
};

// Parses wordclass.txt: "SPELLING TAB CLASSES" a line. Throws
// std::invalid_argument ("Line N: reason") for a line without both.
std::vector<StemClass> parseWordClassLines(std::string_view text);

// The word made of what is left of a stem and an ending of the table: a
// consonant meets an ending that begins with a consonant through the
// inherent a (ghar + no = gharano), unless a leading "+" joins them through
// the virama (kar + +yo = karyo).
std::string joinEnding(std::string_view part, std::string_view ending);

class Lexicon {
public:
    Lexicon();
    ~Lexicon();
    Lexicon(Lexicon&&) noexcept;
    Lexicon& operator=(Lexicon&&) noexcept;
    Lexicon(const Lexicon&) = delete;
    Lexicon& operator=(const Lexicon&) = delete;

    // The words of the data set (page files and candra.txt) from its
    // compiled index (dictionary.idx, mapped, not read) when it matches
    // them; else from every one of those files (records: spelling field, key
    // field), with a notice saying why the index was not used (stale, of
    // another version, damaged, or missing beside large page files). Then
    // wordclass.txt and endings.txt when present. A missing page file is
    // skipped; one that cannot be read (a directory, a FIFO, no permission)
    // throws a RunTimeError naming the reason and the file, and so does a
    // bad line of endings.txt (its number and what is wrong). A missing or
    // empty endings.txt is no error, but a notice.
    static Lexicon load(TextFiles& files, const DataSet& dataSet);
    // The dictionary of the data set, loaded once per process: every caller
    // for the same folder shares one copy while any holds it. It is never
    // changed; a front-end checks through a Lexicon(shared) of its own.
    static std::shared_ptr<const Lexicon> loadShared(TextFiles& files, const DataSet& dataSet);
    // A session over a shared dictionary: it checks and suggests as the
    // dictionary would, and words added to it (accepted for the session or
    // from a personal list) stay its own, so sessions on other threads and
    // windows never see them and the dictionary needs no lock.
    explicit Lexicon(std::shared_ptr<const Lexicon> dictionary);
    // A lexicon of the given spellings, endings, stems' classes and
    // word_sources.txt's text (tests, tools).
    static Lexicon fromSpellings(const std::vector<std::string>& spellings,
                                 std::vector<EndingRule> endings = {}, const std::vector<StemClass>& classes = {},
                                 std::string wordSources = {});

    // The exact spelling is in the dictionary (or was added).
    bool contains(std::string_view roman) const;

    // root: the dictionary stem when accepted as stem + ending; compound:
    // accepted as two words written as one.
    struct Verdict {
        bool correct = false;
        std::string root;
        bool compound = false;
    };
    // Correct when the spelling is in the dictionary, unless one list alone
    // names it, the counted text never holds it and it is a slip of a word
    // the text holds (isSlipOfCountedWord); correct when it is a listed
    // word or stem with an ending with its candra marks left out
    // (isListedWithCandraLeftOut). Else, when the word's
    // lookup key is some other listed spelling's key, misspelled (i/I, u/U,
    // R/ru, S/sh, Gn/gn confusions). Else correct when it is a listed stem,
    // spelt exactly, with an ending of endings.txt of the stem's class
    // (takesEnding), unless it is a listed word with a virama left out
    // (isListedWithViramaLeftOut) or a slip of a counted word while the
    // text holds none of the stems it reads as. Else, unless a listed
    // stem with an ending has the word's key (hasOtherSpelling) or a listed
    // word is one slip within kCompoundSlipLimit away, correct
    // when it is a compound as Gujarati writes them (shabDa + mALA): a
    // listed word of at least kCompoundFirstConsonants consonants (or a
    // prefix of Data::kCompoundPrefixes, પુનઃ or બિન) followed
    // by another, or by a listed stem with an ending, of at least
    // kCompoundSecondConsonants, the consonant ending the first part not the
    // one beginning the second. Else misspelled.
    Verdict check(std::string_view roman) const;
    static constexpr int kCompoundFirstConsonants = 3;
    static constexpr int kCompoundSecondConsonants = 2;
    // A compound is refused when a listed word is this near it in slips
    // (slip_costs.h): one likely slip (a sign dropped or added, a confused
    // pair, a letter doubled).
    static constexpr int kCompoundSlipLimit = 5;

    // The listed stem of the word read as a stem, spelt exactly, with an
    // ending of its class (whatever other spelling its key may have); empty
    // when none.
    std::string listedStem(std::string_view roman) const;

    // The classes the data set gives the spelling; 0 when none is known.
    WordClasses classesOf(std::string_view spelling) const;
    // A stem of these classes takes an ending of a rule of `ruleClasses`:
    // any stem an unmarked rule's, a classed stem its own classes' and a stem
    // of no known class a noun's (kUnclassifiedTakes).
    static bool takesEnding(WordClasses stemClasses, WordClasses ruleClasses)
    {
        return ruleClasses == 0 || ((stemClasses == 0 ? kUnclassifiedTakes : stemClasses) & ruleClasses) != 0;
    }
    static constexpr WordClasses kUnclassifiedTakes = kNoun;

    // Some listed spelling other than the word, or a listed stem with an
    // ending, has the word's lookup key: the word is then most likely that
    // word misspelt.
    bool hasOtherSpelling(std::string_view roman) const;
    // A listed word other than the word is one slip costing at most `limit`
    // (slip_costs.h) away from it.
    bool isListedOneSlipAway(std::string_view roman, int limit) const;
    // A listed word is the word with a virama put between two of its
    // consonants: the word is most likely that word with the virama left out.
    bool isListedWithViramaLeftOut(std::string_view roman) const;
    // The spelling is a listed word, or a listed stem with an ending, with
    // every candra mark left out (ઓફિસ for ઑફિસ, બેન્કમાં for બૅન્ક + માં):
    // writers leave it out of loanwords' ઑ and ઍ as often as not. Words of
    // more than kMostCandraVowels o and e letters are not tried.
    bool isListedWithCandraLeftOut(std::string_view roman) const;
    static constexpr std::size_t kMostCandraVowels = 6;
    // A word the counted text holds at least kLeastCountedTimes times
    // (word_sources.txt) is one slip costing at most kCountedSlipLimit away:
    // a sign, a confused pair, a letter doubled or left out; but not one
    // that reads as one of `stems` (the word's own) with an ending.
    bool isSlipOfCountedWord(std::string_view roman, const std::vector<std::string>& stems = {}) const;
    static constexpr int kCountedSlipLimit = 7;
    static constexpr unsigned kLeastCountedTimes = 2;

    // Spellings to offer for a word, best first, at most `most`, never the
    // word itself: first the listed spellings of its lookup key (the closest
    // first), then words within a small edit distance found through the
    // consonant skeleton, ranked by distance, then by how near their length
    // and letters are. For a stem + ending word with a misspelt stem, the
    // stem's suggestions carry the ending. `cutAfterVirama`: the word was
    // written with a virama at its end, which the roman scheme cannot spell
    // (ડિસ્ for ડિસ્ક): `roman` is the word without it, and the words are
    // weighed against the word as written, the letter it lacks one edit.
    std::vector<std::string> suggest(std::string_view roman, std::size_t most = 10,
                                     bool cutAfterVirama = false) const;
    // The same for a word in Gujarati script that the roman scheme cannot
    // spell (અજઞાત, સંગ્હ): the listed words near its letters.
    std::vector<std::string> suggestForScript(std::string_view gujarati, std::size_t most = 10) const;

    // A word accepted from now on (a session's "accept" or a personal list).
    void add(std::string roman);

    std::size_t size() const;                       // distinct spellings
    std::size_t endingCount() const;                // endings of all rules
    const std::vector<EndingRule>& endings() const;
    // What the user should be told once about the tables the lexicon was
    // loaded from (an index not used, a missing or empty endings.txt);
    // front-ends show them.
    const std::vector<std::string>& notices() const;

private:
    struct Data;
    // suggest's search: the listed spellings of `roman`'s key first (none
    // when it is empty), then the words near `letters`.
    std::vector<std::string> suggestNear(std::string_view roman, std::string_view letters, std::size_t most) const;
    std::unique_ptr<Data> data_;
};

} // namespace quorle
