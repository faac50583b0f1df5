#pragma once
// The values that the spelling engine's operations share for the whole run.
#include "startup/data_set.h"
#include "startup/tables.h"

#include <cstdint>
#include <string>

namespace quorle {

struct WorkingState {
    std::string currentWord;
    std::string currentKey;
    std::string keyAccumulator;
    bool ambiguousFlag = false;
    std::string pageName;
    std::string pagePath;
    bool foundFlag = false;
    int pageFileNumber = 0;
    std::string firstOne;
    std::string firstTwo;
    std::string firstThree;

    KeyTableEntries keyTable{};
    std::int16_t keyCount = 0;
    WordFormatRecords wordFormatTable{};
    std::int16_t wordFormatCount = 0;
    FieldStartTable fieldStart = kFieldStart;
};

} // namespace quorle
