// The main window on the fixture data set: checks by Enter, verdict colours,
// copying, Quit and closing, layout, and hostile word-box input.
#include "core/roman_scheme.h"
#include "platform/clipboard.h"
#include "platform/qt/qt_text.h"
#include "platform/text_files.h"
#include "platform/toolkit.h"
#include "startup/startup.h"
#include "support/fixture_data_set.h"
#include "support/start_up.h"
#include "support/message_box_watch.h"
#include "support/window_controls.h"
#include "ui/frmSpell.h"
#include "support/build_paths.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <limits>
#include <memory>
#include <random>

using quorle::Colour;
using quorle::HeadlessToolkit;
using quorle::MemoryClipboard;
using quorle::toQColor;
using quorle::toQString;
using quorle::twips;
using quorle::testing::FixtureDataSet;
using quorle::testing::startUp;
using quorle::testing::MessageBoxWatch;
using quorle::testing::control;
using quorle::ui::frmSpell;

namespace {

const char* const kExact = "   Exact spelling";
const char* const kDefault = "   Default spelling";
const char* const kFine = "   Fine as it is";

// A main window over the fixture data set, after start-up, shown and active.
struct OpenWindow {
    explicit OpenWindow(bool systemClipboard = false, const std::string& folder = {})
        : dataSet(folder.empty() ? data.folder() : folder),
          startup(startUp(toolkit, dataSet)),
          window(dataSet, startup, &toolkit, systemClipboard ? nullptr : &clipboard),
          Text1_0(control<QLineEdit>(window, "Text1_0")),
          Text2(control<QLineEdit>(window, "Text2")),
          List1(control<QListWidget>(window, "List1")),
          List2(control<QListWidget>(window, "List2")),
          List3(control<QListWidget>(window, "List3"))
    {
        window.showAtStart(startup.introduction);
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
    }

    // Replaces the word box's text by `word` (8-bit) and presses Enter.
    void check(const std::string& word, Qt::Key enter = Qt::Key_Return)
    {
        Text1_0->setText(toQString(word));
        QTest::keyClick(Text1_0, enter);
    }

    QString status() const { return Text2->text(); }
    QColor statusColour() const { return Text2->palette().color(QPalette::Base); }

    static QStringList items(const QListWidget* list)
    {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
        return texts;
    }

    static void click(QListWidget* list, int row)
    {
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    FixtureDataSet data;
    HeadlessToolkit toolkit;
    MemoryClipboard clipboard;
    quorle::DataSet dataSet;
    quorle::StartupResult startup;
    frmSpell window;
    // The controls the tests type into, read and click.
    QLineEdit* Text1_0;
    QLineEdit* Text2;
    QListWidget* List1;
    QListWidget* List2;
    QListWidget* List3;
};

} // namespace

class TestFrmSpell : public QObject {
    Q_OBJECT

private slots:
    void layoutKeepsEveryControlInViewAndInReadingOrder();
    void startsBlankWithTheWordBoxFocused();
    void menuCaptionsAndStates();
    void introductionKeepsItsLines();
    void enterGivesTheVerdict_data();
    void enterGivesTheVerdict();
    void statusBoxShowsEachVerdict();
    void otherKeysOnlyType();
    void severalRecordsInFileOrder();
    void blankWordRestoresTheGreyStatus();
    void clickCopiesWithoutTrailingBlanks();
    void clickReachesTheSystemClipboard();
    void hostileWordsAlwaysGiveAVerdict();
    void megabyteWordGivesAVerdict();
    void shownCheckIsDrawnInItsFontAndColour();
    // These end the program, which leaves the application's event loops
    // stopped for the rest of the run.
    void quitStopsTheEventLoop();
    void closingTheFrameClosesEveryWindow();
    void unreadablePageIsReportedAndEnds();
    void quitEndsWithoutMessage_data();
    void quitEndsWithoutMessage();
};

void TestFrmSpell::layoutKeepsEveryControlInViewAndInReadingOrder()
{
    OpenWindow open;
    const QWidget* inner = open.window.centralWidget();
    const auto at = [&](const char* name) { return control<QWidget>(open.window, name)->geometry(); };
    for (const char* name : {"Label2", "Label1_0", "Text1_0", "Label4", "Line1", "Label1_2", "Text2",
                             "Label1_3", "Label1_4", "Label1_5", "Label1_6", "List1", "List2",
                             "List3", "Label3"})
        QVERIFY2(inner->rect().contains(at(name)), name);

    // The introduction above the word box, the word box above the results.
    QVERIFY(at("Label2").bottom() < at("Text1_0").top());
    QVERIFY(at("Text1_0").bottom() < at("Line1").top());
    QVERIFY(at("Line1").bottom() < at("Text2").top());
    QVERIFY(at("Label1_0").right() <= at("Text1_0").left() + 1); // its caption at its left
    QVERIFY(at("Text1_0").right() < at("Label4").left());        // the preview at its right
    QVERIFY(at("Label1_2").right() < at("Text2").left());
    QVERIFY(at("Text2").right() < at("Label1_3").left());
    // Three lists side by side, one row apart, each under its caption.
    const struct {
        const char* caption;
        const char* list;
    } columns[] = {{"Label1_4", "List1"}, {"Label1_5", "List2"}, {"Label1_6", "List3"}};
    for (const auto& column : columns) {
        QCOMPARE(at(column.caption).left(), at(column.list).left());
        QVERIFY(at(column.caption).bottom() < at(column.list).top());
        QCOMPARE(at(column.list).top(), at("List1").top());
        QVERIFY(at(column.list).bottom() < at("Label3").top());
    }
    QVERIFY(at("List1").right() < at("List2").left());
    QVERIFY(at("List2").right() < at("List3").left());

    // Every caption can be read whole in its font.
    for (const char* name : {"Label1_0", "Label1_2", "Label1_3", "Label1_4", "Label1_5", "Label1_6",
                             "Label3"}) {
        const auto* label = control<QLabel>(open.window, name);
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width(), name);
    }
}

