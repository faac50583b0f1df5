/*
 * Lists one page file's Gujarati forms in Text2 and prints them with their codes. The work is
 * handed to listPageForms and printPage, and each ViewerChoice they return is shown in a message
 * box and the caption. Text2 is reached only through ListingTextBox, which keeps the engine's
 * exact text and, when a glyph map is given, converts between the 8-bit bytes and Unicode. Print
 * asks for its printer through a callback only after the chosen page is shown. It uses
 * printerSource when that is set, else the system printer, else a PDF file the user names.
 */
#include "ui/PageViewerWindow.h"

#include "platform/output_file.h"
#include "platform/printer.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_text.h"
#include "ui/guard.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quorle::ui {
namespace {

// Keeps the text exactly as set, so that reading it back gives the CR LF
// line ends; once the user edits the box, its own text counts. With a byte
// table the 8-bit Gujarati is shown decoded, line by line, and an edited
// text is encoded back where the table allows.
class ListingTextBox final : public TextBox {
public:
    // Neither pointer is owned. glyphMap may be null, and the text is then shown without
    // conversion.
    ListingTextBox(QPlainTextEdit* widget, const GlyphMap* glyphMap)
        : widget_(widget), glyphMap_(glyphMap)
    {
    }

    std::string text() const override
    {
        if (!widget_->document()->isModified())
            return text_;
        QString shown = widget_->toPlainText();
        // The widget ends lines with LF; CR LF is put back before encoding so that the result has
        // the record line end.
        shown.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        if (glyphMap_) {
            // encode gives nothing when any character has no mapping. The whole text then falls
            // back to the shown text as fromQString converts it, not to 8-bit bytes.
            if (std::optional<std::string> bytes = glyphMap_->encode(shown.toStdString()))
                return *bytes;
        }
        return fromQString(shown);
    }

    void setText(const std::string& text) override
    {
        text_ = text;
        if (!glyphMap_) {
            widget_->setPlainText(toQStringLines(text));
            return;
        }
        QStringList lines;
        std::size_t start = 0;
        // The <= lets a text ending in CR LF give a last empty line. For example, " \r\n" gives
        // the lines " " and "" and shows " \n"; the empty text gives one empty line.
        while (start <= text.size()) {
            std::size_t end = text.find("\r\n", start);
            if (end == std::string::npos)
                end = text.size();
            // Each line is decoded on its own, so no longest match ever spans a line end.
            lines << QString::fromStdString(glyphMap_->decode(text.substr(start, end - start)));
            start = end + 2;
        }
        widget_->setPlainText(lines.join(QLatin1Char('\n')));
    }

    void setBackColour(Colour colour) override
    {
        // Qualified so that the free function is called with the widget, not this member.
        quorle::setBackColour(*widget_, colour);
    }

private:
    QPlainTextEdit* widget_;
    const GlyphMap* glyphMap_;
    // The text exactly as last set, returned until the user edits the box.
    std::string text_;
};

} // namespace

