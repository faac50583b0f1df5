#pragma once
// The text window's checker: lines of text go to a worker thread, which finds
// their words and checks them against the dictionary, and come back by the
// signal linesChecked with their misspelled words.
#include "core/lexicon.h"
#include "core/text_words.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace quorle::ui {

// What a word is checked against: a session over the shared dictionary
// (Lexicon(shared)) holding the words the user accepted. Never changed once
// made: a new word makes a new session.
struct CheckRules {
    std::shared_ptr<const Lexicon> lexicon; // never null

    WordCheck check(const TextWord& word, Suggestions suggestions) const
    {
        return checkTextWord(*lexicon, word, true, suggestions);
    }
};

// A misspelled word of a line: its place in UTF-16 units of the line and its
// text (NFC), by which "Ignore" knows it.
struct MisspelledWord {
    int start = 0;
    int length = 0;
    std::string text;
};

struct CheckedLine {
    QString text;
    std::shared_ptr<const std::vector<MisspelledWord>> misspelled;
};

// A word of one line of text, with its place in UTF-16 units of the line
// (findWords counts bytes of UTF-8).
struct LineWord {
    TextWord word;
    int start = 0;
    int length = 0;
};
std::vector<LineWord> lineWords(const QString& line);

class TextChecker final : public QObject {
    Q_OBJECT

public:
    explicit TextChecker(CheckRules rules, QObject* parent = nullptr);
    ~TextChecker() override;

    // Queues lines to be checked, before any line queued earlier: what the
    // user just typed comes back first.
    void check(const QStringList& lines);
    // From now on words are checked against `rules`; lines still queued and
    // results not yet delivered are dropped (the caller asks again).
    void setRules(CheckRules rules);
    CheckRules rules() const;

signals:
    // Lines checked under the current rules, a few milliseconds' work at a
    // time, on the thread the checker lives in.
    void linesChecked(const std::vector<CheckedLine>& lines);

private:
    void work(const std::stop_token& stop);
    void deliver(std::vector<CheckedLine> lines, unsigned generation);

    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<QString> queue_;  // next first
    CheckRules rules_;
    unsigned generation_ = 0;    // counts the changes of the rules
    std::jthread worker_;        // last: stopped and joined before the rest goes
};

} // namespace quorle::ui