void TestFrmSpell::startsBlankWithTheWordBoxFocused()
{
    OpenWindow open;
    frmSpell& w = open.window;
    QCOMPARE(w.windowTitle(), QStringLiteral("Quorle"));
    QCOMPARE(w.frameGeometry().height(), twips(6500));
    QCOMPARE(w.centralWidget()->width(), twips(6915));
    const auto* Label2 = control<QLabel>(w, "Label2");
    const auto* Line1 = control<QFrame>(w, "Line1");
    QCOMPARE(control<QLabel>(w, "Label3")->text(),
             QStringLiteral("--------------------------Click an entry to COPY it to the "
                            "Clipboard----------------"));
    QCOMPARE(Label2->palette().color(Label2->backgroundRole()), toQColor(0xC0FFC0));
    QVERIFY(Label2->autoFillBackground());
    QCOMPARE(open.Text1_0->text(), QStringLiteral(" "));
    QCOMPARE(open.Text2->text(), QStringLiteral(" "));
    QCOMPARE(open.statusColour(), toQColor(0xE0E0E0));
    QCOMPARE(open.List1->count() + open.List2->count() + open.List3->count(), 0);
    QCOMPARE(Line1->lineWidth(), 3);
    QCOMPARE(Line1->geometry().width(), twips(6600) - twips(240) + 1);
    QCOMPARE(open.List2->font().family(), QStringLiteral("Gopika"));
    QVERIFY(open.List2->font().bold());
    QCOMPARE(control<QLabel>(w, "Label1_2")->font().pointSizeF(), 12.0);

    QCOMPARE(QApplication::focusWidget(), open.Text1_0);
    const QList<QWidget*> order{open.List1, open.Text2, open.List2, open.List3};
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TestFrmSpell::menuCaptionsAndStates()
{
    OpenWindow open;
    frmSpell& w = open.window;
    QStringList bar;
    for (const QAction* action : w.menuBar()->actions())
        bar << action->text();
    QCOMPARE(bar, QStringList({"&Quit", "&Help", "&Test", "&Check text"}));
    const auto* mnuTest = control<QMenu>(w, "mnuTest");
    QCOMPARE(mnuTest->menuAction(), w.menuBar()->actions().at(2));

    QStringList test;
    QList<bool> enabled;
    for (const QAction* action : mnuTest->actions()) {
        test << action->text();
        enabled << action->isEnabled();
    }
    QCOMPARE(test, QStringList({"Count lines", "Display words", "Sort", "Search"}));
    QCOMPARE(enabled, QList<bool>({true, true, false, false}));
    QVERIFY(control<QAction>(w, "mnuQuit")->isEnabled());
    QVERIFY(control<QAction>(w, "mnuHelp")->isEnabled());
}

void TestFrmSpell::introductionKeepsItsLines()
{
    OpenWindow open;
    // The fixture's section "A": the first line runs on, the second ends a line.
    const auto* Label2 = control<QLabel>(open.window, "Label2");
    QCOMPARE(Label2->text(), QStringLiteral("Type a word and press Enter.\n"));
    QVERIFY(Label2->wordWrap());
    open.window.setIntroduction("one\r\ntwo\r\n");
    QCOMPARE(Label2->text(), QStringLiteral("one\ntwo\n"));
}

void TestFrmSpell::enterGivesTheVerdict_data()
{
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<QString>("status");
    QTest::addColumn<uint>("colour");
    QTest::addColumn<QStringList>("list1");
    QTest::addColumn<QStringList>("list2");
    QTest::addColumn<int>("list3Count");

    const auto key = [](const char* word) { return QString::fromLatin1(quorle::scheme::lookupKey(word)); };
    QTest::newRow("found") << QByteArray("kavi") << kExact << 0x88FF88u << QStringList{"kavi"}
                           << QStringList{"kvr"} << 1;
    QTest::newRow("found, blanks around") << QByteArray("   kavI ") << kExact << 0x88FF88u
                                          << QStringList{"kavi"} << QStringList{"kvr"} << 1;
    QTest::newRow("found without uncertain letter")
        << QByteArray("kamal") << kExact << 0x88FF88u << QStringList{"kamal"}
        << QStringList{"kml"} << 1;
    QTest::newRow("found by the other spelling")
        << QByteArray("kUTaro") << kExact << 0x88FF88u << QStringList{"kUTaro"}
        << QStringList{"kqtro"} << 1;
    QTest::newRow("capital page letter") << QByteArray("TArA") << kExact << 0x88FF88u
                                         << QStringList{"TArA"} << QStringList{"tara"} << 1;
    QTest::newRow("S spelled sh") << QByteArray("Sloka") << kExact << 0x88FF88u
                                  << QStringList{"shloka"} << QStringList{"Xlok"} << 1;
    QTest::newRow("missing, uncertain letter") << QByteArray("kuvi") << kDefault << 0x8888FFu
                                               << QStringList{key("kuvi")} << QStringList{} << 0;
    QTest::newRow("missing, blank inside") << QByteArray(" ka vi ") << kDefault << 0x8888FFu
                                           << QStringList{key("ka vi")} << QStringList{} << 0;
    QTest::newRow("missing, plain") << QByteArray("kob") << kFine << 0x88FFFFu
                                    << QStringList{"kob"} << QStringList{} << 0;
    QTest::newRow("no page file: x") << QByteArray("xyz") << kFine << 0x88FFFFu
                                     << QStringList{"xyz"} << QStringList{} << 0;
    QTest::newRow("no page file: ~") << QByteArray("~a") << kFine << 0x88FFFFu
                                     << QStringList{"~a"} << QStringList{} << 0;
    QTest::newRow("no page file: digit") << QByteArray("9") << kFine << 0x88FFFFu
                                         << QStringList{"9"} << QStringList{} << 0;
    QTest::newRow("no page file, uncertain") << QByteArray("^i") << kDefault << 0x8888FFu
                                             << QStringList{key("^i")} << QStringList{} << 0;
}

void TestFrmSpell::enterGivesTheVerdict()
{
    QFETCH(QByteArray, word);
    QFETCH(QString, status);
    QFETCH(uint, colour);
    QFETCH(QStringList, list1);
    QFETCH(QStringList, list2);
    QFETCH(int, list3Count);

    OpenWindow open;
    // A previous result must not leak into this one.
    open.check("kAl");
    open.check(word.toStdString());
    QCOMPARE(open.status(), status);
    QCOMPARE(open.statusColour(), toQColor(static_cast<Colour>(colour)));
    QCOMPARE(OpenWindow::items(open.List1), list1);
    QCOMPARE(OpenWindow::items(open.List2), list2);
    QCOMPARE(open.List3->count(), list3Count);
    QVERIFY(open.toolkit.messages.empty());
    // The word box keeps its text and the focus.
    QCOMPARE(open.Text1_0->text(), QString::fromLatin1(word));
    QCOMPARE(QApplication::focusWidget(), open.Text1_0);
}

// Each verdict's colour and text in the status box, as drawn, and the grey
// blank box again when the word is cleared; every step changes the box.
void TestFrmSpell::statusBoxShowsEachVerdict()
{
    struct Step {
        const char* word;
        const char* text;
        Colour colour;
    };
    const Step steps[] = {
        {"kavi", kExact, 0x88FF88}, {"kuvi", kDefault, 0x8888FF}, {"kob", kFine, 0x88FFFF},
        {"  ", " ", 0xE0E0E0},      {"kamal", kExact, 0x88FF88},  {"", " ", 0xE0E0E0},
    };
    OpenWindow open;
    for (const Step& step : steps) {
        open.check(step.word);
        QCOMPARE(open.status(), QString::fromLatin1(step.text));
        QCOMPARE(open.statusColour(), toQColor(step.colour));
        // Painted, not only set: the inside of the box left of the text.
        const QImage drawn = open.Text2->grab().toImage();
        QCOMPARE(drawn.pixelColor(4, drawn.height() / 2), toQColor(step.colour));
    }
}

void TestFrmSpell::otherKeysOnlyType()
{
    OpenWindow open;
    open.Text1_0->clear();
    QTest::keyClicks(open.Text1_0, "kavi ~^:");
    QTest::keyClick(open.Text1_0, Qt::Key_Tab);
    open.Text1_0->setFocus();
    QCOMPARE(open.Text1_0->text(), QStringLiteral("kavi ~^:"));
    QCOMPARE(open.status(), QStringLiteral(" "));
    QCOMPARE(open.List1->count(), 0);

    open.Text1_0->setText(QStringLiteral("kavi"));
    QTest::keyClick(open.Text1_0, Qt::Key_Enter); // the keypad's Enter checks too
    QCOMPARE(open.status(), QString::fromLatin1(kExact));
    QTest::keyClick(open.Text1_0, Qt::Key_Backspace);
    QCOMPARE(open.Text1_0->text(), QStringLiteral("kav"));
    QCOMPARE(OpenWindow::items(open.List1), QStringList{"kavi"});

    // Only the word box checks, and only for Enter: not Ctrl+J, which types
    // a line feed (10), nor Enter in the status box.
    QKeyEvent lineFeed(QEvent::KeyPress, Qt::Key_J, Qt::ControlModifier, QStringLiteral("\n"));
    QApplication::sendEvent(open.Text1_0, &lineFeed);
    open.Text2->setFocus();
    QTest::keyClick(open.Text2, Qt::Key_Return);
    QCOMPARE(OpenWindow::items(open.List1), QStringList{"kavi"});
    open.Text1_0->setFocus();
    QTest::keyClick(open.Text1_0, Qt::Key_Return);
    QCOMPARE(OpenWindow::items(open.List1), QStringList{"kav"});
}

void TestFrmSpell::severalRecordsInFileOrder()
{
    OpenWindow open;
    open.check("kAl");
    QCOMPARE(open.status(), QString::fromLatin1(kExact));
    QCOMPARE(OpenWindow::items(open.List1), QStringList({"kAl", "kAl", "kAL"}));
    QCOMPARE(OpenWindow::items(open.List2), QStringList({"kal", "kal", "kaL"}));
    const QStringList labels = OpenWindow::items(open.List3);
    QCOMPARE(labels.size(), 3);
    QVERIFY(labels[0] != labels[1] && labels[1] != labels[2]);
}

void TestFrmSpell::blankWordRestoresTheGreyStatus()
{
    for (const char* blank : {"", " ", "     "}) {
        OpenWindow open;
        open.check("kuvi");
        QCOMPARE(open.List1->count(), 1);
        open.check(blank);
        QCOMPARE(open.status(), QStringLiteral(" "));
        QCOMPARE(open.statusColour(), toQColor(0xE0E0E0));
        QCOMPARE(open.List1->count() + open.List2->count() +
                     open.List3->count(),
                 0);
        QVERIFY(open.toolkit.messages.empty());
    }
}

void TestFrmSpell::clickCopiesWithoutTrailingBlanks()
{
    OpenWindow open;
    open.check("kAl");
    OpenWindow::click(open.List1, 2);
    QCOMPARE(open.clipboard.text, std::string("kAL"));
    OpenWindow::click(open.List2, 0);
    QCOMPARE(open.clipboard.text, std::string("kal"));
    // The labels cannot be copied.
    OpenWindow::click(open.List3, 1);
    QCOMPARE(open.clipboard.text, std::string("kal"));

    // The key shown after an unsuccessful check copies too; trailing blanks
    // go, inner and leading ones stay.
    open.check("kob");
    OpenWindow::click(open.List1, 0);
    QCOMPARE(open.clipboard.text, std::string("kob"));
    open.List2->addItem(toQString(" k\xE0 l  "));
    OpenWindow::click(open.List2, 0);
    QCOMPARE(open.clipboard.text, std::string(" k\xE0 l"));
}

void TestFrmSpell::clickReachesTheSystemClipboard()
{
    OpenWindow open(true);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    open.check("kavi");
    OpenWindow::click(open.List2, 0);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kvr"));
    open.List1->addItem(toQString("\xE8\xE9   "));
    OpenWindow::click(open.List1, 1);
    QCOMPARE(QApplication::clipboard()->text(), toQString("\xE8\xE9"));
}

void TestFrmSpell::quitEndsWithoutMessage_data()
{
    QTest::addColumn<QByteArray>("wordBefore");
    QTest::newRow("before any check") << QByteArray();
    QTest::newRow("after a check") << QByteArray("kAl");
}

void TestFrmSpell::quitEndsWithoutMessage()
{
    QFETCH(QByteArray, wordBefore);
    OpenWindow open;
    if (!wordBefore.isEmpty())
        open.check(wordBefore.toStdString());
    QWidget other;
    other.show();
    MessageBoxWatch watch;
    control<QAction>(open.window, "mnuQuit")->trigger();
    QVERIFY(!open.window.isVisible());
    QVERIFY(!other.isVisible());
    QCOMPARE(watch.texts.size(), 0);
    QVERIFY(open.toolkit.messages.empty());
}

void TestFrmSpell::quitStopsTheEventLoop()
{
    OpenWindow open;
    QEventLoop loop;
    QAction* mnuQuit = control<QAction>(open.window, "mnuQuit");
    QTimer::singleShot(0, &open.window, [&] { mnuQuit->trigger(); });
    QTimer::singleShot(5000, &loop, [&] { loop.exit(99); });
    QCOMPARE(loop.exec(), 0);
}

// A page file that went missing after start-up: the check reports the error
// naming the file, then the program ends.
void TestFrmSpell::unreadablePageIsReportedAndEnds()
{
    OpenWindow open;
    open.data.remove("pgk.txt");
    MessageBoxWatch watch;
    open.check("kavi");
    QCOMPARE(watch.texts.size(), 1);
    QVERIFY(watch.texts.front().contains(QString::fromStdString(open.data.path("pgk.txt"))));
    QVERIFY(!open.window.isVisible());
}

void TestFrmSpell::closingTheFrameClosesEveryWindow()
{
    OpenWindow open;
    QWidget other;
    other.setWindowTitle(QStringLiteral("another window"));
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QVERIFY(open.window.close());
    QVERIFY(!other.isVisible());
}

// Words of any bytes 1 to 255 through the word box: the check never fails and
// the lists always agree with the verdict.
void TestFrmSpell::hostileWordsAlwaysGiveAVerdict()
{
    std::vector<std::string> words{"~", "^", ":", "~~~~", "G", "Gn", "R", "S", "ru", "sh",
                                   "\t", "\xA0", "\xFF", "\x81\x8D\x8F\x90\x9D",
                                   std::string(2000, 'a'), "k" + std::string(1999, '~'),
                                   std::string(2000, 'G'), std::string(2000, 'R')};
    std::string everyByte;
    for (int byte = 1; byte <= 255; ++byte) {
        words.emplace_back(1, static_cast<char>(byte));
        words.push_back(std::string("k") + static_cast<char>(byte) + "vi");
        everyByte += static_cast<char>(byte);
    }
    words.push_back(everyByte);
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> length(0, 2000);
    std::uniform_int_distribution<int> byte(1, 255);
    for (int n = 0; n < 200; ++n) {
        std::string word(static_cast<std::size_t>(length(random)), ' ');
        for (char& c : word)
            c = static_cast<char>(byte(random));
        words.push_back(std::move(word));
    }

    OpenWindow open;
    frmSpell& w = open.window;
    for (const std::string& word : words) {
        open.check(word);
        const QString status = open.status();
        const int rows = open.List1->count();
        if (status == QLatin1String(kExact)) {
            QVERIFY(rows >= 1 && open.List2->count() == rows && open.List3->count() == rows);
            QCOMPARE(open.statusColour(), toQColor(0x88FF88));
        } else if (status == QLatin1String(kDefault) || status == QLatin1String(kFine)) {
            QCOMPARE(rows, 1);
            QCOMPARE(open.List2->count() + open.List3->count(), 0);
            QCOMPARE(open.List1->item(0)->text(),
                     toQString(quorle::scheme::lookupKey(quorle::trimBlanks(quorle::fromQString(open.Text1_0->text())))));
        } else {
            QCOMPARE(status, QStringLiteral(" "));
            QCOMPARE(rows + open.List2->count() + open.List3->count(), 0);
        }
        QVERIFY(open.toolkit.messages.empty());
        QVERIFY(w.isVisible());
    }
}

void TestFrmSpell::megabyteWordGivesAVerdict()
{
    OpenWindow open;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(1, 255);
    std::string word(std::size_t{1} << 20, ' ');
    for (char& c : word)
        c = static_cast<char>(byte(random));
    word.front() = 'k';
    // The word box holds 32767 characters unless told otherwise; the limit is
    // lifted so that the check meets the whole megabyte.
    open.Text1_0->setMaxLength(std::numeric_limits<int>::max());
    open.check(word);
    QVERIFY(open.status() == QLatin1String(kDefault) || open.status() == QLatin1String(kFine));
    QCOMPARE(open.List1->count(), 1);
    QCOMPARE(open.List1->item(0)->text(), toQString(quorle::scheme::lookupKey(quorle::trimBlanks(quorle::fromQString(open.Text1_0->text())))));
}

// The colour that covers most of a picture.
QRgb commonestColour(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb commonest = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            commonest = it.key();
        }
    }
    return commonest;
}

