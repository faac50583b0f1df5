#pragma once
// The viewer window (objectName and caption "Display"): the Gujarati form of
// every record of one page file in a text box, and the same with the
// part-of-speech codes as a printed listing.
#include "page_tools/page_tools.h"
#include "platform/qt/qt_services.h"
#include "ui/gujarati_display.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace quorle {
class Printer;
class TextFiles;
class Toolkit;
} // namespace quorle

namespace quorle::ui {

class PageViewerWindow : public QWidget {
    Q_OBJECT

public:
    // `files` (and `toolkit` and `glyphMap`, when given) must outlive the
    // window; without a toolkit, messages open over this window. A parent
    // keeps it as its own window. With the data set's byte table the listing
    // is shown and printed in Unicode Gujarati.
    PageViewerWindow(TextFiles& files, const DataSet& dataSet, QWidget* parent = nullptr,
                     Toolkit* toolkit = nullptr, const GlyphMap* glyphMap = nullptr);
    ~PageViewerWindow() override;

    // Text2 as the engine set it, CR LF kept (the widget shows LF).
    TextBox& Text2Box() { return *Text2Box_; }

    // Where Print prints. When unset, the system printer, or a PDF file
    // chosen in a dialog when the system has no printer. A null answer
    // cancels the print run.
    std::function<Printer*()> printerSource;

private slots:
    // Show: the Gujarati forms of the chosen page file into Text2.
    void Command1_Click();
    // Quit: hides the window; its texts stay.
    void Command2_Click();
    // Print: the chosen page file as one printed document.
    void Command3_Click();

private:
    std::unique_ptr<Printer> choosePrinter();
    // Shows what the viewer found: its refusal in a message box, and the
    // page file chosen in the caption.
    void showChoice(const ViewerChoice& choice);

    QLabel* Label1 = nullptr;         // "First character"
    QLineEdit* Text1 = nullptr;       // the page letter
    QPushButton* Command1 = nullptr;  // "Show"
    QPushButton* Command3 = nullptr;  // "Print"
    QPushButton* Command2 = nullptr;  // "Quit"
    QPlainTextEdit* Text2 = nullptr;  // the listing

    TextFiles& files_;
    DataSet dataSet_;
    GujaratiDisplay gujarati_;
    const GlyphMap* glyphMap_;
    std::unique_ptr<QtToolkit> ownToolkit_;
    Toolkit* toolkit_ = nullptr;
    std::unique_ptr<TextBox> Text2Box_;
    std::string pageFileName_; // the page file last chosen, for a PDF's name
};

} // namespace quorle::ui
