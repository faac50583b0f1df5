#pragma once
// The values that the spelling engine's operations share for the whole run.
// Truth values are -1 and 0 in 16-bit integers, as the operations return them.
#include <array>
#include <cstdint>
#include <string>

namespace quorle {

struct KeyTableEntry {
    std::string pattern;
    std::string replacement;
};

struct WordFormatRecord {
    std::string first;
    std::string second;
    std::string third;
};

inline constexpr int kKeyTableSize = 31;        // positions 0 to 30; 0 is never filled
inline constexpr int kWordFormatTableSize = 101; // positions 0 to 100

struct WorkingState {
    std::string currentWord;
    std::string currentKey;
    std::string keyAccumulator;
    std::int16_t ambiguousFlag = 0;
    std::string pageName;
    std::string pagePath;
    std::int16_t foundFlag = 0;
    std::int16_t pageFileNumber = 0;
    std::string firstOne;
    std::string firstTwo;
    std::string firstThree;

    std::array<KeyTableEntry, kKeyTableSize> keyTable{};
    std::int16_t keyCount = 0;
    std::array<WordFormatRecord, kWordFormatTableSize> wordFormatTable{};
    std::int16_t wordFormatCount = 0;
    // Indices 1 to 5; index 0 is unused.
    std::array<std::int16_t, 6> fieldStart{0, 1, 21, 41, 61, 67};
};

} // namespace quorle
