// The skeleton search window, and the sorter and search as the main window
// runs them: layout, Enter, the missing-page message, input refused while
// the sort yields.
#include "platform/qt/qt_text.h"
#include "platform/text_files.h"
#include "platform/toolkit.h"
#include "startup/startup.h"
#include "support/fixture_data_set.h"
#include "support/message_box_watch.h"
#include "ui/frmSearch.h"
#include "ui/frmSpell.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QtTest>

using quorle::DiskTextFiles;
using quorle::HeadlessToolkit;
using quorle::toQString;
using quorle::twips;
using quorle::WorkingState;
using quorle::testing::FixtureDataSet;
using quorle::testing::MessageBoxWatch;
using quorle::ui::frmSearch;
using quorle::ui::frmSpell;

namespace {

QStringList items(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

QString pad(const QString& text)
{
    return text.leftJustified(20, QLatin1Char(' '));
}

struct SearchWindow {
    SearchWindow() : window(state, files, data.folder(), nullptr, &toolkit)
    {
        window.show();
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
    }

    void typeAndEnter(const QString& word)
    {
        window.Text1->clear();
        QTest::keyClicks(window.Text1, word);
        QTest::keyClick(window.Text1, Qt::Key_Return);
    }

    FixtureDataSet data;
    WorkingState state;
    DiskTextFiles files;
    HeadlessToolkit toolkit;
    frmSearch window;
};

struct MainWindow {
    explicit MainWindow(const std::string& folder = {})
        : window(folder.empty() ? data.folder() : folder, &toolkit)
    {
        DiskTextFiles files;
        const std::string introduction =
            quorle::runStartup(files, toolkit, window.programFolder(), window.speller().state);
        window.showAtStart(introduction);
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
    }

    FixtureDataSet data;
    HeadlessToolkit toolkit;
    frmSpell window;
};

QString screenshotFolder()
{
    return qEnvironmentVariable("QUORLE_SCREENSHOT_DIR");
}

} // namespace

class TestFrmSearch : public QObject {
    Q_OBJECT

private slots:
    void layoutMatchesTheForm();
    void enterListsTheSpellingsOfTheSkeleton();
    void otherKeysOnlyType();
    void wordNamingNoPageFileIsReported();
    void mainWindowShowsOneSearchWindow();
    void mainWindowSortsItsListAndRefusesInputMeanwhile();
    void sortAnswerNamingNoPageLeavesTheList();
    void sortErrorGivesTheWindowBack();
    void closingTheWindowEndsTheSort();
    void screenshots();
};

void TestFrmSearch::layoutMatchesTheForm()
{
    SearchWindow open;
    frmSearch& w = open.window;
    QCOMPARE(w.windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(w.size(), QSize(twips(3750), twips(5850)));
    QCOMPARE(w.Text1->text(), QStringLiteral("Text1"));
    QCOMPARE(w.Text2->text(), QStringLiteral("Text2"));
    QCOMPARE(w.Text1->geometry(), QRect(twips(240), twips(360), twips(2292), twips(492)));
    QCOMPARE(w.Text2->geometry(), QRect(twips(240), twips(960), twips(2292), twips(372)));
    QCOMPARE(w.List1->geometry(), QRect(twips(240), twips(1560), twips(2292), twips(2790)));
    QCOMPARE(w.List1->count(), 0);

    // Tab order: Text1, List1, Text2.
    w.Text1->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.List1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.Text2));
}

