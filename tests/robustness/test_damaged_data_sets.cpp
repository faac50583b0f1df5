// Damaged data sets, one case a row: each is met once by the command line
// and once by the windows (offscreen, message boxes read back and
// dismissed), and both must give the same clear outcome: the same words on
// the screen as on stdout, or the same reason and file in the box as on
// stderr. Nothing may crash or hang.
#include "platform/qt/qt_text.h"
#include "platform/run_time_error.h"
#include "platform/text_files.h"
#include "platform/toolkit.h"
#include "startup/startup.h"
#include "support/fixture_data_set.h"
#include "support/message_box_watch.h"
#include "support/run_command.h"
#include "support/window_controls.h"
#include "ui/PageViewerWindow.h"
#include "ui/frmHelp.h"
#include "ui/frmSpell.h"
#include "ui/guard.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using quorle::HeadlessToolkit;
using quorle::testing::FixtureDataSet;
using quorle::testing::MessageBoxWatch;
using quorle::testing::control;
using quorle::testing::topLevel;
using quorle::testing::runQuorle;
using Viewer = quorle::ui::PageViewerWindow;

namespace {

using Damage = std::function<void(FixtureDataSet&)>;

// What the window does with the damaged data set, as the command does.
enum class Action { Check, View, Sort, Help };

struct DamagedCase {
    const char* name;
    Damage damage;
    std::vector<std::string> command;
    Action action;
    std::string argument; // the word, page letter or sorter answer
    int status;           // the command's exit status
    // Texts both front-ends must show: on stdout and on screen when the
    // run goes on, in stderr and a message box when it stops.
    std::vector<std::string> shown;
    bool needsNonRoot = false;
    // Where the window shows something else by design.
    std::optional<std::vector<std::string>> windowShown = std::nullopt;
};

std::string record(const std::string& key, const std::string& code = "m-----")
{
    return FixtureDataSet::record(key, key, "kml", code);
}

void replaceByDirectory(FixtureDataSet& data, const std::string& name)
{
    data.remove(name);
    std::filesystem::create_directory(data.path(name));
}

std::vector<DamagedCase> damagedCases()
{
    const std::string header = FixtureDataSet::kHeader;
    std::vector<DamagedCase> cases = {
        {"LF-only line ends",
         [header](FixtureDataSet& d) {
             d.writeBytes("pgk.txt", header + "\n" + record("kamal") + "\n" + record("kAl") + "\n");
         },
         {"check", "kamal"}, Action::Check, "kamal", 0, {"Exact spelling"}},
        {"no final line end",
         [header](FixtureDataSet& d) {
             d.writeBytes("pgk.txt", header + "\r\n" + record("kAl") + "\r\n" + record("kamal"));
         },
         {"check", "kamal"}, Action::Check, "kamal", 0, {"Exact spelling"}},
        {"NUL and 0xFF bytes in every field",
         [header](FixtureDataSet& d) {
             const std::string bad = std::string("k\0\xFF", 3);
             d.writeLines("pgk.txt", {header, FixtureDataSet::record(bad, bad, bad, bad),
                                      record("kamal"), std::string(70, '\0'), std::string(70, '\xFF')});
         },
         {"check", "kamal"}, Action::Check, "kamal", 0, {"Exact spelling"}},
        {"a 100,000-character line",
         [header](FixtureDataSet& d) {
             d.writeLines("pgk.txt", {header, std::string(100000, 'k'), record("kamal")});
         },
         {"check", "kamal"}, Action::Check, "kamal", 0, {"Exact spelling"}},
        {"an empty page file", [](FixtureDataSet& d) { d.writeBytes("pgk.txt", ""); },
         {"show", "k"}, Action::View, "k", 2, {"The file is empty", "pgk.txt"}},
        {"a page file that is a directory",
         [](FixtureDataSet& d) { replaceByDirectory(d, "pgk.txt"); },
         {"check", "kamal"}, Action::Check, "kamal", 2, {"pgk.txt", "Is a directory"}},
        {"a page file that is a FIFO",
         [](FixtureDataSet& d) {
             d.remove("pgk.txt");
             QVERIFY(::mkfifo(d.path("pgk.txt").c_str(), 0600) == 0);
         },
         {"check", "kamal"}, Action::Check, "kamal", 2, {"pgk.txt", "not a regular file (FIFO"}},
        {"a page file that is a link loop",
         [](FixtureDataSet& d) {
             d.remove("pgk.txt");
             std::filesystem::create_symlink("pgk.txt", d.path("pgk.txt"));
         },
         {"check", "kamal"}, Action::Check, "kamal", 2, {"pgk.txt", "Too many levels of symbolic links"}},
        {"an unreadable page file",
         [](FixtureDataSet& d) { ::chmod(d.path("pgk.txt").c_str(), 0); },
         {"check", "kamal"}, Action::Check, "kamal", 2, {"pgk.txt", "Permission denied"}, true},
        {"a missing help section",
         [](FixtureDataSet& d) {
             d.writeLines("longtext.txt", {"help text", "A    Type a word ", "B-   Help heading"});
         },
         // The help window shows a missing section as blank, beside the
         // sections it finds; the command says that the section is missing.
         {"help", "C"}, Action::Help, "C", 2, {"no section \"C\""}, false,
         std::vector<std::string>{"Help heading"}},
        {"key.txt with 31 lines",
         [](FixtureDataSet& d) { d.writeLines("key.txt", std::vector<std::string>(31, "Gn       gn")); },
         {"check", "kamal"}, Action::Check, "kamal", 2, {"Key table full", "key.txt"}},
        {"wordformat.txt with 102 records",
         [](FixtureDataSet& d) {
             std::vector<std::string> lines(104, "1   noun m.   m");
             lines[0] = "part-of-speech codes";
             lines[1] = "p   name      code";
             d.writeLines("wordformat.txt", lines);
         },
         {"check", "kamal"}, Action::Check, "kamal", 2, {"Word-format table full", "wordformat.txt"}},
        {"more than 32,767 entries for the sorter",
         [header](FixtureDataSet& d) {
             std::vector<std::string> lines(32769, record("kamal"));
             lines[0] = header;
             d.writeLines("pgk.txt", lines);
         },
         {"sort", "k-1"}, Action::Sort, "k-1", 2, {"Overflow: 32768 entries"}},
    };
    return cases;
}

QString listText(const QListWidget* list)
{
    QStringList items;
    for (int row = 0; row < list->count(); ++row)
        items << list->item(row)->text();
    return items.join(QLatin1Char('\n'));
}

// Everything the windows showed for the case: the main window's status and
// lists, the viewer's listing, the help text, and every message box.
QString windowOutcome(const DamagedCase& damaged, const quorle::DataSet& dataSet)
{
    MessageBoxWatch watch;
    HeadlessToolkit toolkit;
    QStringList shown;
    const auto collect = [&] {
        shown << watch.texts;
        for (const auto& message : toolkit.messages)
            shown << quorle::toQString(message.title + ": " + message.text);
        return shown.join(QLatin1Char('\n'));
    };

    // Start-up as the program runs it before its main window opens.
    quorle::StartupResult startup;
    try {
        quorle::DiskTextFiles files;
        startup = quorle::runStartup(files, toolkit, dataSet);
    } catch (const quorle::ProgramEnd&) {
        return collect();
    } catch (const quorle::RunTimeError& error) {
        quorle::ui::reportRunTimeError(error);
        return collect();
    }

    quorle::ui::frmSpell window(dataSet, startup, &toolkit);
    window.showAtStart(startup.introduction);
    auto* Text1_0 = control<QLineEdit>(window, "Text1_0");
    switch (damaged.action) {
    case Action::Check:
        Text1_0->setText(quorle::toQString(damaged.argument));
        QTest::keyClick(Text1_0, Qt::Key_Return);
        shown << control<QLineEdit>(window, "Text2")->text();
        for (const char* list : {"List1", "List2", "List3"})
            shown << listText(control<QListWidget>(window, list));
        break;
    case Action::View: {
        emit control<QAction>(window, "mnuDisplay")->triggered();
        Viewer* viewer = topLevel<Viewer>();
        control<QLineEdit>(*viewer, "Text1")->setText(quorle::toQString(damaged.argument));
        QTest::mouseClick(control<QPushButton>(*viewer, "Command1"), Qt::LeftButton);
        shown << control<QPlainTextEdit>(*viewer, "Text2")->toPlainText();
        break;
    }
    case Action::Sort:
        toolkit.answers.push_back(damaged.argument);
        emit control<QAction>(window, "mnuSort")->triggered();
        shown << listText(control<QListWidget>(window, "List1"));
        break;
    case Action::Help:
        emit control<QAction>(window, "mnuHelp")->triggered();
        for (QLabel* label : topLevel<quorle::ui::frmHelp>()->findChildren<QLabel*>())
            shown << label->text();
        break;
    }
    QApplication::processEvents();
    const QString outcome = collect();
    QApplication::closeAllWindows();
    return outcome;
}

} // namespace

