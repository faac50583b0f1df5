#pragma once
// The page sorter: one field of every record of a page file, put in
// Gujarati letter order by an exchange sort.
#include "core/letter_order.h"
#include "startup/data_set.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quorle {

class TextFiles;

// What the answer "<page letter><any><field>" asks for ("a-1": the key
// field of page "a"; a third character other than "1" chooses the spelling
// field).
struct SortRequest {
    // The page file the first character names; when it names none, the
    // name of the file that is missing and `missing` is set.
    std::string fileName;
    bool missing = false;
    int column = 21; // 1 for the key field, 21 for the spelling field
};
SortRequest parseSortAnswer(std::string_view answer);

// The 20 columns from `column` (1 or 21) of every line after the header,
// blanks kept.
std::vector<std::string> listPageField(TextFiles& files, const std::string& path, int column);

// The exchange sort: for each pass i, entry i is compared with every later
// entry j and exchanged with it when it comes after it. Ties stay where they
// are, yet equal entries can change order through other exchanges.
//
// It makes about n*n/4 exchanges on a page in no particular order, so each
// entry's ranks are computed once (compareRanks gives what compareTexts
// gives) and the exchanges move positions in a permutation. A list that
// shows the sort as it goes asks for the changed positions when it wants to
// refresh: a list widget takes about a quarter of a microsecond per item
// written, which on a large page would cost more than the sort itself.
class PageSort {
public:
    // Positions are 16-bit: more than 32,767 entries is a RunTimeError.
    explicit PageSort(std::vector<std::string> entries);

    struct Progress {
        // Before pass `pass` (from 0); false stops the sort there.
        std::function<bool(int pass)> beforePass;
        // After pass `pass`.
        std::function<void(int pass)> afterPass;
    };
    // Runs every pass; false when `beforePass` stopped it.
    bool run(const Progress& progress = {});

    int size() const { return static_cast<int>(entries_.size()); }
    // The entry now at `position`.
    const std::string& entryAt(int position) const;
    // The positions whose entry changed since the last call, in the order
    // they first changed.
    std::vector<int> takeChangedPositions();
    // Every entry in its present order.
    std::vector<std::string> sortedEntries() const;

private:
    void exchange(int i, int j);

    std::vector<std::string> entries_;
    std::vector<LetterRanks> ranks_;
    std::vector<int> order_;
    std::vector<char> changed_;
    std::vector<int> changedPositions_;
};

} // namespace quorle