void TestFrmSearch::enterListsTheSpellingsOfTheSkeleton()
{
    SearchWindow open;
    open.data.writeLines("pgk.txt", {
        FixtureDataSet::kHeader,
        FixtureDataSet::record("kavI", "kavi", "", ""),
        FixtureDataSet::record("kamal", "kamal", "", ""),
        FixtureDataSet::record("kAvo", "kAvo", "", ""),
    });
    open.typeAndEnter(QStringLiteral(" KuvA "));
    QCOMPARE(open.window.Text2->text(), QStringLiteral("kv"));
    QCOMPARE(items(open.window.List1), QStringList({pad("kavi"), pad("kAvo")}));
    QCOMPARE(open.window.Text1->text(), QStringLiteral(" KuvA ")); // the box keeps the word
    QCOMPARE(open.state.firstOne, std::string("o")); // the last key examined

    // Enter again: the same list, not a doubled one.
    QTest::keyClick(open.window.Text1, Qt::Key_Enter);
    QCOMPARE(items(open.window.List1), QStringList({pad("kavi"), pad("kAvo")}));

    open.typeAndEnter(QStringLiteral("kml"));
    QCOMPARE(items(open.window.List1), QStringList({pad("kamal")}));
    QVERIFY(open.toolkit.messages.empty());
}

void TestFrmSearch::otherKeysOnlyType()
{
    SearchWindow open;
    open.window.Text1->clear();
    QTest::keyClicks(open.window.Text1, QStringLiteral("kavI"));
    QCOMPARE(open.window.Text1->text(), QStringLiteral("kavI"));
    QCOMPARE(open.window.Text2->text(), QStringLiteral("Text2"));
    QCOMPARE(open.window.List1->count(), 0);
}

void TestFrmSearch::wordNamingNoPageFileIsReported()
{
    SearchWindow open;
    open.typeAndEnter(QStringLiteral("kavI"));
    open.typeAndEnter(QStringLiteral("xa"));
    QCOMPARE(open.window.Text2->text(), QStringLiteral("x"));
    QCOMPARE(items(open.window.List1), QStringList({pad("kavi")}));
    QCOMPARE(open.toolkit.messages.size(), std::size_t{1});
    QCOMPARE(open.toolkit.messages[0].text, std::string("pgx.txt"));
    QCOMPARE(open.toolkit.messages[0].title, std::string("Missing"));

    open.typeAndEnter(QStringLiteral("   "));
    QCOMPARE(open.window.Text2->text(), QString());
    QCOMPARE(open.toolkit.messages.back().text, std::string("pg.txt"));
    QVERIFY(open.window.isVisible());
}

void TestFrmSearch::mainWindowShowsOneSearchWindow()
{
    MainWindow open;
    QVERIFY(!open.window.mnuSearch->isEnabled());
    QVERIFY(!open.window.mnuSort->isEnabled());
    open.window.mnuSearch_Click();
    auto* search = open.window.findChild<frmSearch*>();
    if (!search) { // a window of its own, not a child
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* candidate = qobject_cast<frmSearch*>(top))
                search = candidate;
        }
    }
    QVERIFY(search);
    QVERIFY(search->isVisible());
    search->Text1->setText(QStringLiteral("kuTaru^"));
    QTest::keyClick(search->Text1, Qt::Key_Return);
    QCOMPARE(items(search->List1), QStringList({pad("kUTaro")}));
    QCOMPARE(open.window.speller().state.firstOne, std::string("l")); // shared working state

    // Hidden and shown again: the same window with its contents.
    search->hide();
    open.window.mnuSearch_Click();
    int searchWindows = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        searchWindows += qobject_cast<frmSearch*>(top) ? 1 : 0;
    QCOMPARE(searchWindows, 1);
    QVERIFY(search->isVisible());
    QCOMPARE(items(search->List1), QStringList({pad("kUTaro")}));
}

