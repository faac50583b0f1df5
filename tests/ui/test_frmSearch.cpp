// The skeleton search window, and the sorter and search as the main window
// runs them: layout, Enter, the missing-page message, input refused while
// the sort yields.
#include "core/speller.h"
#include "platform/qt/qt_text.h"
#include "platform/text_files.h"
#include "platform/toolkit.h"
#include "startup/startup.h"
#include "support/fixture_data_set.h"
#include "support/start_up.h"
#include "support/message_box_watch.h"
#include "support/window_controls.h"
#include "ui/frmSearch.h"
#include "ui/frmSpell.h"
#include "support/build_paths.h"

#include <QAction>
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
using quorle::Speller;
using quorle::testing::FixtureDataSet;
using quorle::testing::startUp;
using quorle::testing::MessageBoxWatch;
using quorle::testing::control;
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

// Chooses a menu item. Sort and Search stay disabled in the menu, so that no
// click reaches them; their signal is what choosing them would send.
void choose(QAction* item)
{
    emit item->triggered();
}

// The search window over an engine of its own on the fixture data set.
struct SearchWindow {
    SearchWindow()
        : dataSet(data.folder()),
          startup(startUp(toolkit, dataSet)),
          speller(files, dataSet),
          window(speller, nullptr, &toolkit),
          Text1(control<QLineEdit>(window, "Text1")),
          Text2(control<QLineEdit>(window, "Text2")),
          List1(control<QListWidget>(window, "List1"))
    {
        window.show();
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
    }

    void typeAndEnter(const QString& word)
    {
        Text1->clear();
        QTest::keyClicks(Text1, word);
        QTest::keyClick(Text1, Qt::Key_Return);
    }

    FixtureDataSet data;
    HeadlessToolkit toolkit;
    DiskTextFiles files;
    quorle::DataSet dataSet;
    quorle::StartupResult startup;
    Speller speller;
    frmSearch window;
    QLineEdit* Text1;   // the word
    QLineEdit* Text2;   // the skeleton
    QListWidget* List1; // the spellings
};

struct MainWindow {
    explicit MainWindow(const std::string& folder = {})
        : dataSet(folder.empty() ? data.folder() : folder),
          startup(startUp(toolkit, dataSet)),
          window(dataSet, startup, &toolkit),
          Text1_0(control<QLineEdit>(window, "Text1_0")),
          List1(control<QListWidget>(window, "List1")),
          mnuSort(control<QAction>(window, "mnuSort")),
          mnuSearch(control<QAction>(window, "mnuSearch"))
    {
        window.showAtStart(startup.introduction);
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
    }

    FixtureDataSet data;
    HeadlessToolkit toolkit;
    quorle::DataSet dataSet;
    quorle::StartupResult startup;
    frmSpell window;
    QLineEdit* Text1_0;
    QListWidget* List1;
    QAction* mnuSort;
    QAction* mnuSearch;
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
    QCOMPARE(open.Text1->text(), QStringLiteral("Text1"));
    QCOMPARE(open.Text2->text(), QStringLiteral("Text2"));
    QCOMPARE(open.Text1->geometry(), QRect(twips(240), twips(360), twips(2292), twips(492)));
    QCOMPARE(open.Text2->geometry(), QRect(twips(240), twips(960), twips(2292), twips(372)));
    QCOMPARE(open.List1->geometry(), QRect(twips(240), twips(1560), twips(2292), twips(2790)));
    QCOMPARE(open.List1->count(), 0);

    // Tab order: Text1, List1, Text2.
    open.Text1->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(open.List1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(open.Text2));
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
    QCOMPARE(open.Text2->text(), QStringLiteral("kv"));
    QCOMPARE(items(open.List1), QStringList({pad("kavi"), pad("kAvo")}));
    QCOMPARE(open.Text1->text(), QStringLiteral(" KuvA ")); // the box keeps the word

    // Enter again: the same list, not a doubled one.
    QTest::keyClick(open.Text1, Qt::Key_Enter);
    QCOMPARE(items(open.List1), QStringList({pad("kavi"), pad("kAvo")}));

    open.typeAndEnter(QStringLiteral("kml"));
    QCOMPARE(items(open.List1), QStringList({pad("kamal")}));
    QVERIFY(open.toolkit.messages.empty());
}

void TestFrmSearch::otherKeysOnlyType()
{
    SearchWindow open;
    open.Text1->clear();
    QTest::keyClicks(open.Text1, QStringLiteral("kavI"));
    QCOMPARE(open.Text1->text(), QStringLiteral("kavI"));
    QCOMPARE(open.Text2->text(), QStringLiteral("Text2"));
    QCOMPARE(open.List1->count(), 0);
}

