#pragma once
// The compiled index of a data set's dictionary, written by the builder
// beside the page files and used by the text checker straight from a
// read-only memory map. Little-endian, every section 8-byte aligned:
//
//   header     "QUORLIDX", format version (u32), section count (u32),
//              file size (u64), checksum (u64: XXH3 of every byte after
//              the header up to the late part), where the late part begins
//              (u64; the file size when there is none), the late part's
//              checksum (u64: XXH3 of its bytes)
//   directory  per section: id (four letters, u32), 0 (u32), offset from
//              the file's start (u64), size (u64)
//   sections   PAGE: per file of the words (the page files, then
//              candra.txt), as the index was made from it: its name (24
//              bytes), present, size, modification time in whole seconds,
//              XXH3 of its bytes (56 bytes a file)
//              and then the same of the tables below
//              WTXT, WENT, WSPL, WKEY, WNXT, WCNT: the word table
//              (word_table.h)
//              WCLE: the word classes of each entry's spelling (one byte an
//              entry, none for a spelling of no class)
//              WCLS: the lines of wordclass.txt whose stem no entry spells
//              WEVD: the evidence of word_sources.txt for each entry (u32
//              an entry, word_sources.h's packedEvidence), WTMS: the entries
//              the counted text holds (u32 each); both empty without it
//   late part  sections checked at their first use, not at every start:
//              SBKT, SHSH, SENT, SLTR, SLAT: the suggestion index
//              (suggestion_index.h),
//              SRUL: the stamp of the rules of letters it was made with
//
// A reader ignores sections it does not know, so tables can be added
// without a new version; a change to a known section needs one.
#include "core/suggestion_index.h"
#include "core/word_table.h"
#include "platform/mapped_file.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorle {

class DataSet;
class TextFiles;

inline constexpr std::string_view kIndexFileName = "dictionary.idx";
inline constexpr std::uint32_t kIndexFormatVersion = 3;
inline constexpr std::uint32_t kPageStampSection = sectionId("PAGE");
inline constexpr std::uint32_t kWordClassesSection = sectionId("WCLS");
// word_sources.txt's evidence, a u32 an entry (packedEvidence; empty when
// the data set has no such file), and the entries the counted text holds.
inline constexpr std::uint32_t kEntryEvidenceSection = sectionId("WEVD");
inline constexpr std::uint32_t kCountedEntriesSection = sectionId("WTMS");
inline constexpr std::uint32_t kEntryClassesSection = sectionId("WCLE");

// An index of another format version (or byte order).
class IndexVersionError : public IndexError {
public:
    using IndexError::IndexError;
};

// The sections of an index's late part (those only a suggestion needs):
// their checksum is taken at their first use, so that a start does not read
// them. Empty when the index has none.
class LateSections {
public:
    bool empty() const { return sections_.empty(); }
    // Takes the checksum of the late part; throws IndexError when it does not
    // match. `checked` is told of each part once its checksum is taken.
    void check(const CheckedPart& checked = {}) const;
    // The section's bytes (unchecked until check()); a view with no data
    // when the late part lacks it.
    std::string_view section(std::uint32_t id) const;

private:
    friend class IndexFile;
    std::string_view bytes_;
    std::uint64_t checksum_ = 0;
    std::vector<IndexSection> sections_;
};

// A checked view of an index file's bytes: the signature, version, size,
// checksum and directory are checked at construction, which throws
// IndexVersionError or IndexError naming the fault.
class IndexFile {
public:
    // `checked` is told of each part of the file once its checksum is taken.
    explicit IndexFile(std::string_view bytes, const CheckedPart& checked = {});
    // The section's bytes; a view with no data when the index lacks it (or
    // holds it in its late part).
    std::string_view section(std::uint32_t id) const;
    const LateSections& late() const { return late_; }

private:
    std::vector<IndexSection> sections_;
    LateSections late_;
};

// The whole file for these sections, each aligned, in the given order, the
// late ones last.
std::string encodeIndex(const std::vector<IndexSection>& sections, const std::vector<IndexSection>& late = {});
// Sets the header's file size and checksums to what `bytes` hold, so that a
// crafted index (the fuzz target's) reaches the checks behind them.
void sealIndex(std::string& bytes);

// A page file (or candra.txt) as the index was made from it.
struct PageStamp {
    std::string name;
    FileStamp file;
    std::uint64_t contentHash = 0;
    bool operator==(const PageStamp&) const = default;
};
std::vector<PageStamp> pageStamps(const DataSet& dataSet);
std::string encodePageStamps(const std::vector<PageStamp>& stamps);

// Every record of the page files and candra.txt (spelling and key fields),
// as the text checker reads them without an index. A missing file is
// skipped; one that cannot be read throws RunTimeError naming the reason and
// the file.
WordTable readPageWords(TextFiles& files, const DataSet& dataSet);

// The index of the data set's page files as they are now.
std::string dictionaryIndexOf(TextFiles& files, const DataSet& dataSet);

// The index of a data set, when it can be used: present, of this version,
// undamaged and made from the page files as they are. A page file whose time
// differs but whose size does not (a copy that did not keep the time) is
// compared by its content.
struct IndexOpening {
    enum class State { Used, Missing, Stale, OtherVersion, Damaged };
    State state = State::Missing;
    std::string reason; // the changed page file, or what is damaged
    WordTable words;    // when used: a view of the mapping, which it keeps
    // When used, alive as long as `mapping`: the word classes of each entry
    // (one byte an entry), the lines of wordclass.txt of stems no entry
    // spells, each entry's evidence and the counted entries (empty views
    // when the data set has no word_sources.txt), the suggestion index's
    // sections.
    std::string_view entryClasses;
    std::string_view wordClassesText;
    std::string_view entryEvidence;
    std::string_view countedEntries;
    LateSections late;
    std::shared_ptr<const void> mapping;
    CheckedPart release; // gives back the memory of a part of the mapping read once
};
IndexOpening openDictionaryIndex(const DataSet& dataSet);

// What to tell the user when the index was not used (empty when it was).
std::string indexNotice(const IndexOpening& opening, const DataSet& dataSet);

} // namespace quorle
