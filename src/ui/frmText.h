#pragma once
// The "Check text" window: a text area for Gujarati, in script or in the
// roman spelling scheme, whose misspelled words are underlined in red while
// the user types or pastes. A right-click on a word offers its suggestions,
// "Add to personal list" and "Ignore"; "Copy as Unicode" copies the whole
// text with roman-scheme words written in Gujarati script.
#include "core/lexicon.h"
#include "ui/text_checker.h"

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QLabel;
class QMenu;
class QPlainTextEdit;
class QPoint;
class QPushButton;

namespace quorle {
class DataSet;
class PersonalWordList;
class TextFiles;
} // namespace quorle

namespace quorle::ui {

class MisspellingHighlighter;

class frmText : public QWidget {
    Q_OBJECT

public:
    // Checks against the dictionary of `dataSet`, read once per process and
    // shared (Lexicon::loadShared), and the words of the personal word list at
    // `personalListPath` (PersonalWordList; none when the path is empty);
    // "Add to personal list" adds to it. A list that cannot be read (or lies
    // in the data set's folder) is said in a message box, and added words
    // then last the session. A dictionary that cannot be read is reported
    // in the error box; the window then only edits, and its status line
    // says why.
    frmText(TextFiles& files, const DataSet& dataSet, std::string personalListPath,
            QWidget* parent = nullptr);
    // A window over a dictionary read elsewhere, from the data set in
    // `dataFolder` (where the personal list must not lie).
    frmText(std::shared_ptr<const Lexicon> dictionary, const std::string& personalListPath,
            const std::string& dataFolder, QWidget* parent = nullptr);
    ~frmText() override;

    // The right-click menu for the word at `position` (in characters from the
    // start of the text): for a misspelled word its suggestions (a click
    // puts one in the word's place), "Add to personal list" and "Ignore";
    // then the text area's own edit actions. The caller shows it.
    std::unique_ptr<QMenu> contextMenuAt(int position);
    // True while lines still wait for their check, or to be drawn.
    bool checking() const;
    // The whole text with every Latin-letter word read as the roman scheme
    // and written in Gujarati script; other text as it is.
    QString unicodeText() const;

private slots:
    void Text1_ContextMenu(const QPoint& at);
    void cmdCopyAsUnicode_Click();

private:
    // The personal list, or none (with a message box) when it cannot be read.
    void openPersonalList(const std::string& path, const std::string& dataFolder);
    void createControls();
    void startChecking();
    // The dictionary and the words the user accepted.
    CheckRules checkRules() const;
    void showProgress();
    // Accepts the roman spelling for this session and adds it to the
    // personal list file.
    void addToPersonalList(const std::string& roman);

    QPlainTextEdit* Text1 = nullptr;            // the text
    QLabel* lblStatus = nullptr;                // checking, or the count of misspelled words
    QPushButton* cmdCopyAsUnicode = nullptr;

    std::shared_ptr<const Lexicon> dictionary_; // null when it could not be read
    std::vector<std::string> acceptedWords_;    // the personal list and "Add", roman spellings
    std::unique_ptr<PersonalWordList> personalList_; // none: added words last the session
    QString notice_;                            // said in the status line
    TextChecker* checker_ = nullptr;            // a child of the window
    MisspellingHighlighter* highlighter_ = nullptr; // owned by Text1's document
};

// The personal word list of the user, the one the command line uses
// (defaultPersonalWordListPath); empty when none is known.
std::string defaultPersonalListPath();

} // namespace quorle::ui
