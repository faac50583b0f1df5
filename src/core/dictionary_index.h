#pragma once
// The compiled index of a data set's dictionary, written by the builder
// beside the page files and used by the text checker straight from a
// read-only memory map. Little-endian, every section 8-byte aligned:
//
//   header     "QUORLIDX", format version (u32), section count (u32),
//              file size (u64), checksum (u64: XXH3 of every byte after
//              the header)
//   directory  per section: id (four letters, u32), 0 (u32), offset from
//              the file's start (u64), size (u64)
//   sections   PAGE: per file of the words (the page files, then
//              candra.txt), as the index was made from it: its name (16
//              bytes), present, size, modification time in whole seconds,
//              XXH3 of its bytes (48 bytes a file)
//              and then the same of the tables kept whole below
//              WTXT, WENT, WSPL, WKEY, WNXT, WCNT: the word table
//              (word_table.h)
//              WCLS, WSRC: the bytes of wordclass.txt and word_sources.txt,
//              read where they lie instead of from their files
//
// A reader ignores sections it does not know, so tables can be added
// without a new version; a change to a known section needs one.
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
inline constexpr std::uint32_t kIndexFormatVersion = 2;
inline constexpr std::uint32_t kPageStampSection = sectionId("PAGE");
inline constexpr std::uint32_t kWordClassesSection = sectionId("WCLS");
inline constexpr std::uint32_t kWordSourcesSection = sectionId("WSRC");

// An index of another format version (or byte order).
class IndexVersionError : public IndexError {
public:
    using IndexError::IndexError;
};

// A checked view of an index file's bytes: the signature, version, size,
// checksum and directory are checked at construction, which throws
// IndexVersionError or IndexError naming the fault.
class IndexFile {
public:
    // `checked` is told of each part of the file once its checksum is taken.
    explicit IndexFile(std::string_view bytes, const CheckedPart& checked = {});
    // The section's bytes; a view with no data when the index lacks it.
    std::string_view section(std::uint32_t id) const;

private:
    std::vector<IndexSection> sections_;
};

// The whole file for these sections, each aligned, in the given order.
std::string encodeIndex(const std::vector<IndexSection>& sections);
// Sets the header's file size and checksum to what `bytes` hold, so that a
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
    // When used: wordclass.txt's and word_sources.txt's bytes (empty views
    // when the data set has none), alive as long as `mapping`.
    std::string_view wordClassesText;
    std::string_view wordSourcesText;
    std::shared_ptr<const void> mapping;
};
IndexOpening openDictionaryIndex(const DataSet& dataSet);

// What to tell the user when the index was not used (empty when it was).
std::string indexNotice(const IndexOpening& opening, const DataSet& dataSet);

} // namespace quorle
