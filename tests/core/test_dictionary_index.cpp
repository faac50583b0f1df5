// The compiled index: the same answers as the page files, refused when a page
// file changed, when it is of another version and when it is damaged, each
// with its reason; the checker then reads the page files and says why.
#include "core/dictionary_index.h"
#include "core/lexicon.h"
#include "core/word_sources.h"
#include "platform/text_files.h"
#include "startup/data_set.h"
#include "support/build_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace quorle {
namespace {

namespace fs = std::filesystem;
using State = IndexOpening::State;

// A copy of the starter data set with its index, in a folder of its own.
class IndexedDataSet {
public:
    IndexedDataSet()
        : folder_(fs::temp_directory_path() / ("quorle-index-" + std::to_string(::getpid()) + "-" +
                                               std::to_string(++count_)))
    {
        fs::copy(QUORLE_DATA_DIR, folder_);
        DiskTextFiles files;
        writeIndex(dictionaryIndexOf(files, dataSet()));
    }
    ~IndexedDataSet() { fs::remove_all(folder_); }
    IndexedDataSet(const IndexedDataSet&) = delete;
    IndexedDataSet& operator=(const IndexedDataSet&) = delete;

    DataSet dataSet() const { return DataSet(folder_.string()); }
    fs::path path(std::string_view name) const { return folder_ / name; }
    std::string index() const
    {
        std::ifstream in(path(kIndexFileName), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void writeIndex(const std::string& bytes) const
    {
        std::ofstream(path(kIndexFileName), std::ios::binary | std::ios::trunc) << bytes;
    }
    Lexicon load() const
    {
        DiskTextFiles files;
        return Lexicon::load(files, dataSet());
    }

private:
    static inline int count_ = 0;
    fs::path folder_;
};

bool noticed(const Lexicon& lexicon, const std::string& part)
{
    for (const std::string& notice : lexicon.notices())
        if (notice.find(part) != std::string::npos && notice.find("quorle-build-dictionary --index") != std::string::npos)
            return true;
    return false;
}

TEST(DictionaryIndex, GivesTheAnswersOfThePageFiles)
{
    const IndexedDataSet data;
    // A stem no page file lists keeps its class too.
    std::ofstream(data.path(kWordClassesFileName), std::ios::app) << "kAgaLavu^\tverb\n";
    // The evidence: nokarI counted, so that nokar, which one list names and
    // the text never holds, is its slip.
    std::ofstream(data.path(kWordSourcesFileName)) << "nokarI 2 5\nvepArI 3\n";
    {
        DiskTextFiles files;
        data.writeIndex(dictionaryIndexOf(files, data.dataSet()));
    }
    {
        // Its suggestion index is sound and made with this program's rules.
        const IndexOpening opening = openDictionaryIndex(data.dataSet());
        ASSERT_EQ(opening.state, State::Used);
        opening.late.check();
        (void)SuggestionIndex::view([&](std::uint32_t id) { return opening.late.section(id); }, opening.words.size());
        EXPECT_EQ(opening.late.section(SuggestionIndex::kRulesSection),
                  SuggestionIndex::rulesStamp([&](std::uint32_t i) { return opening.words[i].spelling; },
                                              opening.words.size()));
    }
    const Lexicon indexed = data.load();
    EXPECT_FALSE(noticed(indexed, ""));
    // A word added to a dictionary loaded from the index (a tool's, not a
    // session's) is taken as it would be from the page files.
    Lexicon grown = data.load();
    grown.add("kAgaLo");
    EXPECT_TRUE(grown.contains("kAgaLo"));
    EXPECT_TRUE(grown.check("ADaTano").correct);
    EXPECT_EQ(grown.size(), indexed.size() + 1);
    fs::remove(data.path(kIndexFileName));
    const Lexicon fromPages = data.load();
    EXPECT_TRUE(fromPages.notices().empty()) << "a small data set without an index is not told so";

    enum Kind { Listed, OtherSpelling, StemWithEnding, Compound, Unlisted };
    const struct {
        const char* word;
        Kind kind;
    } cases[] = {
        {"ADaT", Listed},         {"kAgaL", Listed},          {"kAkA", Listed},
        {"amir", OtherSpelling},  {"bimAr", OtherSpelling},   {"ADaTano", StemWithEnding},
        {"kAgaLamA^", StemWithEnding}, {"kAgaLakAkA", Compound}, {"kAgaLakAch", Compound},
        {"rame", StemWithEnding}, // a verb's ending: wordclass.txt read from the index too
        {"xyz", Unlisted},        {"kAgaLx", Unlisted},
        // Misspelled words with suggestions found through the suggestion
        // index, the index's own (checked at this first use) or built.
        {"kAgal", Unlisted},      {"AdaT", Unlisted},         {"kAmal", Unlisted},
        {"gahar", Unlisted},
        {"nokar", Unlisted}, // listed, but a slip of the counted nokarI
    };
    for (const auto& c : cases) {
        const Lexicon::Verdict expected = fromPages.check(c.word);
        const Kind kind = expected.compound           ? Compound
                          : !expected.root.empty()    ? StemWithEnding
                          : expected.correct          ? Listed
                          : fromPages.hasOtherSpelling(c.word) ? OtherSpelling
                                                      : Unlisted;
        EXPECT_EQ(kind, c.kind) << c.word << ": the table should cover every verdict";
        const Lexicon::Verdict verdict = indexed.check(c.word);
        EXPECT_EQ(verdict.correct, expected.correct) << c.word;
        EXPECT_EQ(verdict.root, expected.root) << c.word;
        EXPECT_EQ(verdict.compound, expected.compound) << c.word;
        EXPECT_EQ(indexed.suggest(c.word), fromPages.suggest(c.word)) << c.word;
        EXPECT_EQ(indexed.classesOf(c.word), fromPages.classesOf(c.word)) << c.word;
    }
    EXPECT_EQ(indexed.size(), fromPages.size());
    EXPECT_FALSE(indexed.suggest("kAgal").empty());
    EXPECT_FALSE(indexed.check("nokar").correct);
    for (const char* stem : {"bolavu^", "kAgaL", "kAgaLavu^"})
        EXPECT_EQ(indexed.classesOf(stem), fromPages.classesOf(stem)) << stem;
    EXPECT_EQ(indexed.classesOf("bolavu^"), kNoun | kVerb);
    EXPECT_EQ(indexed.classesOf("kAgaLavu^"), kVerb);
}

TEST(DictionaryIndex, AChangedPageFileIsNoticed)
{
    const IndexedDataSet data;
    // The same bytes at another time (a copy that did not keep it): still used.
    const auto page = data.path("pgk.txt");
    fs::last_write_time(page, fs::last_write_time(page) - std::chrono::hours(24));
    EXPECT_EQ(openDictionaryIndex(data.dataSet()).state, State::Used);

    std::ofstream(page, std::ios::app) << "kamaLak             kamaLak                                 f-----\r\n";
    const IndexOpening opening = openDictionaryIndex(data.dataSet());
    EXPECT_EQ(opening.state, State::Stale);
    EXPECT_NE(opening.reason.find("pgk.txt"), std::string::npos) << opening.reason;
    const Lexicon lexicon = data.load();
    EXPECT_TRUE(noticed(lexicon, "out of date: pgk.txt")) << lexicon.notices().front();
    EXPECT_TRUE(lexicon.contains("kamaLak")); // read from the page files

    fs::remove(data.path("pgz.txt"));
    EXPECT_NE(openDictionaryIndex(data.dataSet()).reason.find("pgk.txt"), std::string::npos);

    // The tables the index holds whole are stamped as the page files are.
    const IndexedDataSet classes;
    std::ofstream(classes.path(kWordClassesFileName), std::ios::app) << "kAgaL\tverb\n";
    EXPECT_NE(openDictionaryIndex(classes.dataSet()).reason.find("wordclass.txt"), std::string::npos);
}

TEST(DictionaryIndex, ADamagedIndexIsRefusedWithItsReason)
{
    const IndexedDataSet data;
    const std::string good = data.index();
    // The word table's entries pointing past the text, under a valid checksum.
    std::string crafted;
    {
        const IndexFile index(good);
        std::string entries(index.section(WordTable::kEntrySection));
        const std::uint32_t far = 1u << 30;
        std::memcpy(entries.data() + sizeof(WordTable::Record), &far, sizeof far);
        std::vector<IndexSection> sections;
        for (std::uint32_t id : {kPageStampSection, WordTable::kTextSection, WordTable::kSpellingSlotSection,
                                 WordTable::kKeySlotSection, WordTable::kChainSection, WordTable::kCountSection,
                                 kEntryClassesSection})
            sections.push_back({id, index.section(id)});
        sections.push_back({WordTable::kEntrySection, entries});
        crafted = encodeIndex(sections);
    }
    std::string flipped = good; // a letter of the words
    flipped[static_cast<std::size_t>(IndexFile(good).section(WordTable::kTextSection).data() - good.data())] ^= 0x20;
    std::string otherVersion = good; // the layout before this one
    otherVersion[8] = 2;
    const struct {
        std::string bytes;
        State state;
        const char* reason;
    } cases[] = {
        {good.substr(0, good.size() / 2), State::Damaged, "truncated"},
        {good.substr(0, 10), State::Damaged, "truncated"},
        {"", State::Damaged, "truncated"},
        {flipped, State::Damaged, "checksum"},
        {"QUORLIDY" + good.substr(8), State::Damaged, "signature"},
        {otherVersion, State::OtherVersion, "version 2"},
    };
    for (const auto& c : cases) {
        data.writeIndex(c.bytes);
        const IndexOpening opening = openDictionaryIndex(data.dataSet());
        EXPECT_EQ(opening.state, c.state) << c.reason;
        EXPECT_NE(opening.reason.find(c.reason), std::string::npos) << opening.reason;
        const Lexicon lexicon = data.load();
        EXPECT_TRUE(noticed(lexicon, opening.reason)) << c.reason;
        EXPECT_TRUE(lexicon.check("ADaTano").correct); // from the page files
    }

    // A crafted entry under a valid checksum is met where it is used: it
    // spells nothing, and the other words stay listed.
    const IndexFile goodIndex(good);
    const WordTable goodWords = WordTable::view([&](std::uint32_t id) { return goodIndex.section(id); }, nullptr);
    const std::string damagedWord(goodWords[1].spelling), nextWord(goodWords[2].spelling);
    data.writeIndex(crafted);
    ASSERT_EQ(openDictionaryIndex(data.dataSet()).state, State::Used);
    const Lexicon lexicon = data.load();
    EXPECT_FALSE(lexicon.contains(damagedWord));
    EXPECT_TRUE(lexicon.contains(nextWord));
    const std::vector<std::string> suggested = lexicon.suggest(damagedWord);
    EXPECT_EQ(std::ranges::count(suggested, damagedWord), 0);
}

TEST(DictionaryIndex, ADamagedSuggestionIndexIsFoundAtItsFirstUseAndBuiltInstead)
{
    const IndexedDataSet data;
    const std::string good = data.index();
    // The index made anew with some of its late sections changed.
    const std::vector<std::uint32_t> lateIds = {SuggestionIndex::kBucketSection, SuggestionIndex::kHashSection,
                                                SuggestionIndex::kEntrySection, SuggestionIndex::kLetterSection,
                                                SuggestionIndex::kLetterStartSection, SuggestionIndex::kRulesSection};
    auto lateSection = [&](std::uint32_t id) { return std::string(IndexFile(good).late().section(id)); };
    auto withLate = [&](std::uint32_t changedId, const std::string& changed) {
        const IndexFile index(good);
        std::vector<IndexSection> sections;
        for (std::uint32_t id : {kPageStampSection, WordTable::kTextSection, WordTable::kEntrySection,
                                 WordTable::kSpellingSlotSection, WordTable::kKeySlotSection, WordTable::kChainSection,
                                 WordTable::kCountSection, kEntryClassesSection})
            sections.push_back({id, index.section(id)});
        std::vector<IndexSection> late;
        for (std::uint32_t id : lateIds)
            late.push_back({id, id == changedId ? std::string_view(changed) : index.late().section(id)});
        return encodeIndex(sections, late);
    };
    std::string farEntry = lateSection(SuggestionIndex::kEntrySection);
    const auto far = static_cast<std::uint32_t>(IndexFile(good).section(kEntryClassesSection).size());
    std::memcpy(farEntry.data(), &far, sizeof far); // the first number's entry, past the last
    std::string flipped = good;
    flipped[flipped.size() - 12] ^= 0x20;
    std::string buckets = lateSection(SuggestionIndex::kBucketSection);
    std::memset(buckets.data() + sizeof(std::uint32_t), 0xFF, sizeof(std::uint32_t)); // past the numbers
    std::string otherRules = lateSection(SuggestionIndex::kRulesSection);
    otherRules[0] ^= 0x01;

    fs::remove(data.path(kIndexFileName));
    const Lexicon fromPages = data.load();
    const struct {
        std::string bytes;
        const char* reason;
    } cases[] = {
        {flipped, "checksum of its suggestion index"},
        {withLate(SuggestionIndex::kEntrySection, farEntry), "suggestion number 0 names no entry"},
        {withLate(SuggestionIndex::kBucketSection, buckets), "buckets are out of order at 1"},
    };
    for (const auto& c : cases) {
        data.writeIndex(c.bytes);
        // Used for checking: a start does not read the suggestion index.
        const IndexOpening opening = openDictionaryIndex(data.dataSet());
        ASSERT_EQ(opening.state, State::Used) << c.reason;
        try {
            opening.late.check();
            (void)SuggestionIndex::view([&](std::uint32_t id) { return opening.late.section(id); }, opening.words.size());
            ADD_FAILURE() << c.reason << ": not refused";
        } catch (const IndexError& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
        EXPECT_EQ(data.load().suggest("kAgal"), fromPages.suggest("kAgal")) << c.reason;
    }

    // Sound, but made with other rules of letters (its stamp differs from
    // what this program makes of the words): built instead too.
    data.writeIndex(withLate(SuggestionIndex::kRulesSection, otherRules));
    EXPECT_EQ(openDictionaryIndex(data.dataSet()).state, State::Used);
    EXPECT_EQ(data.load().suggest("kAgal"), fromPages.suggest("kAgal"));
}

} // namespace
} // namespace quorle
