#pragma once
// The spelling engine of the main window: one working state, the operations
// of a check, and the result lists they fill.
#include "engine/working_state.h"
#include "platform/controls.h"

#include <string>
#include <string_view>

namespace quorle {

class Clipboard;
class TextFiles;

struct ResultLists {
    ListBox& List1; // correct spellings
    ListBox& List2; // Gujarati forms
    ListBox& List3; // part-of-speech labels
};

enum class Verdict {
    Cleared, // the word box held nothing but blanks
    Exact,
    Default,
    Fine,
};

struct VerdictStyle {
    Colour colour;
    std::string_view text;
};

// Colour and text of the status box for a verdict; Cleared gives its state
// before the first check.
VerdictStyle verdictStyle(Verdict verdict);

class Speller {
public:
    Speller(TextFiles& files, std::string programFolder, ResultLists lists);

    // Lookup key of `s`, built in keyAccumulator.
    std::string makekey(const std::string& s);
    // Tests currentWord.
    std::int16_t isAmbiguous() const;
    // Appends a row to the three lists for each record of the page file at
    // pagePath whose key field equals `s`; -1 when one matched, else 0.
    std::int16_t searchDB(const std::string& s);

    // Enter in the word box: clears the lists and checks the box's text.
    Verdict checkWord(const std::string& wordBoxText);

    const std::string& programFolder() const { return programFolder_; }
    TextFiles& files() { return files_; }

    WorkingState state;
    ResultLists lists;

private:
    TextFiles& files_;
    std::string programFolder_;
};

// A click on a result list: the selected item, trailing blanks removed, goes
// to the clipboard. Nothing happens when no item is selected.
void copySelectedEntry(const ListBox& list, Clipboard& clipboard);

} // namespace quorle