void TestFrmSearch::mainWindowSortsItsListAndRefusesInputMeanwhile()
{
    MainWindow open;
    frmSpell& w = open.window;
    w.Text1_0->setText(QStringLiteral("kavi"));
    QTest::keyClick(w.Text1_0, Qt::Key_Return);
    QCOMPARE(w.List1->count(), 1);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.Text1_0));

    QStringList duringSort;
    open.toolkit.onYield = [&] {
        QVERIFY(!w.centralWidget()->isEnabled());
        QVERIFY(!w.menuBar()->isEnabled());
        QVERIFY(QApplication::focusWidget() != w.Text1_0);
        duringSort << w.Text1_0->text();
        // A click on the list copies nothing and changes nothing.
        QTest::mouseClick(w.List1->viewport(), Qt::LeftButton, {},
                          w.List1->visualItemRect(w.List1->item(0)).center());
        QCOMPARE(w.List1->count(), 6);
    };
    open.toolkit.answers.push_back("k-1");
    w.mnuSort_Click();

    QCOMPARE(duringSort, QStringList({QStringLiteral("kavi"), QStringLiteral(" 0"), QStringLiteral(" 1"),
                                      QStringLiteral(" 2"), QStringLiteral(" 3"), QStringLiteral(" 4")}));
    QCOMPARE(items(w.List1), QStringList({pad("kamal"), pad("kavI"), pad("kAl"), pad("kAl"), pad("kAl"),
                                          pad("kuTaro")}));
    QCOMPARE(w.Text1_0->text(), QStringLiteral(" 5"));
    QVERIFY(w.centralWidget()->isEnabled());
    QVERIFY(w.menuBar()->isEnabled());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.Text1_0));
    QVERIFY(!w.mnuSort->isEnabled()); // the menu item itself stays disabled
}

void TestFrmSearch::sortAnswerNamingNoPageLeavesTheList()
{
    MainWindow open;
    frmSpell& w = open.window;
    w.Text1_0->setText(QStringLiteral("kAl"));
    QTest::keyClick(w.Text1_0, Qt::Key_Return);
    const QStringList before = items(w.List1);
    open.toolkit.answers.push_back("x-1");
    w.mnuSort_Click();
    QCOMPARE(items(w.List1), before);
    QCOMPARE(open.toolkit.messages.back().text, std::string("pgx.txt"));
    QCOMPARE(open.toolkit.messages.back().title, std::string("Missing"));
    QVERIFY(w.centralWidget()->isEnabled());
    QVERIFY(w.isVisible());
}

void TestFrmSearch::sortErrorGivesTheWindowBack()
{
    MainWindow open;
    open.data.writeBytes("pgo.txt", "");
    MessageBoxWatch watch;
    open.toolkit.answers.push_back("o-1");
    open.window.mnuSort_Click();
    QCOMPARE(watch.texts.size(), 1);
    QVERIFY(watch.texts[0].contains(QStringLiteral("pgo.txt")));
    QVERIFY(open.window.centralWidget()->isEnabled());
    QVERIFY(open.window.menuBar()->isEnabled());
}

void TestFrmSearch::closingTheWindowEndsTheSort()
{
    MainWindow open;
    open.toolkit.onYield = [&] {
        if (open.toolkit.yields == 2)
            open.window.close();
    };
    open.toolkit.answers.push_back("k-1");
    open.window.mnuSort_Click();
    QCOMPARE(open.toolkit.yields, 2);
    QCOMPARE(open.window.Text1_0->text(), QStringLiteral(" 0"));
    QVERIFY(!open.window.isVisible());
}

void TestFrmSearch::screenshots()
{
    const QString folder = screenshotFolder();
    if (folder.isEmpty())
        QSKIP("QUORLE_SCREENSHOT_DIR is not set");
    QDir().mkpath(folder);

    SearchWindow search;
    search.window.Text1->setText(QStringLiteral("kAl"));
    QTest::keyClick(search.window.Text1, Qt::Key_Return);
    QVERIFY(search.window.grab().save(QDir(folder).filePath("search-after.png")));

    // The shipped data set, for a page of some length.
    MainWindow open(QUORLE_DATA_DIR);
    frmSpell& w = open.window;
    bool saved = false;
    open.toolkit.onYield = [&] {
        if (open.toolkit.yields == 12) {
            QApplication::processEvents();
            saved = w.grab().save(QDir(folder).filePath("sort-during.png"));
        }
    };
    open.toolkit.answers.push_back("k-2");
    w.mnuSort_Click();
    QVERIFY(saved);
    QApplication::processEvents();
    QVERIFY(w.grab().save(QDir(folder).filePath("sort-after.png")));
}

QTEST_MAIN(TestFrmSearch)
#include "test_frmSearch.moc"
