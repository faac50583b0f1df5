#include "ui/frmSpell.h"

#include "page_tools/page_tools.h"
#include "core/roman_scheme.h"
#include "page_tools/sorter.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_text.h"
#include "platform/run_time_error.h"
#include "ui/Countme.h"
#include "ui/PageViewerWindow.h"
#include "ui/frmHelp.h"
#include "ui/frmSearch.h"
#include "ui/frmText.h"
#include "ui/guard.h"
#include "ui/key_press_filter.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <algorithm>
#include <chrono>

namespace quorle::ui {
namespace {

// Layout values are twips; the window system works in logical pixels.
void place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

QFont layoutFont(const char* face, double points)
{
    return fontByFace(face, points, true);
}

// The toolkit's default font of the form's era, for Text2 and Label3.
QFont defaultFont()
{
    return fontByFace("MS Sans Serif", 8);
}

QLabel* makeLabel(QWidget* parent, const char* name, const char* caption)
{
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// What a screen reader says for a control: its name and what it is for.
void describe(QWidget* control, const char* name, const char* description)
{
    control->setAccessibleName(QString::fromLatin1(name));
    control->setAccessibleDescription(QString::fromLatin1(description));
}

constexpr Colour kIntroductionColour = 0xC0FFC0; // pale green

// A result list's item for 8-bit Gujarati: the item holds the bytes, as the
// copy and the sorter read them; a screen reader gets the decoded text.
void addGujaratiItem(QListWidget* list, const GujaratiDisplay& gujarati, const std::string& bytes)
{
    auto* item = new QListWidgetItem(toQString(bytes), list);
    if (gujarati.decodes())
        item->setData(Qt::AccessibleTextRole, gujarati.text(bytes));
}

// Longer words get no preview: a label would lay out a megabyte of script.
constexpr qsizetype kLongestPreviewedWord = 200;

struct VerdictStyle {
    Colour colour;
    std::string text;
};

// The status box for a verdict; Cleared gives its state before the first check.
VerdictStyle verdictStyle(Verdict verdict)
{
    const std::string text = "   " + std::string(verdictText(verdict));
    switch (verdict) {
    case Verdict::Exact:
        return {0x88FF88, text};
    case Verdict::Default:
        return {0x8888FF, text};
    case Verdict::Fine:
        return {0x88FFFF, text};
    case Verdict::Cleared:
        break;
    }
    return {0xE0E0E0, " "};
}

} // namespace

frmSpell::frmSpell(const DataSet& dataSet, const StartupResult& startup, Toolkit* toolkit,
                   Clipboard* clipboard, QWidget* parent)
    : QMainWindow(parent)
{
    if (!toolkit) {
        ownToolkit_ = std::make_unique<QtToolkit>(this);
        toolkit = ownToolkit_.get();
    }
    if (!clipboard) {
        ownClipboard_ = std::make_unique<QtClipboard>();
        clipboard = ownClipboard_.get();
    }
    toolkit_ = toolkit;
    clipboard_ = clipboard;
    // Before the controls: the Gujarati lists' fonts depend on it.
    glyphMap_ = startup.glyphMap;
    gujarati_ = GujaratiDisplay(glyphMap_ ? &*glyphMap_ : nullptr);

    setObjectName(QStringLiteral("frmSpell"));
    setWindowTitle(QStringLiteral("Quorle"));
    createControls();
    createMenu();

    speller_ = std::make_unique<Speller>(files_, dataSet);
    showVerdict(Verdict::Cleared);

    // The inner area lies below the menu bar.
    // Fixed: the layout is in place coordinates and does not follow a resize.
    setFixedSize(twips(6915), twips(6090) + menuBar()->sizeHint().height());
    Text1_0->setFocus();
}

frmSpell::~frmSpell() = default;

void frmSpell::createControls()
{
    auto* inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("innerArea"));
    setCentralWidget(inner);

    Label2 = makeLabel(inner, "Label2", "");
    place(Label2, 240, 0, 6492, 2772);
    Label2->setFont(layoutFont("Verdana", 7.5));
    Label2->setWordWrap(true);
    Label2->setAutoFillBackground(true);
    QPalette introduction = Label2->palette();
    introduction.setColor(QPalette::Window, toQColor(kIntroductionColour));
    Label2->setPalette(introduction);

    Label1_0 = makeLabel(inner, "Label1_0", "Word");
    place(Label1_0, 240, 3000, 852, 252);
    Label1_0->setFont(layoutFont("Verdana", 9.75));