class TestDamagedDataSets : public QObject {
    Q_OBJECT

private slots:
    void sameClearOutcomeInWindowAndCommand_data();
    void sameClearOutcomeInWindowAndCommand();
};

void TestDamagedDataSets::sameClearOutcomeInWindowAndCommand_data()
{
    QTest::addColumn<int>("row");
    const auto cases = damagedCases();
    for (std::size_t row = 0; row < cases.size(); ++row)
        QTest::newRow(cases[row].name) << static_cast<int>(row);
}

void TestDamagedDataSets::sameClearOutcomeInWindowAndCommand()
{
    QFETCH(int, row);
    const DamagedCase damaged = damagedCases()[static_cast<std::size_t>(row)];
    if (damaged.needsNonRoot && ::geteuid() == 0)
        QSKIP("root reads files whatever their permissions: run as another user");

    FixtureDataSet data;
    damaged.damage(data);
    if (QTest::currentTestFailed())
        return;

    const auto run = runQuorle(data.folder(), damaged.command);
    QCOMPARE(run.status, damaged.status);
    const std::string commandShown = damaged.status == 0 ? run.out : run.err;
    const QString windowShown = windowOutcome(damaged, quorle::DataSet(data.folder()));
    for (const std::string& text : damaged.shown)
        QVERIFY2(commandShown.find(text) != std::string::npos,
                 ("command line lacks \"" + text + "\": " + run.out + run.err).c_str());
    for (const std::string& text : damaged.windowShown.value_or(damaged.shown))
        QVERIFY2(windowShown.contains(QString::fromStdString(text)),
                 qPrintable("window lacks \"" + QString::fromStdString(text) + "\": " + windowShown));
}

QTEST_MAIN(TestDamagedDataSets)
#include "test_damaged_data_sets.moc"
