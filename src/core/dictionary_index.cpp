/*
 * Builds, encodes, opens and judges the compiled dictionary index. dictionaryIndexOf reads the
 * page words, the word-class and evidence tables and the suggestion index, stamping the source
 * files before and after so that a change during the build is refused. encodeIndex then lays out
 * the header, the directory and the 8-byte-aligned sections, and sealIndex fills in the size and
 * checksums. openDictionaryIndex maps the file, lets IndexFile check the header, the early
 * checksum and the directory, compares the stamps with the files as they are now, and returns
 * views that the shared mapping keeps alive. A failure becomes a State, which indexNotice turns
 * into the user's message; the late part is hashed only when LateSections::check is called.
 */
#include "core/dictionary_index.h"

#include "core/lexicon.h"
#include "core/word_sources.h"
#include "platform/run_time_error.h"
#include "platform/text_files.h"
#include "startup/data_set.h"
#include "startup/page_record.h"

// The library's XXH3, which picks the widest vector instructions the
// processor has: the checksum reads the whole index at every start.
#if defined(__x86_64__) || defined(__i386__)
#include <xxh_x86dispatch.h>
#else
#include <xxhash.h>
#endif

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

namespace quorle {

namespace {

// Eight bytes with no terminator, compared byte for byte with the file's first eight.
constexpr char kSignature[8] = {'Q', 'U', 'O', 'R', 'L', 'I', 'D', 'X'};

// The on-disk header, copied in and out with memcpy; the static_assert below pins it to 48 bytes
// with no hidden padding.
struct Header {
    char signature[8];
    std::uint32_t version;
    std::uint32_t sectionCount;
    std::uint64_t fileSize;
    std::uint64_t checksum;
    std::uint64_t lateStart;
    std::uint64_t lateChecksum;
};
struct DirectoryEntry {
    std::uint32_t id;
    std::uint32_t reserved;
    std::uint64_t offset;
    std::uint64_t size;
};
// The 24 name bytes always keep at least one zero byte, because encodePageStamps refuses longer
// names; together with the explicit padding the record is 56 bytes.
struct StampRecord {
    char name[24]; // the file's name, zero-padded
    std::uint8_t present;
    std::uint8_t padding[7];
    std::uint64_t size;
    std::int64_t modifiedSeconds;
    std::uint64_t contentHash;
};
static_assert(sizeof(Header) == 48 && sizeof(DirectoryEntry) == 24 && sizeof(StampRecord) == 56);

constexpr std::size_t kAlignment = 8;

// Rounds up to the next multiple of 8: 50 gives 56, and 48 stays 48.
std::size_t aligned(std::size_t size) { return (size + kAlignment - 1) / kAlignment * kAlignment; }

std::uint64_t checksumOf(std::string_view bytes) { return XXH3_64bits(bytes.data(), bytes.size()); }

// The checksum of `bytes` taken in parts, `checked` told of each once read,
// so that the check does not keep the whole of them resident.
std::uint64_t checksumInParts(std::string_view bytes, const CheckedPart& checked)
{
    std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)> state(XXH3_createState(), &XXH3_freeState);
    if (!state || XXH3_64bits_reset(state.get()) != XXH_OK)
        throw std::bad_alloc();
    // Parts of 1 MiB: 2.5 MiB is hashed as three parts, the last of 0.5 MiB, and `checked` hears
    // of each only after it is hashed. Empty bytes give no part at all, only the digest of
    // nothing.
    constexpr std::size_t kPart = 1 << 20;
    for (std::size_t at = 0; at < bytes.size(); at += kPart) {
        const std::string_view part = bytes.substr(at, kPart);
        XXH3_64bits_update(state.get(), part.data(), part.size());
        if (checked)
            checked(part);
    }
    return XXH3_64bits_digest(state.get());
}

// Takes the id's bytes from the least significant up, keeps printable ASCII and puts '?' for
// anything else, so the name always has four characters and can go into a message.
std::string sectionName(std::uint32_t id)
{
    std::string name;
    for (int shift = 0; shift < 32; shift += 8) {
        const char c = static_cast<char>((id >> shift) & 0xFF);
        name += (c >= ' ' && c <= '~') ? c : '?';
    }
    return name;
}

std::uint64_t contentHashOf(const std::string& path)
{
    const MappedFile file(path);
    return checksumOf(file.bytes());
}

// Page files whose total size is below this load in a few milliseconds: a
// data set so small (the starter set, a maintainer's trial folder) is not
// told that it has no index.
constexpr std::uint64_t kIndexWorthwhileBytes = 1 << 20;

// The files whose records are the words, in the order they are read: the
// page files, then the ઍ and ઑ words of candra.txt.
const std::vector<std::string>& wordFileNames()
{
    // Built once, on the first call: one name per page letter in kPageLetters order, then
    // candra.txt.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (char letter : kPageLetters)
            all.push_back(pageFileName(std::string_view(&letter, 1)));
        all.emplace_back(kCandraFileName);
        return all;
    }();
    return names;
}