    Text1_0 = new QLineEdit(QStringLiteral(" "), inner);
    Text1_0->setObjectName(QStringLiteral("Text1_0"));
    place(Text1_0, 1080, 2880, 2800, 495);
    Text1_0->setFont(layoutFont("Verdana", 9.75));
    connect(new KeyPressFilter(Text1_0, KeyPressFilter::Enter::Consumed),
            &KeyPressFilter::keyPress, this, [this](int keyAscii) { Text1_KeyPress(0, keyAscii); });

    Label4 = makeLabel(inner, "Label4", "");
    place(Label4, 3960, 2880, 2640, 495);
    Label4->setFont(fontByFace(kUnicodeGujaratiFace, 12, true));
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(Text1_0, &QLineEdit::textChanged, this, &frmSpell::Text1_Change);

    Line1 = new QFrame(inner);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Plain);
    Line1->setLineWidth(3);
    // From (240, 3480) to (6600, 3480), three pixels wide, centred on the row.
    Line1->setGeometry(twips(240), twips(3480) - 1, twips(6600) - twips(240) + 1, 3);

    Label1_2 = makeLabel(inner, "Label1_2", "Results");
    place(Label1_2, 240, 3600, 1212, 252);
    Label1_2->setFont(layoutFont("Verdana", 12));

    Text2 = new QLineEdit(inner);
    Text2->setObjectName(QStringLiteral("Text2"));
    place(Text2, 1920, 3600, 1332, 300);
    Text2->setFont(defaultFont());
    // The verdict is shown, not typed; the box keeps its place in the focus
    // order so that the keyboard can reach and read it.
    Text2->setReadOnly(true);

    Label1_3 = makeLabel(inner, "Label1_3", "Status");
    place(Label1_3, 3360, 3600, 1572, 252);
    Label1_3->setFont(layoutFont("Verdana", 9.75));

    Label1_4 = makeLabel(inner, "Label1_4", "Correct spelling");
    place(Label1_4, 240, 3960, 1692, 252);
    Label1_4->setFont(layoutFont("Verdana", 7.5));

    Label1_5 = makeLabel(inner, "Label1_5", "Gujarati");
    place(Label1_5, 3120, 3960, 1212, 252);
    Label1_5->setFont(layoutFont("Verdana", 7.5));

    Label1_6 = makeLabel(inner, "Label1_6", "Part of speech");
    place(Label1_6, 5160, 3960, 1572, 252);
    Label1_6->setFont(layoutFont("Verdana", 7.5));

    List1 = new QListWidget(inner);
    List1->setObjectName(QStringLiteral("List1"));
    place(List1, 240, 4320, 2800, 780);
    List1->setFont(layoutFont("Verdana", 9.75));
    // One line of one font per item. Without this, every changed item makes
    // the view measure all items again: 85 ms a pass for a sorted page of
    // 20,000 entries.
    List1->setUniformItemSizes(true);
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(new CopyKeyFilter(List1), &CopyKeyFilter::copyKey, this, [this] { List1_Click(); });

    List2 = new QListWidget(inner);
    List2->setObjectName(QStringLiteral("List2"));
    place(List2, 3120, 4320, 1932, 825);
    List2->setFont(gujarati_.font(12, true));
    connect(List2, &QListWidget::itemClicked, this, [this] { List2_Click(); });
    connect(new CopyKeyFilter(List2), &CopyKeyFilter::copyKey, this, [this] { List2_Click(); });

    List3 = new QListWidget(inner);
    List3->setObjectName(QStringLiteral("List3"));
    place(List3, 5160, 4320, 1572, 825);
    List3->setFont(gujarati_.font(12, true));

    // Row n of the three lists stands at one height.
    const int rowHeight = commonRowHeight({List1, List2, List3});
    List1->setItemDelegate(new ResultRowDelegate(rowHeight, nullptr, List1));
    for (QListWidget* list : {List2, List3}) {
        list->setItemDelegate(new ResultRowDelegate(rowHeight, &gujarati_, list));
        list->setUniformItemSizes(true);
    }
    if (gujarati_.decodes()) {
        auto* copyAsUnicode = new QAction(QStringLiteral("Copy as Unicode"), List2);
        copyAsUnicode->setObjectName(QStringLiteral("mnuCopyAsUnicode"));
        connect(copyAsUnicode, &QAction::triggered, this, &frmSpell::List2_CopyAsUnicode);
        List2->addAction(copyAsUnicode);
        List2->setContextMenuPolicy(Qt::ActionsContextMenu);
    }

