#pragma once
// The page sorter of the main window: lists one field of every record of a
// page file in List1 and orders the list in Gujarati letter order, showing
// the number of each finished pass in the word box.
#include "engine/letter_order.h"
#include "engine/working_state.h"

#include <chrono>
#include <string>
#include <vector>

namespace quorle {

class ListBox;
class TextBox;
class TextFiles;
class Toolkit;

class PageSorter {
public:
    PageSorter(WorkingState& state, TextFiles& files, Toolkit& toolkit, const DataSet& dataSet,
               ListBox& List1, TextBox& Text1_0);

    // Handler of the menu item "Sort": asks for "<page letter><any><field>"
    // ("a-1": the key field of page "a"; a third character other than "1"
    // chooses the spelling field), lists that field of every record and sorts
    // the list. An answer whose first character names no page file is
    // reported in a "Missing" box naming the file, List1 untouched; then the
    // result is false.
    bool mnuSort_Click();

    // Lists the 20 characters from `column` of every line after the header.
    void listPage(const std::string& path, int column);

    // The exchange sort: for each pass i, entry i is compared with every later
    // entry j and exchanged with it when it comes after it. Ties stay where
    // they are. Yields at the start of each pass and writes " <i>" into the
    // word box after it.
    //
    // The sort makes about n*n/4 exchanges on a page in no particular order,
    // so it works on a copy: each entry's ranks are computed once (the walk
    // of compare() gives the same result on them) and the exchanges move
    // positions in a permutation. List1 gets the entries whose positions
    // changed before a yield once the refresh interval has passed since it
    // was last written, and at the end: a list widget takes about a quarter
    // of a microsecond per item written, which on a large page would cost
    // more than the sort itself. Between refreshes List1 holds an earlier
    // order of the same entries. A list whose item count changes during a
    // yield is no longer this sort's: the sort stops there.
    void mysort();

    // Zero writes List1 before every yield.
    void setRefreshInterval(std::chrono::milliseconds interval) { refreshInterval_ = interval; }

    // Exchanges entries i and j: in List1, or in the running sort's order.
    void swap(int i, int j);

private:
    WorkingState& state_;
    TextFiles& files_;
    Toolkit& toolkit_;
    DataSet dataSet_;
    ListBox& List1_;
    TextBox& Text1_0_;
    // The running sort: its copy of the entries and their ranks, the entry
    // at each position, and the positions List1 has yet to be told about.
    struct Sorting {
        std::vector<std::string> entries;
        std::vector<LetterRanks> ranks;
        std::vector<int> order;
        std::vector<char> changed;
        std::vector<int> changedPositions;
    };
    void writeChangedEntries();
    Sorting sorting_;
    bool sortRunning_ = false;
    std::chrono::milliseconds refreshInterval_{100};
};

// The answer's page file: its path, or the name of the missing file in
// `missingName` when the first character names no page file.
struct SortRequest {
    std::string path;
    std::string missingName;
    int column = 21;
};
SortRequest parseSortAnswer(const DataSet& dataSet, const std::string& answer);

} // namespace quorle