// The tables the index is also made from.
constexpr std::string_view kWholeTables[] = {kWordClassesFileName, kWordSourcesFileName};

// Every file the index is made from: the words' files, then the tables.
const std::vector<std::string>& stampedFileNames()
{
    // This order is also the order of the PAGE section's records, and changedPageFile checks it
    // record by record.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all = wordFileNames();
        for (const std::string_view table : kWholeTables)
            all.emplace_back(table);
        return all;
    }();
    return names;
}

} // namespace

IndexFile::IndexFile(std::string_view bytes, const CheckedPart& checked)
{
    Header header{};
    // Only the signature and version are read first (12 bytes), so that a file of another version
    // whose header is shorter or laid out differently is reported as another version, not as
    // truncated.
    constexpr std::size_t kVersionEnd = offsetof(Header, version) + sizeof header.version;
    if (bytes.size() < kVersionEnd)
        throw IndexError("it is truncated (" + std::to_string(bytes.size()) + " bytes, shorter than its header)");
    std::memcpy(&header, bytes.data(), kVersionEnd);
    if (std::memcmp(header.signature, kSignature, sizeof kSignature) != 0)
        throw IndexError("it is no index of this program (its signature is wrong)");
    // Before the rest of the header, whose layout the version gives.
    if (header.version != kIndexFormatVersion)
        throw IndexVersionError("it is of format version " + std::to_string(header.version) + ", not " +
                                std::to_string(kIndexFormatVersion));
    if (bytes.size() < sizeof header)
        throw IndexError("it is truncated (" + std::to_string(bytes.size()) + " bytes, shorter than its header)");
    std::memcpy(&header, bytes.data(), sizeof header);
    // The size must match exactly, both ways, so that a copy cut short or one with extra bytes is
    // caught before any offset is trusted.
    if (header.fileSize != bytes.size())
        throw IndexError((header.fileSize > bytes.size() ? "it is truncated (" : "it has bytes past its end (") +
                         std::to_string(bytes.size()) + " bytes of " + std::to_string(header.fileSize) + ")");
    // The late part must start between the header's end and the file's end, on an 8-byte boundary;
    // an index with no late part has it start at the file size.
    if (header.lateStart < sizeof header || header.lateStart > bytes.size() || header.lateStart % kAlignment != 0)
        throw IndexError("its late part begins outside it");
    const std::string_view early = bytes.substr(sizeof header, header.lateStart - sizeof header);
    // The checksum covers the directory, so the directory is trusted only after this check
    // succeeds.
    if (checksumInParts(early, checked) != header.checksum)
        throw IndexError("its checksum does not match its contents");
    // Dividing rather than multiplying keeps a huge section count from overflowing; the whole
    // directory must fit inside the early part.
    if (header.sectionCount > early.size() / sizeof(DirectoryEntry))
        throw IndexError("its section directory runs past its end");
    // Sections are later read in place as arrays of numbers, so the mapping itself must start on
    // an 8-byte boundary.
    if (reinterpret_cast<std::uintptr_t>(bytes.data()) % kAlignment != 0)
        throw IndexError("it is not aligned in memory");
    late_.bytes_ = bytes.substr(header.lateStart);
    late_.checksum_ = header.lateChecksum;
    for (std::uint32_t i = 0; i < header.sectionCount; ++i) {
        DirectoryEntry entry{};
        // memcpy instead of a cast, so the entry can be read wherever it lies.
        std::memcpy(&entry, bytes.data() + sizeof header + i * sizeof entry, sizeof entry);
        const std::string name = sectionName(entry.id);
        // Written as two comparisons so that offset + size is never computed and cannot wrap
        // around.
        if (entry.offset > bytes.size() || entry.size > bytes.size() - entry.offset)
            throw IndexError("its section " + name + " runs past its end");
        if (entry.offset % kAlignment != 0)
            throw IndexError("its section " + name + " is not aligned");
        // The offset alone decides early or late; an early section must also end before the late
        // part, whose checksum would otherwise cover it.
        const bool isLate = entry.offset >= header.lateStart;
        if (!isLate && entry.offset + entry.size > header.lateStart)
            throw IndexError("its section " + name + " runs into its late part");
        // A present section, even an empty one, has non-null data from substr, so a second entry
        // with the same id is caught in either part. Each lookup is linear in the sections found
        // so far.
        if (section(entry.id).data() != nullptr || late_.section(entry.id).data() != nullptr)
            throw IndexError("its section " + name + " appears twice");
        (isLate ? late_.sections_ : sections_).push_back({entry.id, bytes.substr(entry.offset, entry.size)});
    }
}

