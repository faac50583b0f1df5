#pragma once
// The main window: the introduction, the word box, the status box with the
// verdict, the three result lists and the menu. It owns the spelling engine
// that the other windows work with.
#include "core/speller.h"
#include "platform/qt/qt_services.h"
#include "platform/text_files.h"
#include "startup/startup.h"
#include "ui/gujarati_display.h"

#include <QMainWindow>

#include <memory>
#include <optional>
#include <string>

class QAction;
class QCloseEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;

namespace quorle::ui {

class Countme;
class PageViewerWindow;
class frmHelp;
class frmSearch;
class frmText;

class frmSpell : public QMainWindow {
    Q_OBJECT

public:
    // `toolkit` and `clipboard` must outlive the window; when null, the window
    // uses its own QtToolkit and QtClipboard. `startup` gives the tables and
    // the introduction.
    frmSpell(const DataSet& dataSet, const StartupResult& startup, Toolkit* toolkit = nullptr,
             Clipboard* clipboard = nullptr, QWidget* parent = nullptr);
    ~frmSpell() override;

    const Speller& speller() const { return *speller_; }

    // The caption of Label2; a CR LF starts a new line.
    void setIntroduction(const std::string& text);
    // Sets the height of the whole window, frame, title bar and menu bar
    // included, as far as the window system reports its frame.
    void setWindowHeightTwips(int heightTwips);
    // Start-up's last steps: the introduction, showing, the height.
    void showAtStart(const std::string& introduction);

private slots:
    // Every key typed into an element of Text1; Enter (13) in Text1(0) checks
    // the word.
    void Text1_KeyPress(int Index, int KeyAscii);
    void List1_Click();
    void List2_Click();
    // List2's context menu: the selected entry's Gujarati to the clipboard
    // as Unicode text.
    void List2_CopyAsUnicode();
    // Label4 shows the word box's word in Gujarati script as it is typed.
    void Text1_Change();
    void mnuQuit_Click();
    // Shows the help window frmHelp.
    void mnuHelp_Click();
    // Shows the statistics window Countme.
    void mnuCount_Click();
    // Shows the viewer window ("Display").
    void mnuDisplay_Click();
    // Runs the page sorter in this window.
    void mnuSort_Click();
    // Shows the skeleton search window frmSearch.
    void mnuSearch_Click();
    // Shows the text-checking window frmText.
    void mnuText_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createMenu();
    // The verdict's colour and text in the status box.
    void showVerdict(Verdict verdict);
    // A word typed in Gujarati script as its roman spelling; nothing, after
    // a message naming the character, when the scheme cannot spell it.
    std::optional<std::string> romanOfGujaratiInput(const QString& typed);

    // Controls, by their names in the layout; Label1 has no element 1.
    QLabel* Label2 = nullptr;
    QLabel* Label1_0 = nullptr;
    QLineEdit* Text1_0 = nullptr;
    QFrame* Line1 = nullptr;
    QLabel* Label1_2 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLabel* Label1_3 = nullptr;
    QLabel* Label1_4 = nullptr;
    QLabel* Label1_5 = nullptr;
    QLabel* Label1_6 = nullptr;
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QListWidget* List3 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr; // the live preview in Gujarati script

    QAction* mnuQuit = nullptr;
    QAction* mnuHelp = nullptr;
    QMenu* mnuTest = nullptr;
    QAction* mnuCount = nullptr;
    QAction* mnuDisplay = nullptr;
    QAction* mnuSort = nullptr;
    QAction* mnuSearch = nullptr;
    QAction* mnuText = nullptr;

    DiskTextFiles files_;
    std::unique_ptr<QtToolkit> ownToolkit_;
    std::unique_ptr<QtClipboard> ownClipboard_;
    Toolkit* toolkit_ = nullptr;
    Clipboard* clipboard_ = nullptr;
    std::unique_ptr<Speller> speller_;
    // The data set's byte table, kept for drawing its 8-bit Gujarati.
    std::optional<GlyphMap> glyphMap_;
    GujaratiDisplay gujarati_;
    // The help and tool windows, each created at its first show; declared
    // last so that they go before the files they read.
    std::unique_ptr<frmHelp> frmHelp_;
    std::unique_ptr<Countme> Countme_;
    std::unique_ptr<PageViewerWindow> pageViewer_;
    std::unique_ptr<frmSearch> frmSearch_;
    std::unique_ptr<frmText> frmText_;
};

} // namespace quorle::ui
