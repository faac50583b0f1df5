// The text-checking window on a small lexicon: red underlines on misspelled
// words only, also when the text changes while it is being checked; typing
// while a long text is checked; a suggestion put in a word's place, drawn in
// the text's font; Ignore and Add to personal list, Copy as Unicode; a
// damaged or missing endings table; a word added beside a running `-a` pipe
// that saves the same personal list; and the main window's menu item that
// opens it.
#include "core/lexicon.h"
#include "platform/text_files.h"
#include "platform/toolkit.h"
#include "startup/startup.h"
#include "support/fixture_data_set.h"
#include "support/message_box_watch.h"
#include "support/start_up.h"
#include "support/window_controls.h"
#include "ui/frmSpell.h"
#include "ui/frmText.h"
#include "support/build_paths.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>

using quorle::Lexicon;
using quorle::testing::FixtureDataSet;
using quorle::testing::control;
using quorle::ui::frmSpell;
using quorle::ui::frmText;

namespace {

std::shared_ptr<const Lexicon> fixtureLexicon()
{
    return std::make_shared<const Lexicon>(Lexicon::fromSpellings({"kavi", "kAl", "ghar", "pANI"}));
}

// A misspelled word of Latin letters for each number, all different.
QString unknownWord(int number)
{
    QString word = QStringLiteral("zq");
    do {
        word += QChar('a' + number % 26);
        number /= 26;
    } while (number > 0);
    return word;
}

// Lines that all differ, long enough to be checked over many turns of the
// event loop: "ghar kavI pANI zqa", ... Their misspelled words in order.
QString longText(int lines, QStringList& misspelled)
{
    QString text;
    for (int line = 0; line < lines; ++line) {
        text += QStringLiteral("ghar kavI pANI %1\n").arg(unknownWord(line));
        misspelled << "kavI" << unknownWord(line);
    }
    return text;
}

// The window with `text` typed into it (short Latin-1 text) or pasted (other
// text), once the check has ended.
struct TextWindow {
    explicit TextWindow(const QString& text, const QString& personalList = {})
        : window(fixtureLexicon(), personalList.toStdString(), dataFolder.path().toStdString()),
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

    // Generous: the sanitizer build is many times slower.
    void settle() const { QTRY_VERIFY_WITH_TIMEOUT(!window.checking(), 60000); }