// Hashes the late bytes in parts and can be called more than once; each call hashes the late part
// again.
void LateSections::check(const CheckedPart& checked) const
{
    if (checksumInParts(bytes_, checked) != checksum_)
        throw IndexError("the checksum of its suggestion index does not match its contents");
}

// A linear search; a missing id gives a null-data view, which callers tell apart from a section
// that is present but empty.
std::string_view LateSections::section(std::uint32_t id) const
{
    const auto it = std::find_if(sections_.begin(), sections_.end(), [id](const IndexSection& s) { return s.id == id; });
    return it == sections_.end() ? std::string_view() : it->bytes;
}

std::string_view IndexFile::section(std::uint32_t id) const
{
    const auto it = std::find_if(sections_.begin(), sections_.end(), [id](const IndexSection& s) { return s.id == id; });
    return it == sections_.end() ? std::string_view() : it->bytes;
}

std::string encodeIndex(const std::vector<IndexSection>& sections, const std::vector<IndexSection>& late)
{
    const std::size_t count = sections.size() + late.size();
    // Header and directory are reserved as zeros first, rounded up to 8, so the first section
    // starts aligned. With two early sections and one late section this is 48 + 3 × 24 = 120.
    const std::size_t directoryEnd = sizeof(Header) + count * sizeof(DirectoryEntry);
    std::string file(aligned(directoryEnd), '\0');
    Header header{};
    std::size_t index = 0;
    // `index` runs across both lists, so the late entries follow the early ones in one directory.
    for (const auto* part : {&sections, &late}) {
        if (part == &late)
            header.lateStart = file.size();
        for (const IndexSection& section : *part) {
            const DirectoryEntry entry{section.id, 0, file.size(), section.bytes.size()};
            std::memcpy(file.data() + sizeof(Header) + index++ * sizeof entry, &entry, sizeof entry);
            file.append(section.bytes);
            // Each section is padded to 8, so the next one's offset is aligned: 10 bytes at offset
            // 120 end padded at 136.
            file.resize(aligned(file.size()), '\0');
        }
    }
    std::memcpy(header.signature, kSignature, sizeof kSignature);
    header.version = kIndexFormatVersion;
    header.sectionCount = static_cast<std::uint32_t>(count);
    // The header goes in last, once lateStart is known; sealIndex then adds the size and both
    // checksums over the finished bytes.
    std::memcpy(file.data(), &header, sizeof header);
    sealIndex(file);
    return file;
}

