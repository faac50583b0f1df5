#pragma once
// The one-word check of the main window and of `check`: a typed word's
// verdict and the dictionary records of its lookup key, read from the page
// file of the key's first character at each check.
#include "startup/data_set.h"

#include <string>
#include <string_view>
#include <vector>

namespace quorle {

class TextFiles;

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

// The records of the page file at `pagePath` whose key field, trailing
// blanks removed, equals `key`, each as a row. The header line is read as a
// record too.
std::vector<ResultRow> findRecords(TextFiles& files, const std::string& pagePath,
                                   std::string_view key);

class Speller {
public:
    // `files` must outlive the speller.
    Speller(TextFiles& files, DataSet dataSet);

    // Checks a word as typed: trims it, tests it for uncertain letters, looks
    // its key up in the page file of the key's first character.
    CheckResult check(std::string_view word) const;

    const DataSet& dataSet() const { return dataSet_; }
    TextFiles& files() const { return files_; }

private:
    TextFiles& files_;
    DataSet dataSet_;
};

} // namespace quorle
