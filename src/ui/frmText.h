#pragma once
// The "Check text" window: a text area for Gujarati, in script or in the
// roman spelling scheme, whose misspelled words are underlined in red while
// the user types or pastes. A right-click on a word offers its suggestions,
// "Add to personal list" and "Ignore"; "Copy as Unicode" copies the whole
// text with roman-scheme words written in Gujarati script.
#include "engine/lexicon.h"

#include <QWidget>

#include <memory>
#include <string>

class QLabel;
class QMenu;
class QPlainTextEdit;
class QPoint;
class QPushButton;

namespace quorle {
class DataSet;
class TextFiles;
} // namespace quorle

namespace quorle::ui {

class MisspellingHighlighter;

class frmText : public QWidget {
    Q_OBJECT

public:
    // Loads the whole dictionary of `dataSet` here, once, and the words of
    // the personal list at `personalListPath` (nothing when empty or when the
    // file does not exist yet); "Add to personal list" adds to that file,
    // which has the format of the command line's list. A path inside the
    // data set's folder is not used: added words then last the session.
    frmText(TextFiles& files, const DataSet& dataSet, std::string personalListPath,
            QWidget* parent = nullptr);
    // A window over a lexicon built elsewhere.
    frmText(Lexicon lexicon, std::string personalListPath, QWidget* parent = nullptr);
    ~frmText() override;

    // The right-click menu for the word at `position` (in characters from the
    // start of the text): for a misspelled word its suggestions (a click
    // puts one in the word's place), "Add to personal list" and "Ignore";
    // then the text area's own edit actions. The caller shows it.
    std::unique_ptr<QMenu> contextMenuAt(int position);
    // True while words or lines still wait for the check in the background.
    bool checking() const;
    // The whole text with every Latin-letter word read as the roman scheme
    // and written in Gujarati script; other text as it is.
    QString unicodeText() const;

private slots:
    void Text1_ContextMenu(const QPoint& at);
    void cmdCopyAsUnicode_Click();

private:
    void createControls();
    void showProgress();
    // Adds the roman spelling to the lexicon for this session and to the
    // personal list file.
    void addToPersonalList(const std::string& roman);

    QPlainTextEdit* Text1 = nullptr;            // the text
    QLabel* lblStatus = nullptr;                // checking, or the count of misspelled words
    QPushButton* cmdCopyAsUnicode = nullptr;

    Lexicon lexicon_;
    std::string personalListPath_;
    MisspellingHighlighter* highlighter_ = nullptr; // owned by Text1's document
};

// The personal word list of the user, the one the command line uses:
// $XDG_DATA_HOME/quorle/personal-words (when absolute), or
// ~/.local/share/quorle/personal-words; empty when neither is known.
std::string defaultPersonalListPath();

} // namespace quorle::ui