void sealIndex(std::string& bytes)
{
    Header header{};
    // Too short to hold a header: left untouched.
    if (bytes.size() < sizeof header)
        return;
    std::memcpy(&header, bytes.data(), sizeof header);
    header.fileSize = bytes.size();
    // Clamped into [48, size] so that a crafted lateStart cannot make the substr calls below fail.
    const std::size_t lateStart = std::clamp<std::uint64_t>(header.lateStart, sizeof header, bytes.size());
    const std::string_view all = bytes;
    header.checksum = checksumOf(all.substr(sizeof header, lateStart - sizeof header));
    header.lateChecksum = checksumOf(all.substr(lateStart));
    std::memcpy(bytes.data(), &header, sizeof header);
}

std::vector<PageStamp> pageStamps(const DataSet& dataSet)
{
    std::vector<PageStamp> stamps;
    for (const std::string& name : stampedFileNames()) {
        const std::string path = dataSet.path(name);
        // A file that is absent keeps content hash 0; only present files are mapped and hashed.
        PageStamp stamp{name, fileStamp(path), 0};
        if (stamp.file.present)
            stamp.contentHash = contentHashOf(path);
        stamps.push_back(stamp);
    }
    return stamps;
}

std::string encodePageStamps(const std::vector<PageStamp>& stamps)
{
    std::string bytes;
    for (const PageStamp& stamp : stamps) {
        // Zero-initialised, so unused name bytes and padding are zero and equal inputs encode to
        // equal bytes.
        StampRecord record{};
        if (stamp.name.size() >= sizeof record.name)
            throw IndexError(stamp.name + ": a name too long for the index");
        std::memcpy(record.name, stamp.name.data(), stamp.name.size());
        record.present = stamp.file.present ? 1 : 0;
        record.size = stamp.file.size;
        record.modifiedSeconds = stamp.file.modifiedSeconds;
        record.contentHash = stamp.contentHash;
        bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
    }
    return bytes;
}

WordTable readPageWords(TextFiles& files, const DataSet& dataSet)
{
    // Offsets first, then the table in one go with its final sizes.
    struct Span {
        std::uint32_t spelling, spellingLength, key, keyLength;
    };
    std::string text;
    std::vector<Span> spans;
    for (const std::string& name : wordFileNames()) {
        const std::string path = dataSet.path(name);
        // Only the exact reason "File not found" means a skipped file; any other reason stops the
        // read.
        if (const std::string reason = unreadableReason(files, path); reason == "File not found")
            continue;
        else if (!reason.empty())
            throw RunTimeError(reason, path);
        PageReader page(files, path);
        std::string_view header; // an empty page file holds no record either
        page.nextLine(header);
        PageRecord record;
        while (page.nextRecord(record)) {
            const auto spelling = trimBlanks(record.spelling);
            const auto key = trimBlanks(record.key);
            // A record that is blank after trimming in either field is dropped.
            if (spelling.empty() || key.empty())
                continue;
            const auto at = static_cast<std::uint32_t>(text.size());
            text.append(spelling).append(key);
            spans.push_back({at, static_cast<std::uint32_t>(spelling.size()),
                             static_cast<std::uint32_t>(at + spelling.size()),
                             static_cast<std::uint32_t>(key.size())});
        }
    }
    WordTable words;
    // Both sizes are known now, so the table is reserved once before the adds.
    words.reserve(spans.size(), text.size());
    const std::string_view all = text;
    for (const Span& span : spans)
        words.add(all.substr(span.spelling, span.spellingLength), all.substr(span.key, span.keyLength));
    return words;
}

