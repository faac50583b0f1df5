// The text-checking window on a small lexicon: red underlines on misspelled
// words only, a suggestion put in a word's place, Ignore and Add to personal
// list, Copy as Unicode; and the main window's menu item that opens it.
#include "engine/lexicon.h"
#include "platform/text_files.h"
#include "platform/toolkit.h"
#include "startup/startup.h"
#include "support/fixture_data_set.h"
#include "support/start_up.h"
#include "support/window_controls.h"
#include "ui/frmSpell.h"
#include "ui/frmText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

#include <memory>

using quorle::Lexicon;
using quorle::testing::FixtureDataSet;
using quorle::testing::control;
using quorle::ui::frmSpell;
using quorle::ui::frmText;

namespace {

Lexicon fixtureLexicon()
{
    return Lexicon::fromSpellings({"kavi", "kAl", "ghar", "pANI"});
}

// The window with `text` typed into it (short Latin-1 text) or pasted (other
// text), once the check has ended.
struct TextWindow {
    explicit TextWindow(const QString& text, const QString& personalList = {})
        : window(fixtureLexicon(), personalList.toStdString()),
          Text1(control<QPlainTextEdit>(window, "Text1"))
    {
        window.show();
        Text1->setFocus();
        bool latin1 = text.size() < 100; // short Latin-1 text is typed
        for (QChar c : text)
            latin1 = latin1 && c.unicode() < 0x100;
        if (latin1)
            QTest::keyClicks(Text1, text);
        else
            Text1->insertPlainText(text);
        settle();
    }

    void settle() const { QTRY_VERIFY(!window.checking()); }

    // The words underlined as misspelled, in order.
    QStringList underlined() const
    {
        QStringList words;
        for (QTextBlock line = Text1->document()->firstBlock(); line.isValid(); line = line.next())
            for (const QTextLayout::FormatRange& range : line.layout()->formats())
                if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline &&
                    range.format.underlineColor() == QColor(Qt::red))
                    words << line.text().mid(range.start, range.length);
        return words;
    }

    // The action of the word menu at `position` with that object name.
    QList<QAction*> menuActions(int position, const char* name)
    {
        menu = window.contextMenuAt(position);
        return menu->findChildren<QAction*>(QString::fromLatin1(name));
    }

    frmText window;
    QPlainTextEdit* Text1;
    std::unique_ptr<QMenu> menu;
};

} // namespace

class TestTextWindow : public QObject {
    Q_OBJECT

private slots:
    void underlinesMisspelledWordsOnly_data();
    void underlinesMisspelledWordsOnly();
    void suggestionReplacesTheWord_data();
    void suggestionReplacesTheWord();
    void ignoreAndAddRemoveTheUnderline();
    void copyAsUnicodeWritesRomanWordsInScript();
    void menuItemOpensOneWindow();
    void screenshot();
};

void TestTextWindow::underlinesMisspelledWordsOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("underlined");
    QTest::newRow("roman, typed") << "kavi kavI ghar" << QStringList{"kavI"};
    QTest::newRow("script, pasted") << "કવિ કવી ઘર" << QStringList{"કવી"};
    QTest::newRow("unknown word") << "ghar zxqv." << QStringList{"zxqv"};
    QTest::newRow("numbers and one letter are not checked") << "12 k ક 3.5" << QStringList{};
    QTest::newRow("several lines") << "kavI\nghar\nકવી" << QStringList{"kavI", "કવી"};
    // Far more than is checked at once while the text changes: the rest is
    // checked and drawn in the background.
    QString longText;
    QStringList longUnderlined;
    for (int line = 0; line < 5000; ++line) {
        longText += QStringLiteral("ghar kavI pANI\n");
        longUnderlined << "kavI";
    }
    QTest::newRow("long paste") << longText + "કવી" << longUnderlined + QStringList{"કવી"};
}

void TestTextWindow::underlinesMisspelledWordsOnly()
{
    QFETCH(QString, text);
    QFETCH(QStringList, underlined);
    TextWindow open(text);
    QCOMPARE(open.underlined(), underlined);
    // The status line counts them.
    const QString status = control<QLabel>(open.window, "lblStatus")->text();
    QVERIFY2(status.startsWith(underlined.isEmpty() ? QStringLiteral("No ")
                                                    : QString::number(underlined.size()) + ' '),
             qPrintable(status));
}

void TestTextWindow::suggestionReplacesTheWord_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("suggestion");
    QTest::addColumn<QString>("replaced");
    QTest::newRow("roman") << "ghar kavI." << 6 << "kavi" << "ghar kavi.";
    QTest::newRow("script") << "ઘર કવી" << 4 << "કવિ" << "ઘર કવિ";
    QTest::newRow("right after the word") << "kavI ghar" << 4 << "kavi" << "kavi ghar";
}

