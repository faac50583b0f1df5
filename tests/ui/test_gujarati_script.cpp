// Gujarati script in the windows: the result lists and the viewer decode the
// data set's 8-bit Gujarati through its byte table and keep the bytes, the
// lists' rows stay side by side, the word box takes Gujarati script, and the
// preview shows the word in script as it is typed.
#include "platform/clipboard.h"
#include "platform/qt/qt_text.h"
#include "platform/text_files.h"
#include "platform/toolkit.h"
#include "startup/startup.h"
#include "support/fixture_data_set.h"
#include "support/start_up.h"
#include "support/gujarati_fixture.h"
#include "support/window_controls.h"
#include "ui/PageViewerWindow.h"
#include "ui/frmSpell.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QtTest>

using quorle::HeadlessToolkit;
using quorle::MemoryClipboard;
using quorle::toQString;
using quorle::twips;
using quorle::testing::FixtureDataSet;
using quorle::testing::startUp;
using quorle::testing::control;
using quorle::testing::gujaratiBytes;
using quorle::ui::frmSpell;
// X11 headers name a global Display, so the viewer goes by a longer name.
using Viewer = quorle::ui::PageViewerWindow;

namespace {

QString script(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The main window over the fixture, with or without the byte table.
struct GujaratiWindow {
    explicit GujaratiWindow(bool byteTable = true, const std::string& folder = {})
        : data(prepared(byteTable)),
          dataSet(folder.empty() ? data->folder() : folder),
          startup(startUp(toolkit, dataSet)),
          window(dataSet, startup, &toolkit, &clipboard),
          Text1_0(control<QLineEdit>(window, "Text1_0")),
          Text2(control<QLineEdit>(window, "Text2")),
          Label4(control<QLabel>(window, "Label4")),
          List1(control<QListWidget>(window, "List1")),
          List2(control<QListWidget>(window, "List2")),
          List3(control<QListWidget>(window, "List3"))
    {
        window.showAtStart(startup.introduction);
        (void)QTest::qWaitForWindowExposed(&window);
    }

    static std::unique_ptr<FixtureDataSet> prepared(bool byteTable)
    {
        auto data = std::make_unique<FixtureDataSet>();
        if (byteTable)
            quorle::testing::addByteTable(*data);
        return data;
    }

    void check(const QString& word)
    {
        Text1_0->setText(word);
        QTest::keyClick(Text1_0, Qt::Key_Return);
    }

    // What the list draws for row `row`.
    static QString shown(const QListWidget* list, int row)
    {
        const QModelIndex index = list->model()->index(row, 0);
        const auto* delegate =
            qobject_cast<const QStyledItemDelegate*>(list->itemDelegateForIndex(index));
        return delegate ? delegate->displayText(index.data(), QLocale()) : QString();
    }

    static QStringList items(const QListWidget* list)
    {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
        return texts;
    }

    std::unique_ptr<FixtureDataSet> data;
    HeadlessToolkit toolkit;
    MemoryClipboard clipboard;
    quorle::DataSet dataSet;
    quorle::StartupResult startup;
    frmSpell window;
    QLineEdit* Text1_0;
    QLineEdit* Text2;
    QLabel* Label4;
    QListWidget* List1;
    QListWidget* List2;
    QListWidget* List3;
};

} // namespace

class TestGujaratiScript : public QObject {
    Q_OBJECT

private slots:
    void listsShowScriptAndKeepTheBytes();
    void withoutByteTableTheBytesShowInGopika();
    void rowsStandSideBySide_data();
    void rowsStandSideBySide();
    void gujaratiInputIsCheckedAsItsRomanSpelling();
    void refusedGujaratiInputOnlyShowsAMessage();
    void previewShowsTheWordInScript_data();
    void previewShowsTheWordInScript();
    void viewerShowsScriptAndKeepsTheBytes();
    void screenshots();
};

void TestGujaratiScript::listsShowScriptAndKeepTheBytes()
{
    GujaratiWindow open;
    open.check(QStringLiteral("kavi"));
    QCOMPARE(open.List2->count(), 1);
    // The item keeps the bytes; the list draws them decoded.
    QCOMPARE(open.List2->item(0)->text(), toQString(gujaratiBytes("kavi")));
    QCOMPARE(GujaratiWindow::shown(open.List2, 0), script("કવિ"));
    QCOMPARE(GujaratiWindow::shown(open.List3, 0),
             QString::fromStdString(quorle::testing::shippedGlyphMap().decode("ltb.vw.-")));
    QCOMPARE(open.List2->font().family(), QStringLiteral("Lohit Gujarati"));
    QVERIFY(open.List2->font().bold());

    // A click copies the stored bytes; the context menu's action copies Unicode.
    const QRect rect = open.List2->visualItemRect(open.List2->item(0));
    QTest::mouseClick(open.List2->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(open.clipboard.text, gujaratiBytes("kavi"));
    QApplication::clipboard()->clear();
    auto* copyAsUnicode = control<QAction>(open.window, "mnuCopyAsUnicode");
    QCOMPARE(copyAsUnicode->text(), QStringLiteral("Copy as Unicode"));
    QVERIFY(open.List2->actions().contains(copyAsUnicode));
    copyAsUnicode->trigger();
    QCOMPARE(QApplication::clipboard()->text(), script("કવિ"));
}

void TestGujaratiScript::withoutByteTableTheBytesShowInGopika()
{
    GujaratiWindow open(false);
    open.check(QStringLiteral("kavi"));
    QCOMPARE(GujaratiWindow::shown(open.List2, 0), QStringLiteral("kvr"));
    QCOMPARE(open.List2->font().family(), QStringLiteral("Gopika"));
    QVERIFY(open.window.findChild<QAction*>(QStringLiteral("mnuCopyAsUnicode")) == nullptr);
}

void TestGujaratiScript::rowsStandSideBySide_data()
{
    QTest::addColumn<bool>("byteTable");
    QTest::newRow("Gopika face") << false;
    QTest::newRow("Unicode Gujarati") << true;
}

void TestGujaratiScript::rowsStandSideBySide()
{
    QFETCH(bool, byteTable);
    GujaratiWindow open(byteTable);
    open.check(QStringLiteral("kAl"));
    QCOMPARE(open.List1->count(), 3);
    for (int row = 0; row < 3; ++row) {
        const QRect spelling = open.List1->visualItemRect(open.List1->item(row));
        QCOMPARE(open.List2->visualItemRect(open.List2->item(row)).top(), spelling.top());
        QCOMPARE(open.List3->visualItemRect(open.List3->item(row)).top(), spelling.top());
        QCOMPARE(open.List2->visualItemRect(open.List2->item(row)).height(), spelling.height());
    }
    // Every row holds a line of the tallest font.
    QVERIFY(open.List1->visualItemRect(open.List1->item(0)).height() >=
            QFontMetrics(open.List2->font()).height());
}

void TestGujaratiScript::gujaratiInputIsCheckedAsItsRomanSpelling()
{
    GujaratiWindow open;
    open.check(script(" કવિ "));
    QCOMPARE(GujaratiWindow::items(open.List1), QStringList{QStringLiteral("kavi")});
    QCOMPARE(open.Text2->text(), QStringLiteral("   Exact spelling"));
    QCOMPARE(open.Text1_0->text(), QStringLiteral("kavi"));
    QVERIFY(open.toolkit.messages.empty());

    open.check(script("કાલ"));
    QCOMPARE(GujaratiWindow::items(open.List1),
             (QStringList{QStringLiteral("kAl"), QStringLiteral("kAl"), QStringLiteral("kAL")}));
}

void TestGujaratiScript::refusedGujaratiInputOnlyShowsAMessage()
{
    GujaratiWindow open;
    open.check(QStringLiteral("kavi"));
    open.check(script("ઙ"));
    QCOMPARE(open.toolkit.messages.size(), std::size_t{1});
    QVERIFY2(open.toolkit.messages.front().text.find("U+0A99") != std::string::npos,
             open.toolkit.messages.front().text.c_str());
    // Nothing else changes: the word, the lists and the verdict stay.
    QCOMPARE(open.Text1_0->text(), script("ઙ"));
    QCOMPARE(GujaratiWindow::items(open.List1), QStringList{QStringLiteral("kavi")});
    QCOMPARE(open.List2->count(), 1);
    QCOMPARE(open.Text2->text(), QStringLiteral("   Exact spelling"));
}

void TestGujaratiScript::previewShowsTheWordInScript_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("preview");
    QTest::newRow("roman") << QStringLiteral("kavi") << script("કવિ");
    QTest::newRow("conjunct") << QStringLiteral("shloka") << script("શ્લોક");
    QTest::newRow("script as typed") << script("કવિ") << script("કવિ");
    QTest::newRow("outside the scheme") << QStringLiteral("kavi3") << QString();
    QTest::newRow("blank") << QStringLiteral(" ") << QString();
}

void TestGujaratiScript::previewShowsTheWordInScript()
{
    QFETCH(QString, typed);
    QFETCH(QString, preview);
    GujaratiWindow open;
    QCOMPARE(open.Label4->geometry(),
             QRect(twips(3960), twips(2880), twips(2640), twips(2880 + 495) - twips(2880)));
    open.Text1_0->clear();
    // Key by key, as typed; keyClicks takes Latin-1 letters only.
    for (const QChar c : typed)
        QTest::sendKeyEvent(QTest::Click, open.Text1_0, Qt::Key_unknown, QString(c), {});
    QCOMPARE(open.Text1_0->text(), typed);
    QCOMPARE(open.Label4->text(), preview);
}

void TestGujaratiScript::viewerShowsScriptAndKeepsTheBytes()
{
    FixtureDataSet data;
    quorle::testing::addByteTable(data);
    quorle::DiskTextFiles files;
    HeadlessToolkit toolkit;
    const quorle::GlyphMap& map = quorle::testing::shippedGlyphMap();
    Viewer window(files, quorle::DataSet(data.folder()), nullptr, &toolkit, &map);
    window.show();
    control<QLineEdit>(window, "Text1")->setText(QStringLiteral("k"));
    control<QPushButton>(window, "Command1")->click();
    const QStringList shown = control<QPlainTextEdit>(window, "Text2")->toPlainText().split('\n');
    QVERIFY(shown.size() >= 4);
    QCOMPARE(shown[0].trimmed(), script("કવિ"));
    QCOMPARE(shown[3].trimmed(), script("કાળ"));
    QCOMPARE(control<QPlainTextEdit>(window, "Text2")->font().family(),
             QStringLiteral("Lohit Gujarati"));
    // The box still reads back the stored bytes, padded field and CR LF.
    const std::string stored = window.Text2Box().text();
    QCOMPARE(stored.substr(0, stored.find("\r\n")),
             FixtureDataSet::record("", "", gujaratiBytes("kavi"), "").substr(40));
}

// With QUORLE_SCREENSHOT_DIR set, and QUORLE_SCREENSHOT_DATA naming a data
// set with a byte table, saves the main window after a check of a word with
// several records, after "kavI", and the viewer.
void TestGujaratiScript::screenshots()
{
    const QString folder = qEnvironmentVariable("QUORLE_SCREENSHOT_DIR");
    const QString dataFolder = qEnvironmentVariable("QUORLE_SCREENSHOT_DATA");
    if (folder.isEmpty() || dataFolder.isEmpty())
        QSKIP("QUORLE_SCREENSHOT_DIR or QUORLE_SCREENSHOT_DATA is not set");
    GujaratiWindow open(false, dataFolder.toStdString());
    const QString word = qEnvironmentVariable("QUORLE_SCREENSHOT_WORD", QStringLiteral("kAl"));
    open.Text1_0->clear();
    QTest::keyClicks(open.Text1_0, word);
    QTest::qWait(100);
    QVERIFY(open.window.grab().save(QDir(folder).filePath("gujarati-preview.png")));
    QTest::keyClick(open.Text1_0, Qt::Key_Return);
    QTest::qWait(200);
    QVERIFY(open.window.grab().save(QDir(folder).filePath("gujarati-main.png")));
    open.Text1_0->clear();
    QTest::keyClicks(open.Text1_0, QStringLiteral("kavI"));
    QTest::keyClick(open.Text1_0, Qt::Key_Return);
    QTest::qWait(200);
    QVERIFY(open.window.grab().save(QDir(folder).filePath("gujarati-kavI.png")));

    auto* mnuDisplay = open.window.findChild<QAction*>(QStringLiteral("mnuDisplay"));
    mnuDisplay->trigger();
    auto* viewer = qobject_cast<QWidget*>(
        [] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == QStringLiteral("Display"))
                    return top;
            return static_cast<QWidget*>(nullptr);
        }());
    QVERIFY(viewer);
    control<QLineEdit>(*viewer, "Text1")->setText(QStringLiteral("k"));
    control<QPushButton>(*viewer, "Command1")->click();
    QTest::qWait(200);
    QVERIFY(viewer->grab().save(QDir(folder).filePath("gujarati-viewer.png")));

    open.window.findChild<QAction*>(QStringLiteral("mnuHelp"))->trigger();
    QTest::qWait(200);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() != QStringLiteral("frmHelp") || !top->isVisible())
            continue;
        control<QPushButton>(*top, "Command2")->click(); // the charts
        QTest::qWait(200);
        QVERIFY(top->grab().save(QDir(folder).filePath("gujarati-help.png")));
    }

    // A word typed in Gujarati script, before and after Enter.
    open.window.activateWindow();
    open.Text1_0->setText(script("કાળ"));
    QTest::qWait(100);
    QVERIFY(open.window.grab().save(QDir(folder).filePath("gujarati-input.png")));
    QTest::keyClick(open.Text1_0, Qt::Key_Return);
    QTest::qWait(200);
    QVERIFY(open.window.grab().save(QDir(folder).filePath("gujarati-input-checked.png")));
}

QTEST_MAIN(TestGujaratiScript)
#include "test_gujarati_script.moc"