    // The words underlined as misspelled, in order.
    QStringList underlined() const
    {
        // Lines are drawn as they come into view: scroll through the text.
        QScrollBar* bar = Text1->verticalScrollBar();
        for (int top = 0;; top += std::max(1, bar->pageStep())) {
            bar->setValue(top);
            const QDeadlineTimer deadline(5000);
            do
                QCoreApplication::processEvents();
            while (window.checking() && !deadline.hasExpired());
            if (window.checking())
                return {"still checking"};
            if (top >= bar->maximum())
                break;
        }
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

    QTemporaryDir dataFolder; // where the lexicon would come from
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
    void editsDuringTheCheckKeepTheRightRanges_data();
    void editsDuringTheCheckKeepTheRightRanges();
    void typingIsNotHeldUpByALongCheck();
    void endingsTableProblemsAreSaid_data();
    void endingsTableProblemsAreSaid();
    void ignoreAndAddRemoveTheUnderline();
    void addBesideAPipeKeepsBothWords_data();
    void addBesideAPipeKeepsBothWords();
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
    // Checked on the worker and drawn over many turns of the event loop.
    QStringList longUnderlined;
    const QString manyLines = longText(5000, longUnderlined);
    QTest::newRow("long paste") << manyLines + "કવી" << longUnderlined + QStringList{"કવી"};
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
    // Drawn in the text's face and size, each line tall enough for it.
    for (QAction* offered : suggestions) {
        QCOMPARE(offered->font(), open.Text1->font());
        QVERIFY(open.menu->actionGeometry(offered).height() >= QFontMetrics(open.Text1->font()).height());
    }
    suggestions.first()->trigger();
    QCOMPARE(open.Text1->toPlainText(), replaced);
    open.settle();
    QCOMPARE(open.underlined(), QStringList{});
    // A correct word offers no word actions, only the editing ones.
    QVERIFY(open.menuActions(position, "mnuIgnore").isEmpty());
    QVERIFY(!open.menu->actions().isEmpty());
}

// The text changes before the check of the pasted text comes back: every
// result arrives for text that is no longer there, and must not be drawn
// where it was.
void TestTextWindow::editsDuringTheCheckKeepTheRightRanges_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QStringList>("underlinedFirst"); // the first line's, after the edit
    QTest::addColumn<int>("nextPastedLine"); // the pasted line after the first
    QTest::newRow("a word put before the others") << 0 << 0 << "kavI " << QStringList{"kavI", "kavI", "zqa"} << 1;
    QTest::newRow("a misspelled word corrected") << 5 << 4 << "kavi" << QStringList{"zqa"} << 1;
    QTest::newRow("the first line removed") << 0 << 19 << "" << QStringList{"kavI", "zqb"} << 2;
    QTest::newRow("a line put before") << 0 << 0 << "zxqv\n" << QStringList{"zxqv"} << 0;
}

void TestTextWindow::editsDuringTheCheckKeepTheRightRanges()
{
    QFETCH(int, position);
    QFETCH(int, removed);
    QFETCH(QString, inserted);
    QFETCH(QStringList, underlinedFirst);
    QFETCH(int, nextPastedLine);
    QStringList misspelled;
    const QString text = longText(3000, misspelled);
    TextWindow open(QString{});
    open.Text1->insertPlainText(text);
    QTextCursor cursor(open.Text1->document());
    cursor.setPosition(position);
    cursor.setPosition(position + removed, QTextCursor::KeepAnchor);
    cursor.insertText(inserted);
    QVERIFY(open.window.checking());
    open.settle();
    // The first line as edited, then the others as pasted.
    QStringList expected = underlinedFirst;
    expected += misspelled.mid(2 * nextPastedLine);
    QCOMPARE(open.underlined(), expected);
}

// Keys typed while a long paste is being checked are taken at once, and
// the event loop keeps turning until the check ends.
void TestTextWindow::typingIsNotHeldUpByALongCheck()
{
    QStringList misspelled;
    const QString text = longText(20000, misspelled);
    TextWindow open(QString{});
    open.Text1->insertPlainText(text);
    bool checkingWhileTyping = false;
    QTimer::singleShot(0, &open.window, [&] {
        checkingWhileTyping = open.window.checking();
        open.Text1->moveCursor(QTextCursor::End);
        QTest::keyClicks(open.Text1, QStringLiteral("kavI"));
    });
    int turns = 0;
    QTimer heartbeat;
    connect(&heartbeat, &QTimer::timeout, [&] { ++turns; });
    heartbeat.start(0);
    open.settle();
    QVERIFY(checkingWhileTyping);
    QVERIFY2(turns > 10, qPrintable(QString::number(turns)));
    QVERIFY(open.Text1->toPlainText().endsWith(unknownWord(19999) + QStringLiteral("\nkavI")));
    QCOMPARE(open.underlined(), misspelled + QStringList{"kavI"});
}

// A damaged endings table is reported in the error box and leaves a window
// that edits but does not check; a missing one is said in the status line.
void TestTextWindow::endingsTableProblemsAreSaid_data()
{
    QTest::addColumn<QByteArray>("endings"); // "-": no file
    QTest::addColumn<QString>("error");      // in the error box; empty: none
    QTest::addColumn<QString>("status");
    QTest::newRow("no colon") << QByteArray("x0\n") << "line 1" << "The text is not checked";
    QTest::newRow("nothing after the colon") << QByteArray("# endings\nkavi:\n") << "line 2"
                                             << "The text is not checked";
    QTest::newRow("binary") << QByteArray("\x01\xff:\x02\n", 6) << "line 1" << "The text is not checked";
    QTest::newRow("missing") << QByteArray("-") << QString() << "endings.txt is missing";
    QTest::newRow("sound") << QByteArray("i: I\n") << QString() << "No misspelled words";
}

void TestTextWindow::endingsTableProblemsAreSaid()
{
    QFETCH(QByteArray, endings);
    QFETCH(QString, error);
    QFETCH(QString, status);
    FixtureDataSet data;
    if (endings != "-")
        data.writeBytes("endings.txt", endings.toStdString());
    quorle::DiskTextFiles files;
    quorle::testing::MessageBoxWatch boxes;
    frmText window(files, quorle::DataSet(data.folder()), {});
    window.show();
    if (error.isEmpty()) {
        QCOMPARE(boxes.texts, QStringList{});
    } else {
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts[0].contains(error, Qt::CaseInsensitive) && boxes.texts[0].contains("endings.txt"),
                 qPrintable(boxes.texts[0]));
    }
    auto* Text1 = control<QPlainTextEdit>(window, "Text1");
    QTest::keyClicks(Text1, QStringLiteral("kavi"));
    QTRY_VERIFY(!window.checking());
    QCOMPARE(Text1->toPlainText(), QStringLiteral("kavi"));
    const QString shown = control<QLabel>(window, "lblStatus")->text();
    QVERIFY2(shown.contains(status), qPrintable(shown));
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
    quorle::testing::MessageBoxWatch boxes;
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
    QCOMPARE(boxes.texts, QStringList{});
    TextWindow later(text, list);
    QCOMPARE(later.underlined(), QStringList{});