    Label3 = makeLabel(inner, "Label3",
                       "--------------------------Click an entry to COPY it to the "
                       "Clipboard----------------");
    // As wide as the lists above it, so that the hint's last hyphens show
    // in a default font wider than the form's.
    place(Label3, 240, 5400, 6492, 252);
    Label3->setFont(defaultFont());

    describe(inner, "Quorle", "The word box, the verdict and the results of a check");
    describe(Label2, "Introduction", "How to use the spell-checker");
    describe(Label1_0, "Word", "Caption of the word box");
    describe(Text1_0, "Word",
             "Type a Gujarati word in the roman spelling scheme and press Enter to check it");
    describe(Label4, "Gujarati preview", "The word in the word box, in Gujarati script");
    describe(Line1, "Separator", "Separates the word box from the results");
    describe(Label1_2, "Results", "Caption of the results below");
    // The status box's name carries the verdict: see showVerdict.
    describe(Text2, "Status",
             "The verdict of the last check: Exact spelling (green), Default spelling (blue) "
             "or Fine as it is (cyan)");
    describe(Label1_3, "Status", "Caption of the status box at its left");
    describe(Label1_4, "Correct spelling", "Caption of the list of correct spellings");
    describe(Label1_5, "Gujarati", "Caption of the list of Gujarati words");
    describe(Label1_6, "Part of speech", "Caption of the list of parts of speech");
    describe(List1, "Correct spelling",
             "The correct spellings; Enter, Space or Ctrl+C copies the selected one");
    describe(List2, "Gujarati",
             "The words in Gujarati script; Enter, Space or Ctrl+C copies the selected one");
    describe(List3, "Part of speech", "The part of speech of each word found");
    describe(Label3, "Copying",
             "Click an entry, or press Enter, Space or Ctrl+C on it, to copy it to the clipboard");

    setTabOrder(Text1_0, List1);
    setTabOrder(List1, Text2);
    setTabOrder(Text2, List2);
    setTabOrder(List2, List3);
}

