#pragma once
// The spelling engine: one working state, the check of a word, and the
// maintenance operations that share that state.
#include "engine/working_state.h"
#include "startup/data_set.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorle {

class Clipboard;
class ListBox;
class PageSorter;
class TextBox;
class TextFiles;
class Toolkit;
struct StartupResult;

enum class Verdict {
    Cleared, // the word held nothing but blanks
    Exact,   // the key was found
    Default, // not found, and the word holds a letter of uncertain spelling
    Fine,    // not found, and it holds none
};

// One dictionary record that matched: the bytes of its fields as stored.
struct ResultRow {
    std::string spelling;
    std::string gujarati;
    std::string label; // composed from the part-of-speech code
    bool operator==(const ResultRow&) const = default;
};

// The verdict in words: "Exact spelling", "Default spelling", "Fine as it
// is"; the empty text for Cleared.
std::string_view verdictText(Verdict verdict);

struct CheckResult {
    std::string word; // without leading and trailing blanks
    std::string key;
    Verdict verdict = Verdict::Cleared;
    std::vector<ResultRow> rows; // every matching record, in file order
};

// Appends a row for each record of the page file at `pagePath` whose key
// field, trailing blanks removed, equals `key`; true when one matched.
bool searchPage(TextFiles& files, const std::string& pagePath, std::string_view key,
                const FieldStartTable& fieldStart, std::vector<ResultRow>& rows);

class Speller {
public:
    Speller(TextFiles& files, DataSet dataSet, const StartupResult& startup);

    // Checks a word as typed: trims it, tests it for uncertain letters, looks
    // its key up in the page file of the key's first character.
    CheckResult check(std::string_view word);

    // The lookup key of `s`, built in keyAccumulator.
    std::string makekey(const std::string& s);
    // -1 when currentWord holds a letter of uncertain spelling, else 0.
    std::int16_t isAmbiguous() const;
    // searchPage on pagePath; -1 when a record matched, else 0.
    std::int16_t searchDB(const std::string& s, std::vector<ResultRow>& rows);

    // The page sorter over the main window's List1 and word box.
    PageSorter sorter(Toolkit& toolkit, ListBox& List1, TextBox& Text1_0);
    // Enter in the skeleton search window; see searchSkeleton.
    bool searchSkeleton(Toolkit& toolkit, const std::string& word, ListBox& List1, TextBox& Text2);

    const WorkingState& state() const { return state_; }
    const DataSet& dataSet() const { return dataSet_; }
    TextFiles& files() const { return files_; }

private:
    TextFiles& files_;
    DataSet dataSet_;
    WorkingState state_;
};

// A click on a result list: the selected item, trailing blanks removed, goes
// to the clipboard. Nothing happens when no item is selected.
void copySelectedEntry(const ListBox& list, Clipboard& clipboard);

} // namespace quorle