// On the shipped data set, as a person sees the window: the Gujarati of every
// row is drawn in a font that holds each of its characters, and the status
// box shows its verdict's colour. With QUORLE_SCREENSHOT_DIR set, the window
// is saved there too.
void TestFrmSpell::shownCheckIsDrawnInItsFontAndColour()
{
    OpenWindow open(false, QUORLE_DATA_DIR);
    QVERIFY(QTest::qWaitForWindowExposed(&open.window));
    const QString folder = qEnvironmentVariable("QUORLE_SCREENSHOT_DIR");
    const auto save = [&](const char* name) {
        if (!folder.isEmpty())
            QVERIFY(open.window.grab().save(QDir(folder).filePath(QString::fromLatin1(name))));
    };
    save("main-before.png");
    const struct {
        const char* word;
        Colour colour;
        const char* picture;
    } checks[] = {{"kavi", 0x88FF88, "main-after.png"}, {"kuvi", 0x8888FF, "main-default.png"},
                  {"kamaL", 0x88FFFF, "main-fine.png"}};
    for (const auto& c : checks) {
        open.Text1_0->clear();
        QTest::keyClicks(open.Text1_0, QString::fromLatin1(c.word));
        QTest::keyClick(open.Text1_0, Qt::Key_Return);
        QCOMPARE(QColor(commonestColour(open.Text2->grab().toImage())), toQColor(c.colour));
        save(c.picture);
    }

    open.check("kavi");
    QVERIFY(open.List3->count() > 0);
    for (QListWidget* list : {open.List2, open.List3}) {
        const QFontMetrics metrics(list->font());
        for (int row = 0; row < list->count(); ++row) {
            const QString shown = list->item(row)->data(Qt::AccessibleTextRole).toString();
            QVERIFY(!shown.isEmpty() || list == open.List2); // the starter set has no forms
            for (const char32_t c : shown.toUcs4()) {
                if (c >= 0x0A80 && c <= 0x0AFF)
                    QVERIFY2(metrics.inFontUcs4(c), qPrintable(QStringLiteral("U+%1 in %2")
                                                                  .arg(c, 4, 16, QLatin1Char('0'))
                                                                  .arg(list->font().family())));
            }
        }
    }
}

QTEST_MAIN(TestFrmSpell)
#include "test_frmSpell.moc"