std::string dictionaryIndexOf(TextFiles& files, const DataSet& dataSet)
{
    // Stamps are taken before reading and compared after each read of the sources; the encoded
    // stamps are these earlier ones, which match the files whenever both comparisons pass.
    const std::vector<PageStamp> before = pageStamps(dataSet);
    const WordTable words = readPageWords(files, dataSet);
    // A page file written while it was read would leave the index stale
    // from the start.
    if (pageStamps(dataSet) != before)
        throw RunTimeError("The page files changed while the index was made", dataSet.folder());
    // The tables as the checker would read them; a damaged word-class table
    // is refused here, so that one read from the index never is.
    std::vector<std::string> tables;
    for (const std::string_view table : kWholeTables) {
        const std::string path = dataSet.path(table);
        if (const std::string reason = unreadableReason(files, path); reason == "File not found") {
            // A missing table stands as empty text; for word_sources.txt that leaves the evidence
            // sections empty.
            tables.emplace_back();
            continue;
        } else if (!reason.empty()) {
            throw RunTimeError(reason, path);
        }
        tables.emplace_back(MappedFile(path).bytes());
    }
    std::vector<StemClass> stems;
    try {
        stems = parseWordClassLines(tables[0]);
    } catch (const std::invalid_argument& error) {
        throw RunTimeError(error.what(), dataSet.path(kWordClassesFileName));
    }
    if (pageStamps(dataSet) != before)
        throw RunTimeError("The page files changed while the index was made", dataSet.folder());
    // Each listed stem's classes at the entry its spelling finds (a stem
    // named twice takes both); the other stems stay lines of the table.
    std::string entryClasses(words.size(), '\0');
    std::string unlistedStems;
    for (const StemClass& stem : stems) {
        if (const std::uint32_t entry = words.findSpelling(stem.spelling); entry != kNoEntry)
            entryClasses[entry] = static_cast<char>(entryClasses[entry] | stem.classes);
        else
            unlistedStems.append(stem.spelling).append("\t").append(wordClassNames(stem.classes)).append("\n");
    }
    SuggestionIndex suggestions;
    for (std::uint32_t i = 0; i < words.size(); ++i)
        suggestions.add(words[i].spelling);
    // finish() must come before sections(); spellings go in in entry order.
    suggestions.finish();
    std::vector<IndexSection> late = suggestions.sections();
    // The rules stamp becomes one more late section, SRUL.
    const std::string rules =
        SuggestionIndex::rulesStamp([&](std::uint32_t i) { return words[i].spelling; }, words.size());
    late.push_back({SuggestionIndex::kRulesSection, rules});

    const std::string stamps = encodePageStamps(before);
    std::vector<IndexSection> sections{{kPageStampSection, stamps}};
    for (const IndexSection& section : words.sections())
        sections.push_back(section);
    sections.push_back({kEntryClassesSection, entryClasses});
    sections.push_back({kWordClassesSection, unlistedStems});
    // Each entry's evidence where a lookup finds it, and the entries the
    // counted text holds, which the check compares words with.
    std::vector<std::uint32_t> evidence;
    std::vector<std::uint32_t> counted;
    if (!tables[1].empty()) {
        const std::vector<WordEvidence> byEntry = evidenceByEntry(
            tables[1], words.size(), [&](std::string_view spelling) { return words.findSpelling(spelling); });
        // `counted` lists, in ascending order, each entry whose evidence has times above zero.
        for (std::uint32_t entry = 0; entry < byEntry.size(); ++entry) {
            evidence.push_back(packedEvidence(byEntry[entry]));
            if (byEntry[entry].times > 0)
                counted.push_back(entry);
        }
    }
    // The vectors' memory viewed as bytes in the machine's byte order; both vectors stay alive
    // until encodeIndex has returned.
    auto bytesOf = [](const std::vector<std::uint32_t>& numbers) {
        return std::string_view(reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof numbers[0]);
    };
    sections.push_back({kEntryEvidenceSection, bytesOf(evidence)});
    sections.push_back({kCountedEntriesSection, bytesOf(counted)});
    return encodeIndex(sections, late);
}

namespace {

// The first file of the words that differs from its stamp, or empty.
std::string changedPageFile(std::string_view stampBytes, const DataSet& dataSet)
{
    // A null-data view means the index has no PAGE section at all.
    if (stampBytes.data() == nullptr)
        throw IndexError("it has no PAGE section");
    const std::vector<std::string>& names = stampedFileNames();
    // Exactly one 56-byte record per stamped file is required: with 40 names the section must be
    // 2240 bytes.
    if (stampBytes.size() != names.size() * sizeof(StampRecord))
        throw IndexError("its PAGE section does not list every page file");
    for (std::size_t i = 0; i < names.size(); ++i) {
        StampRecord record{};
        std::memcpy(&record, stampBytes.data() + i * sizeof record, sizeof record);
        if (std::string_view(record.name, strnlen(record.name, sizeof record.name)) != names[i])
            throw IndexError("its PAGE section lists the page files out of order");
        const std::string path = dataSet.path(names[i]);
        const FileStamp now = fileStamp(path);
        const FileStamp then{record.present != 0, record.size, record.modifiedSeconds};
        // Presence, size and time all equal: the file counts as unchanged without being read.
        if (now == then)
            continue;
        // Same size but another time: the whole file is hashed and compared, so a copy that reset
        // the time still counts as unchanged.
        if (now.present && then.present && now.size == then.size && contentHashOf(path) == record.contentHash)
            continue;
        // The first differing file in stamp order is named; one present then and absent now (or
        // the reverse) always lands here.
        return names[i];
    }
    return {};
}

} // namespace

