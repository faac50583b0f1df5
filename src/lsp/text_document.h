#pragma once
// An open document as the server holds it: its lines, each with the words
// found misspelled in it once checked. Edits replace whole lines, so a line
// that an edit does not touch keeps its check, and only the new lines wait
// to be checked.
#include "core/text_words.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quorle::lsp {

// A place in the document as the protocol gives it: line and UTF-16 unit.
struct Position {
    int line = 0;
    int character = 0;
};

// What a misspelled word is told and offered; shared by each of its places.
// A long document's first check publishes its misspelled words before their
// suggestions are ranked (that takes longer than finding them); until then
// `suggested` is false and the message names none.
struct Advice {
    TextWord word;                        // the word as checked (its text and kind)
    bool suggested = false;
    std::vector<std::string> suggestions; // UTF-8, in the word's script, best first
    std::string message;                  // the diagnostic's text, naming the first suggestions
    QByteArray messageJson;               // the same as a JSON string, quoted and escaped
};

struct Misspelling {
    int start = 0;  // UTF-16 units in the line
    int length = 0;
    std::string word; // NFC, as checked
    std::shared_ptr<Advice> advice; // changed only under the server's lock
};

using LineCheck = std::vector<Misspelling>;

struct Line {
    QString text;          // with its line end, if it has one
    std::uint64_t id = 0;  // new for every new or changed line
    std::shared_ptr<const LineCheck> check; // null until checked
};

class TextDocument {
public:
    explicit TextDocument(const QString& text);

    // Replaces the text between two positions (clamped to the document, as
    // the protocol asks) by `text`.
    void replace(Position start, Position end, const QString& text);
    void replaceAll(const QString& text);

    // The line's text without its line end.
    QString lineText(int index) const;
    QString text() const;
    std::vector<Line>& lines() { return lines_; }
    const std::vector<Line>& lines() const { return lines_; }

private:
    std::vector<Line> split(const QString& text, bool keepEmptyLast);
    std::vector<Line> lines_; // never empty; the last line has no line end
};

} // namespace quorle::lsp