PageViewerWindow::PageViewerWindow(TextFiles& files, const DataSet& dataSet, QWidget* parent,
                                   Toolkit* toolkit, const GlyphMap* glyphMap)
    : QWidget(parent, Qt::Window), files_(files), dataSet_(dataSet), gujarati_(glyphMap),
      glyphMap_(glyphMap)
{
    setObjectName(QStringLiteral("Display"));
    setWindowTitle(toQString(std::string(kViewerCaption)));
    setFixedSize(twips(5985), twips(2820));

    Label1 = new QLabel(QStringLiteral("First character"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twips(240), twips(120), twips(1452), twips(252));
    Label1->setFont(fontByFace("MS Sans Serif", 8.25, true));

    Text1 = new QLineEdit(QStringLiteral(" "), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twips(240), twips(480), twips(732), twips(492));

    Command1 = new QPushButton(QStringLiteral("Show"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips(240), twips(1080), twips(972), twips(492));
    Command3 = new QPushButton(QStringLiteral("Print"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(twips(1320), twips(1080), twips(972), twips(492));
    Command2 = new QPushButton(QStringLiteral("Quit"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(twips(360), twips(1800), twips(972), twips(492));

    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(twips(2400), twips(120), twips(2892), twips(2052));
    // The font comes from gujarati_, which was built with the same glyph map pointer as the
    // listing.
    Text2->setFont(gujarati_.font(13.5, true));
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Without a given toolkit, the window makes its own QtToolkit over itself; ownToolkit_ keeps
    // it alive as long as the window.
    if (!toolkit) {
        ownToolkit_ = std::make_unique<QtToolkit>(this);
        toolkit = ownToolkit_.get();
    }
    toolkit_ = toolkit;
    Text2Box_ = std::make_unique<ListingTextBox>(Text2, glyphMap_);
    Text2Box_->setText(" \r\n");

    connect(Command1, &QPushButton::clicked, this, &PageViewerWindow::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &PageViewerWindow::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &PageViewerWindow::Command3_Click);

    // What a screen reader says for each control.
    Label1->setAccessibleName(QStringLiteral("First character"));
    Label1->setAccessibleDescription(QStringLiteral("Caption of the page letter box"));
    Text1->setAccessibleName(QStringLiteral("First character"));
    Text1->setAccessibleDescription(QStringLiteral("The first character of the page file to show"));
    Command1->setAccessibleName(QStringLiteral("Show"));
    Command1->setAccessibleDescription(QStringLiteral("Lists the Gujarati forms of the page file"));
    Command3->setAccessibleName(QStringLiteral("Print"));
    Command3->setAccessibleDescription(QStringLiteral("Prints the page file with its parts of speech"));
    Command2->setAccessibleName(QStringLiteral("Quit"));
    Command2->setAccessibleDescription(QStringLiteral("Hides this window; its texts stay"));
    Text2->setAccessibleName(QStringLiteral("Listing"));
    Text2->setAccessibleDescription(QStringLiteral("The Gujarati forms of the page file"));
}

PageViewerWindow::~PageViewerWindow() = default;

void PageViewerWindow::showChoice(const ViewerChoice& choice)
{
    // A refused entry shows the refusal text and a missing file shows its name. Missing and Done
    // both take the new file name, which choosePrinter later uses for a PDF's name.
    if (choice.outcome == ViewerOutcome::Refused)
        toolkit_->messageBox(std::string(kRefusalText), std::string(kRefusalTitle));
    else if (choice.outcome == ViewerOutcome::Missing)
        toolkit_->messageBox(choice.fileName, std::string(kMissingTitle));
    // A refused entry leaves the caption as it was.
    if (choice.outcome != ViewerOutcome::Refused) {
        pageFileName_ = choice.fileName;
        setWindowTitle(toQString(choice.caption()));
    }
}

void PageViewerWindow::Command1_Click()
{
    guarded([this] {
        // Text2 is cleared first, so a refused or missing choice leaves it empty; the listing is
        // set only when the outcome is Done.
        Text2Box_->setText("");
        const ViewerListing listing = listPageForms(files_, dataSet_, fromQString(Text1->text()));
        if (listing.choice.outcome == ViewerOutcome::Done)
            Text2Box_->setText(listing.text);
        showChoice(listing.choice);
    });
}

void PageViewerWindow::Command2_Click()
{
    hide();
}

void PageViewerWindow::Command3_Click()
{
    guarded([this] {
        Text2Box_->setText("");
        // Declared outside the callback so that the printer it makes stays alive until printPage
        // has returned.
        std::unique_ptr<Printer> printer;
        const ViewerChoice choice = printPage(
            files_, dataSet_, fromQString(Text1->text()),
            [this, &printer](const ViewerChoice& chosen) -> Printer* {
                // The choice is shown first, so that pageFileName_ already names the chosen page
                // when choosePrinter builds the PDF name from it.
                showChoice(chosen);
                if (printerSource)
                    return printerSource();
                // A null printer, as from a cancelled dialog, cancels the print run.
                printer = choosePrinter();
                return printer.get();
            });
        showChoice(choice);
    });
}

std::unique_ptr<Printer> PageViewerWindow::choosePrinter()
{
    GujaratiDecoder decoder;
    // The decoder stays empty when there is no map; with one, it decodes each byte run through the
    // map.
    if (glyphMap_)
        decoder = [map = glyphMap_](std::string_view bytes) { return map->decode(bytes); };
    if (systemPrinterAvailable())
        return makeSystemPrinter(decoder);
    // Without a printer the listing can still be kept as a PDF file.
    QString name = toQString(pageFileName_);
    // For example, "k.txt" becomes "k.pdf"; every ".txt" in the name is replaced.
    name.replace(QStringLiteral(".txt"), QStringLiteral(".pdf"));
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("No printer: save the printout as PDF"),
        QDir::home().filePath(name), QStringLiteral("PDF files (*.pdf)"));
    if (path.isEmpty())
        return nullptr;
    // toLocal8Bit gives the path in the system's 8-bit encoding for the file name.
    const std::string target = path.toLocal8Bit().toStdString();
    // The chosen path is checked against the data set's folder before the PDF printer is made.
    refuseTargetInFolder(target, dataSet_.folder());
    return makePdfPrinter(target, decoder);
}

} // namespace quorle::ui