void TestFrmSearch::wordNamingNoPageFileIsReported()
{
    SearchWindow open;
    open.typeAndEnter(QStringLiteral("kavI"));
    open.typeAndEnter(QStringLiteral("xa"));
    QCOMPARE(open.Text2->text(), QStringLiteral("x"));
    QCOMPARE(items(open.List1), QStringList({pad("kavi")}));
    QCOMPARE(open.toolkit.messages.size(), std::size_t{1});
    QCOMPARE(open.toolkit.messages[0].text, std::string("pgx.txt"));
    QCOMPARE(open.toolkit.messages[0].title, std::string("Missing"));

    open.typeAndEnter(QStringLiteral("   "));
    QCOMPARE(open.Text2->text(), QString());
    QCOMPARE(open.toolkit.messages.back().text, std::string("pg.txt"));
    QVERIFY(open.window.isVisible());
}

void TestFrmSearch::mainWindowShowsOneSearchWindow()
{
    MainWindow open;
    QVERIFY(!open.mnuSearch->isEnabled());
    QVERIFY(!open.mnuSort->isEnabled());
    choose(open.mnuSearch);
    auto* search = open.window.findChild<frmSearch*>();
    if (!search) // a window of its own, not a child
        search = quorle::testing::topLevel<frmSearch>();
    QVERIFY(search);
    QVERIFY(search->isVisible());
    auto* searchWord = control<QLineEdit>(*search, "Text1");
    const auto* found = control<QListWidget>(*search, "List1");
    searchWord->setText(QStringLiteral("kuTaru^"));
    QTest::keyClick(searchWord, Qt::Key_Return);
    QCOMPARE(items(found), QStringList({pad("kUTaro")}));

    // Hidden and shown again: the same window with its contents.
    search->hide();
    choose(open.mnuSearch);
    int searchWindows = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        searchWindows += qobject_cast<frmSearch*>(top) ? 1 : 0;
    QCOMPARE(searchWindows, 1);
    QVERIFY(search->isVisible());
    QCOMPARE(items(found), QStringList({pad("kUTaro")}));
}

void TestFrmSearch::mainWindowSortsItsListAndRefusesInputMeanwhile()
{
    MainWindow open;
    frmSpell& w = open.window;
    open.Text1_0->setText(QStringLiteral("kavi"));
    QTest::keyClick(open.Text1_0, Qt::Key_Return);
    QCOMPARE(open.List1->count(), 1);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(open.Text1_0));

    QStringList duringSort;
    open.toolkit.onYield = [&] {
        QVERIFY(!w.centralWidget()->isEnabled());
        QVERIFY(!w.menuBar()->isEnabled());
        QVERIFY(QApplication::focusWidget() != open.Text1_0);
        duringSort << open.Text1_0->text();
        // A click on the list copies nothing and changes nothing.
        QTest::mouseClick(open.List1->viewport(), Qt::LeftButton, {},
                          open.List1->visualItemRect(open.List1->item(0)).center());
        QCOMPARE(open.List1->count(), 6);
    };
    open.toolkit.answers.push_back("k-1");
    choose(open.mnuSort);

    QCOMPARE(duringSort, QStringList({QStringLiteral("kavi"), QStringLiteral(" 0"), QStringLiteral(" 1"),
                                      QStringLiteral(" 2"), QStringLiteral(" 3"), QStringLiteral(" 4")}));
    QCOMPARE(items(open.List1), QStringList({pad("kamal"), pad("kavI"), pad("kAl"), pad("kAl"), pad("kAl"),
                                             pad("kuTaro")}));
    QCOMPARE(open.Text1_0->text(), QStringLiteral(" 5"));
    QVERIFY(w.centralWidget()->isEnabled());
    QVERIFY(w.menuBar()->isEnabled());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(open.Text1_0));
    QVERIFY(!open.mnuSort->isEnabled()); // the menu item itself stays disabled
}

void TestFrmSearch::sortAnswerNamingNoPageLeavesTheList()
{
    MainWindow open;
    frmSpell& w = open.window;
    open.Text1_0->setText(QStringLiteral("kAl"));
    QTest::keyClick(open.Text1_0, Qt::Key_Return);
    const QStringList before = items(open.List1);
    open.toolkit.answers.push_back("x-1");
    choose(open.mnuSort);
    QCOMPARE(items(open.List1), before);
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
    choose(open.mnuSort);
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
    choose(open.mnuSort);
    QCOMPARE(open.toolkit.yields, 2);
    QCOMPARE(open.Text1_0->text(), QStringLiteral(" 0"));
    QVERIFY(!open.window.isVisible());
}

void TestFrmSearch::screenshots()
{
    const QString folder = screenshotFolder();
    if (folder.isEmpty())
        QSKIP("QUORLE_SCREENSHOT_DIR is not set");
    QDir().mkpath(folder);

    SearchWindow search;
    search.Text1->setText(QStringLiteral("kAl"));
    QTest::keyClick(search.Text1, Qt::Key_Return);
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
    choose(open.mnuSort);
    QVERIFY(saved);
    QApplication::processEvents();
    QVERIFY(w.grab().save(QDir(folder).filePath("sort-after.png")));
}

QTEST_MAIN(TestFrmSearch)
#include "test_frmSearch.moc"