IndexOpening openDictionaryIndex(const DataSet& dataSet)
{
    using State = IndexOpening::State;
    IndexOpening opening;
    const std::string path = dataSet.path(kIndexFileName);
    try {
        // Shared, so the WordTable view and the opening both keep the mapping alive after this
        // function returns.
        auto mapping = std::make_shared<const MappedFile>(path);
        // Holds a raw pointer to the mapping, so it may only be called while `mapping` lives; the
        // opening stores both together.
        const CheckedPart release = [file = mapping.get()](std::string_view part) { file->release(part); };
        const IndexFile index(mapping->bytes(), release);
        // Staleness is decided before any view is built, and a stale index is neither damaged nor
        // used.
        if (std::string changed = changedPageFile(index.section(kPageStampSection), dataSet); !changed.empty()) {
            opening.state = State::Stale;
            opening.reason = changed + " changed since it was made";
            return opening;
        }
        opening.words = WordTable::view([&](std::uint32_t id) { return index.section(id); }, mapping);
        opening.entryClasses = index.section(kEntryClassesSection);
        // One class byte per entry; any other size means the sections disagree.
        if (opening.entryClasses.size() != opening.words.size())
            throw IndexError("its word classes do not match the entries");
        opening.wordClassesText = index.section(kWordClassesSection);
        opening.entryEvidence = index.section(kEntryEvidenceSection);
        opening.countedEntries = index.section(kCountedEntriesSection);
        // Evidence is either absent or four bytes per entry; counted entries may be any number of
        // whole u32s.
        if (!opening.entryEvidence.empty() && opening.entryEvidence.size() != opening.words.size() * sizeof(std::uint32_t))
            throw IndexError("its evidence does not match the entries");
        if (opening.countedEntries.size() % sizeof(std::uint32_t) != 0)
            throw IndexError("its counted entries are not whole numbers");
        opening.late = index.late();
        opening.mapping = mapping;
        opening.release = release;
        opening.state = State::Used;
    } catch (const RunTimeError& error) {
        opening.state = error.error() == "File not found" ? State::Missing : State::Damaged;
        opening.reason = error.error();
    } catch (const IndexVersionError& error) {
        opening.state = State::OtherVersion;
        opening.reason = error.what();
    } catch (const IndexError& error) {
        opening.state = State::Damaged;
        opening.reason = error.what();
    }
    return opening;
}

std::string indexNotice(const IndexOpening& opening, const DataSet& dataSet)
{
    using State = IndexOpening::State;
    const std::string name(kIndexFileName);
    std::string what;
    switch (opening.state) {
    case State::Used:
        return {};
    case State::Missing: {
        std::uint64_t pageBytes = 0;
        for (const std::string& name : wordFileNames())
            pageBytes += fileStamp(dataSet.path(name)).size;
        // A missing index stays silent when the word files add up to less than 1 MiB, for example
        // 600 KiB in all.
        if (pageBytes < kIndexWorthwhileBytes)
            return {};
        what = name + " is missing";
        break;
    }
    case State::Stale:
        what = name + " is out of date: " + opening.reason;
        break;
    case State::OtherVersion:
        what = name + " is of another version of the program: " + opening.reason;
        break;
    case State::Damaged:
        what = name + " cannot be used: " + opening.reason;
        break;
    }
    // Each state but Used ends with the same advice: the slower reading of the page files, and the
    // builder command for this folder.
    return what + "; the page files are read instead, which is slower. Rebuild it with: quorle-build-dictionary --index " +
           dataSet.folder();
}

} // namespace quorle