void TestTextWindow::suggestionReplacesTheWord()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, suggestion);
    QFETCH(QString, replaced);
    TextWindow open(text);
    const QList<QAction*> suggestions = open.menuActions(position, "mnuSuggestion");
    QVERIFY(!suggestions.isEmpty());
    QCOMPARE(suggestions.first()->text(), suggestion);
    suggestions.first()->trigger();
    QCOMPARE(open.Text1->toPlainText(), replaced);
    open.settle();
    QCOMPARE(open.underlined(), QStringList{});
    // A correct word offers no word actions, only the editing ones.
    QVERIFY(open.menuActions(position, "mnuIgnore").isEmpty());
    QVERIFY(!open.menu->actions().isEmpty());
}

void TestTextWindow::ignoreAndAddRemoveTheUnderline()
{
    const QString text = QStringLiteral("kavI zxqv\nkavI કવી");
    {
        // Ignore: every occurrence, this window only.
        TextWindow open(text);
        QCOMPARE(open.underlined(), QStringList({"kavI", "zxqv", "kavI", "કવી"}));
        open.menuActions(0, "mnuIgnore").value(0)->trigger();
        open.settle();
        QCOMPARE(open.underlined(), QStringList({"zxqv", "કવી"}));
        TextWindow another(text);
        QCOMPARE(another.underlined().size(), 4);
    }
    // Add: the roman spelling goes to the personal list, whose folder is
    // made; a window opened later reads it.
    QTemporaryDir home;
    const QString list = home.filePath(QStringLiteral("quorle/personal-words"));
    {
        TextWindow open(text, list);
        open.menuActions(text.indexOf(QStringLiteral("કવી")), "mnuAdd").value(0)->trigger();
        open.settle();
        QCOMPARE(open.underlined(), QStringList{"zxqv"});
        open.menuActions(6, "mnuAdd").value(0)->trigger();
        open.settle();
        QCOMPARE(open.underlined(), QStringList{});
    }
    QFile saved(list);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("kavI\nzxqv\n"));
    TextWindow later(text, list);
    QCOMPARE(later.underlined(), QStringList{});
}

void TestTextWindow::copyAsUnicodeWritesRomanWordsInScript()
{
    TextWindow open(QStringLiteral("kavi ઘર, 12 kAL.\nzxqv"));
    QApplication::clipboard()->clear();
    control<QPushButton>(open.window, "cmdCopyAsUnicode")->click();
    // "zxqv" has no Gujarati spelling in the scheme and stays as it is.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("કવિ ઘર, 12 કાળ.\nzxqv"));
}

void TestTextWindow::menuItemOpensOneWindow()
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    FixtureDataSet data;
    quorle::HeadlessToolkit toolkit;
    const quorle::DataSet dataSet(data.folder());
    const quorle::StartupResult startup = quorle::testing::startUp(toolkit, dataSet);
    frmSpell main(dataSet, startup, &toolkit);
    main.show();
    auto* mnuText = control<QAction>(main, "mnuText");
    mnuText->trigger();
    mnuText->trigger();
    int shown = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        shown += qobject_cast<frmText*>(top) != nullptr && top->isVisible();
    QCOMPARE(shown, 1);
}

// With QUORLE_SCREENSHOT_DIR set, and QUORLE_SCREENSHOT_DATA naming a data
// set (the full dictionary), saves the window opened from the main window
// after a paste of the UTF-8 text in QUORLE_SCREENSHOT_TEXT (a file).
void TestTextWindow::screenshot()
{
    const QString folder = qEnvironmentVariable("QUORLE_SCREENSHOT_DIR");
    const QString dataFolder = qEnvironmentVariable("QUORLE_SCREENSHOT_DATA");
    QFile textFile(qEnvironmentVariable("QUORLE_SCREENSHOT_TEXT"));
    if (folder.isEmpty() || dataFolder.isEmpty() || !textFile.open(QIODevice::ReadOnly))
        QSKIP("QUORLE_SCREENSHOT_DIR, QUORLE_SCREENSHOT_DATA or QUORLE_SCREENSHOT_TEXT is not set");
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    quorle::HeadlessToolkit toolkit;
    const quorle::DataSet dataSet(dataFolder.toStdString());
    const quorle::StartupResult startup = quorle::testing::startUp(toolkit, dataSet);
    frmSpell main(dataSet, startup, &toolkit);
    main.show();
    control<QAction>(main, "mnuText")->trigger();
    frmText* window = quorle::testing::topLevel<frmText>();
    QVERIFY(window);
    auto* Text1 = control<QPlainTextEdit>(*window, "Text1");
    Text1->insertPlainText(QString::fromUtf8(textFile.readAll()));
    QTRY_VERIFY_WITH_TIMEOUT(!window->checking(), 20000);
    Text1->moveCursor(QTextCursor::Start);
    QTest::qWait(200);
    QVERIFY(window->grab().save(QDir(folder).filePath("text-window.png")));
}

QTEST_MAIN(TestTextWindow)
#include "test_text_window.moc"
