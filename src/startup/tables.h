#pragma once
// The tables that start-up reads from the data set and keeps for the run.
#include <array>
#include <cstdint>
#include <string>

namespace quorle {

class TextFiles;

struct KeyTableEntry {
    std::string pattern;
    std::string replacement;
};

struct WordFormatRecord {
    std::string first;
    std::string second;
    std::string third;
};

inline constexpr int kKeyTableSize = 31;         // positions 0 to 30; 0 is never filled
inline constexpr int kWordFormatTableSize = 101; // positions 0 to 100

using KeyTableEntries = std::array<KeyTableEntry, kKeyTableSize>;
using WordFormatRecords = std::array<WordFormatRecord, kWordFormatTableSize>;

struct KeyTable {
    KeyTableEntries entries{};
    std::int16_t count = 0; // lines read less one
};

struct WordFormatTable {
    WordFormatRecords records{};
    std::int16_t count = 0;
};

// Throws RunTimeError when the file cannot be read or holds more than 30
// lines before its "~" line.
KeyTable loadKeyTable(TextFiles& files, const std::string& path);
// Throws RunTimeError when the file cannot be read, lacks its two heading
// lines or holds more than 101 records.
WordFormatTable loadWordFormatTable(TextFiles& files, const std::string& path);

} // namespace quorle