void frmSpell::createMenu()
{
    QMenuBar* bar = menuBar();
    describe(bar, "Menu", "Quit, Help, the Test tools and Check text");
    mnuQuit = bar->addAction(QStringLiteral("&Quit"));
    mnuQuit->setObjectName(QStringLiteral("mnuQuit"));
    connect(mnuQuit, &QAction::triggered, this, &frmSpell::mnuQuit_Click);

    // Alt+H and Alt+T open these; the caption shows the same words.
    mnuHelp = bar->addAction(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    connect(mnuHelp, &QAction::triggered, this, &frmSpell::mnuHelp_Click);

    mnuTest = bar->addMenu(QStringLiteral("&Test"));
    mnuTest->setObjectName(QStringLiteral("mnuTest"));
    mnuCount = mnuTest->addAction(QStringLiteral("Count lines"));
    mnuCount->setObjectName(QStringLiteral("mnuCount"));
    connect(mnuCount, &QAction::triggered, this, &frmSpell::mnuCount_Click);
    mnuDisplay = mnuTest->addAction(QStringLiteral("Display words"));
    mnuDisplay->setObjectName(QStringLiteral("mnuDisplay"));
    connect(mnuDisplay, &QAction::triggered, this, &frmSpell::mnuDisplay_Click);
    mnuSort = mnuTest->addAction(QStringLiteral("Sort"));
    mnuSort->setObjectName(QStringLiteral("mnuSort"));
    mnuSort->setEnabled(false);
    connect(mnuSort, &QAction::triggered, this, &frmSpell::mnuSort_Click);
    mnuSearch = mnuTest->addAction(QStringLiteral("Search"));
    mnuSearch->setObjectName(QStringLiteral("mnuSearch"));
    mnuSearch->setEnabled(false);
    connect(mnuSearch, &QAction::triggered, this, &frmSpell::mnuSearch_Click);

    mnuText = bar->addAction(QStringLiteral("&Check text"));
    mnuText->setObjectName(QStringLiteral("mnuText"));
    connect(mnuText, &QAction::triggered, this, &frmSpell::mnuText_Click);
}

void frmSpell::setIntroduction(const std::string& text)
{
    QString caption = toQString(text);
    caption.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Label2->setText(caption);
}

void frmSpell::setWindowHeightTwips(int heightTwips)
{
    const int frameExtra = frameGeometry().height() - geometry().height();
    setFixedSize(width(), std::max(1, twips(heightTwips) - frameExtra));
}

void frmSpell::showAtStart(const std::string& introduction)
{
    setIntroduction(introduction);
    show();
    // A window manager reports the frame only once the window is mapped.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    setWindowHeightTwips(6500);
}

void frmSpell::showVerdict(Verdict verdict)
{
    const VerdictStyle style = verdictStyle(verdict);
    setBackColour(*Text2, style.colour);
    Text2->setText(toQString(style.text));
    // A screen reader announces the changed name, so the verdict is heard
    // without moving the focus off the word box.
    const QString said = toQString(std::string(verdictText(verdict)));
    Text2->setAccessibleName(said.isEmpty() ? QStringLiteral("Status")
                                            : QStringLiteral("Status: ") + said);
}

void frmSpell::Text1_KeyPress(int Index, int KeyAscii)
{
    guarded([&] {
        if (KeyAscii != 13 || Index != 0)
            return;
        std::string word = fromQString(Text1_0->text());
        if (translit::holdsGujarati(Text1_0->text().toStdString())) {
            const std::optional<std::string> roman = romanOfGujaratiInput(Text1_0->text());
            if (!roman)
                return;
            // The word box shows the spelling that is checked.
            word = *roman;
            Text1_0->setText(toQString(word));
        }
        List1->clear();
        List2->clear();
        List3->clear();
        const CheckResult result = speller_->check(word);
        for (const ResultRow& row : result.rows) {
            List1->addItem(toQString(row.spelling));
            addGujaratiItem(List2, gujarati_, row.gujarati);
            addGujaratiItem(List3, gujarati_, row.label);
        }
        // A word not found is shown as its key.
        if (result.verdict == Verdict::Default || result.verdict == Verdict::Fine)
            List1->addItem(toQString(result.key));
        showVerdict(result.verdict);
    });
}

std::optional<std::string> frmSpell::romanOfGujaratiInput(const QString& typed)
{
    const translit::Result roman = scheme::romanSpellingOf(typed.trimmed().toStdString());
    if (roman.ok())
        return roman.text;
    toolkit_->messageBox(roman.refusal, "Gujarati input");
    return std::nullopt;
}

void frmSpell::Text1_Change()
{
    const QString typed = Text1_0->text().trimmed();
    if (typed.size() > kLongestPreviewedWord) {
        Label4->clear();
        return;
    }
    const std::string utf8 = typed.toStdString();
    if (translit::holdsGujarati(utf8)) {
        Label4->setText(typed);
        return;
    }
    // A spelling the scheme cannot read yet (a digit, a half-typed unit)
    // shows no preview rather than a part of one.
    const translit::Result gujarati = translit::toGujarati(utf8);
    Label4->setText(gujarati.ok() ? QString::fromStdString(gujarati.text) : QString());
}

void frmSpell::List2_CopyAsUnicode()
{
    guarded([&] {
        const QListWidgetItem* item = List2->item(List2->currentRow());
        if (!item)
            return;
        // The Clipboard service carries 8-bit text only; Unicode text goes
        // to the system clipboard itself.
        QApplication::clipboard()->setText(gujarati_.text(fromQString(item->text())).trimmed());
    });
}

namespace {

// The selected item, trailing blanks removed, goes to the clipboard; nothing
// happens when no item is selected.
void copySelectedEntry(const QListWidget& list, Clipboard& clipboard)
{
    const QListWidgetItem* item = list.item(list.currentRow());
    if (!item)
        return;
    const std::string text(trimTrailingBlanks(fromQString(item->text())));
    clipboard.clear();
    clipboard.setText(text);
}

} // namespace

void frmSpell::List1_Click()
{
    guarded([&] { copySelectedEntry(*List1, *clipboard_); });
}

void frmSpell::List2_Click()
{
    guarded([&] { copySelectedEntry(*List2, *clipboard_); });
}

void frmSpell::mnuQuit_Click()
{
    guarded([&] { toolkit_->end(0); });
}

namespace {

// Shows a window that may be hidden or behind others, with its contents.
void bringForward(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

// Shows the help window frmHelp.
void frmSpell::mnuHelp_Click()
{
    if (!frmHelp_)
        frmHelp_ = std::make_unique<frmHelp>(files_, speller_->dataSet());
    bringForward(*frmHelp_);
}

// Shows the statistics window Countme.
void frmSpell::mnuCount_Click()
{
    if (!Countme_)
        Countme_ = std::make_unique<Countme>(files_, speller_->dataSet());
    bringForward(*Countme_);
}

// Shows the viewer window ("Display").
void frmSpell::mnuDisplay_Click()
{
    if (!pageViewer_)
        pageViewer_ = std::make_unique<PageViewerWindow>(files_, speller_->dataSet(), nullptr,
                                                         nullptr, glyphMap_ ? &*glyphMap_ : nullptr);
    bringForward(*pageViewer_);
}

namespace {

// While the sorter yields, nothing may change List1 under it: the word box,
// the lists and the menus take no input until the sort has ended, however it
// ends. The window still repaints and shows the progress.
class SortInputPause {
public:
    explicit SortInputPause(QMainWindow& window)
        : window_(window), focus_(QApplication::focusWidget())
    {
        window_.centralWidget()->setEnabled(false);
        window_.menuBar()->setEnabled(false);
    }
    ~SortInputPause()
    {
        window_.centralWidget()->setEnabled(true);
        window_.menuBar()->setEnabled(true);
        if (focus_)
            focus_->setFocus();
    }
    SortInputPause(const SortInputPause&) = delete;
    SortInputPause& operator=(const SortInputPause&) = delete;

private:
    QMainWindow& window_;
    QPointer<QWidget> focus_;
};

// A list widget takes about a quarter of a microsecond per item written: on
// a large page, writing every exchange would cost more than the sort itself.
constexpr std::chrono::milliseconds kSortRefreshInterval{100};

} // namespace

// Runs the page sorter in this window (the menu item stays disabled): asks
// for the page and field, lists the field in List1 and sorts it there,
// showing the number of each finished pass in the word box.
void frmSpell::mnuSort_Click()
{
    guarded([&] {
        const SortInputPause pause(*this);
        // Once the window has been closed during a yield the program is
        // ending, and the sort ends with it instead of running on unseen.
        const bool shown = isVisible();
        const SortRequest request =
            parseSortAnswer(toolkit_->inputBox("Sort", "Sort (firstchar-field)", "a-1"));
        if (request.missing) {
            toolkit_->messageBox(request.fileName, std::string(kMissingTitle));
            return;
        }
        List1->clear();
        PageSort sort(listPageField(files_, speller_->dataSet().path(request.fileName),
                                    request.column));
        for (int position = 0; position < sort.size(); ++position)
            List1->addItem(toQString(sort.entryAt(position)));

        // List1 is written before a yield once the refresh interval has
        // passed, and at the end; between refreshes it holds an earlier
        // order of the same entries.
        const int count = sort.size();
        auto writeChanges = [&] {
            for (const int position : sort.takeChangedPositions())
                List1->item(position)->setText(toQString(sort.entryAt(position)));
        };
        using Clock = std::chrono::steady_clock;
        auto lastWrite = Clock::now();
        const bool finished = sort.run({
            [&](int) {
                if (Clock::now() - lastWrite >= kSortRefreshInterval) {
                    writeChanges();
                    lastWrite = Clock::now();
                }
                toolkit_->yield();
                if (shown && !isVisible())
                    toolkit_->end(0);
                // A list whose item count changed is no longer this sort's.
                return List1->count() == count;
            },
            [&](int pass) { Text1_0->setText(toQString(" " + std::to_string(pass))); },
        });
        if (finished)
            writeChanges();
    });
}

// Shows the skeleton search window frmSearch (the menu item stays disabled).
void frmSpell::mnuSearch_Click()
{
    // A toolkit given to this window serves the search window too; otherwise
    // its messages open over the search window.
    if (!frmSearch_)
        frmSearch_ = std::make_unique<frmSearch>(*speller_, nullptr,
                                                 ownToolkit_ ? nullptr : toolkit_);
    bringForward(*frmSearch_);
}

// Shows the text-checking window frmText; the whole dictionary is read at
// its first show.
void frmSpell::mnuText_Click()
{
    guarded([&] {
        if (!frmText_)
            frmText_ = std::make_unique<frmText>(files_, speller_->dataSet(),
                                                 defaultPersonalListPath());
        bringForward(*frmText_);
    });
}

void frmSpell::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Closing the main window by its frame ends the program: no other window
    // may stay in view without it.
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

} // namespace quorle::ui