    // A list that cannot be read (here a folder) is said, and Add then
    // accepts the word for the session.
    {
        TextWindow unreadable(text, home.path());
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts[0].contains(home.path()), qPrintable(boxes.texts[0]));
        unreadable.menuActions(0, "mnuAdd").value(0)->trigger();
        unreadable.settle();
        QCOMPARE(unreadable.underlined(), QStringList{"zxqv"});
    }
}

// The real `quorle -a -p LIST` and the window hold the same list open, each
// having read it empty; whichever saves last must keep the other's word.
void TestTextWindow::addBesideAPipeKeepsBothWords_data()
{
    QTest::addColumn<bool>("pipeSavesLast");
    QTest::newRow("the pipe saves last") << true;
    QTest::newRow("the window saves last") << false;
}

void TestTextWindow::addBesideAPipeKeepsBothWords()
{
    QFETCH(bool, pipeSavesLast);
    QTemporaryDir home;
    const QString list = home.filePath(QStringLiteral("personal-words"));
    QProcess pipe;
    pipe.start(QString::fromUtf8(QUORLE_EXECUTABLE),
               {"--data-dir", QString::fromUtf8(QUORLE_DATA_DIR), "-a", "-p", list});
    // The banner comes once the list has been read.
    QVERIFY(pipe.waitForStarted());
    QVERIFY(pipe.waitForReadyRead(30000));
    QVERIFY(pipe.readLine().startsWith("@(#)"));

    quorle::testing::MessageBoxWatch boxes;
    TextWindow open(QStringLiteral("kavi zxqv"), list);
    QCOMPARE(open.underlined(), QStringList{"zxqv"});
    const auto addInWindow = [&] {
        open.menuActions(5, "mnuAdd").value(0)->trigger(); // saves at once
        open.settle();
        QCOMPARE(open.underlined(), QStringList{});
    };
    pipe.write("*pipaL\n");
    if (pipeSavesLast)
        addInWindow();
    pipe.write("#\n");
    pipe.closeWriteChannel();
    QVERIFY(pipe.waitForFinished(30000));
    QCOMPARE(pipe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(pipe.exitCode(), 0);
    QCOMPARE(pipe.readAllStandardError(), QByteArray());
    if (!pipeSavesLast)
        addInWindow();
    QCOMPARE(boxes.texts, QStringList{});

    QFile saved(list);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QStringList words = QString::fromUtf8(saved.readAll()).split('\n', Qt::SkipEmptyParts);
    words.sort();
    QCOMPARE(words, QStringList({"pipaL", "zxqv"}));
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
// after a paste of the UTF-8 text in QUORLE_SCREENSHOT_TEXT (a file), and
// the screen with the word menu of the first underlined word open (on a
// real X server: xvfb-run).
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
    Text1->moveCursor(QTextCursor::Start);
    QTRY_VERIFY_WITH_TIMEOUT(!window->checking(), 20000);
    QTest::qWait(200);
    QVERIFY(window->grab().save(QDir(folder).filePath("text-window.png")));

    // The first underlined word, and its menu below it.
    int position = -1;
    const QTextBlock first = Text1->document()->firstBlock();
    for (QTextBlock line = first; line.isValid() && position < 0; line = line.next())
        for (const QTextLayout::FormatRange& range : line.layout()->formats())
            if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline) {
                position = line.position() + range.start;
                break;
            }
    QVERIFY(position >= 0);
    QTextCursor cursor(Text1->document());
    cursor.setPosition(position);
    std::unique_ptr<QMenu> menu = window->contextMenuAt(position);
    QVERIFY(!menu->findChildren<QAction*>("mnuSuggestion").isEmpty());
    menu->popup(Text1->viewport()->mapToGlobal(Text1->cursorRect(cursor).bottomLeft()));
    QTest::qWait(300);
    QVERIFY(window->screen()->grabWindow(0).save(QDir(folder).filePath("text-window-menu.png")));
}

QTEST_MAIN(TestTextWindow)
#include "test_text_window.moc"
