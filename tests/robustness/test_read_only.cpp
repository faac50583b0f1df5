// The program never writes into its data folder: every file of a copy of
// the starter data set (content, size, modification time) is recorded, a
// session uses every command and every window, and the files are compared.
#include "cli/cli.h"
#include "cli/cmd_tools.h"
#include "platform/printer.h"
#include "platform/qt/printer_choice.h"
#include "platform/text_files.h"
#include "platform/toolkit.h"
#include "startup/startup.h"
#include "support/run_command.h"
#include "support/window_controls.h"
#include "ui/Countme.h"
#include "ui/PageViewerWindow.h"
#include "ui/frmHelp.h"
#include "ui/frmSearch.h"
#include "ui/frmSpell.h"
#include "support/build_paths.h"
#include "support/file_content.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

using quorle::HeadlessToolkit;
using quorle::testing::control;
using quorle::testing::topLevel;
using quorle::testing::runQuorle;
using Viewer = quorle::ui::PageViewerWindow;

namespace fs = std::filesystem;

namespace {

struct FileState {
    std::string content;
    std::uintmax_t size = 0;
    fs::file_time_type modified;
    bool operator==(const FileState&) const = default;
};

// Every entry under `folder`, by its relative path.
std::map<std::string, FileState> record(const fs::path& folder)
{
    std::map<std::string, FileState> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        FileState state;
        state.modified = entry.last_write_time();
        if (entry.is_regular_file()) {
            state.content = quorle::testing::readFile(entry.path());
            state.size = entry.file_size();
        }
        files[fs::relative(entry.path(), folder).string()] = state;
    }
    return files;
}

// A scratch folder removed with its owner.
struct ScratchFolder {
    explicit ScratchFolder(const std::string& name)
        : path(fs::temp_directory_path() / (name + "-" + std::to_string(::getpid())))
    {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~ScratchFolder() { fs::remove_all(path); }
    fs::path path;
};

void click(QWidget& window, const char* button)
{
    QTest::mouseClick(control<QPushButton>(window, button), Qt::LeftButton);
}

// Arguments for every command; a command missing here fails the test, so a
// new command cannot escape the proof.
const std::map<std::string, std::vector<std::vector<std::string>>>& commandRuns(const std::string& pdf)
{
    static std::map<std::string, std::vector<std::vector<std::string>>> runs;
    runs = {
        {"check", {{"kamal", "kAch", "zzzz"}}},
        {"translit", {{"kamal"}, {"\xE0\xAA\x95"}}},
        {"help", {{"A"}, {"C"}}},
        {"count", {{}}},
        {"show", {{"k"}}},
        {"print", {{"k", "--trace"}, {"k", "--pdf", pdf}}},
        {"sort", {{"k-1"}, {"k-2"}}},
        {"skeleton", {{"kamal"}}},
    };
    return runs;
}

} // namespace

class TestReadOnly : public QObject {
    Q_OBJECT

private slots:
    void aSessionOfEveryCommandAndWindowWritesNothing();
};

void TestReadOnly::aSessionOfEveryCommandAndWindowWritesNothing()
{
    ScratchFolder data("quorle-read-only-data");
    ScratchFolder output("quorle-read-only-output");
    fs::copy(QUORLE_DATA_DIR, data.path, fs::copy_options::recursive);
    const auto before = record(data.path);
    QVERIFY(before.size() > 20);
    const std::string folder = data.path.string();

    // Every command, the PDF written outside the folder.
    quorle::cli::setPdfPrinterFactory(&quorle::makePdfPrinter);
    const auto& runs = commandRuns((output.path / "k.pdf").string());
    for (const quorle::cli::Command& command : quorle::cli::commands()) {
        const auto found = runs.find(std::string(command.name));
        QVERIFY2(found != runs.end(), ("no run for command " + std::string(command.name)).c_str());
        for (const auto& arguments : found->second) {
            std::vector<std::string> line{std::string(command.name)};
            line.insert(line.end(), arguments.begin(), arguments.end());
            const auto run = runQuorle(folder, line);
            QVERIFY2(run.status != quorle::cli::kError, (std::string(command.name) + ": " + run.err).c_str());
        }
    }
    quorle::cli::setPdfPrinterFactory(nullptr);
    QVERIFY(fs::file_size(output.path / "k.pdf") > 0);

    // Every window: checks, help topics, the count, the viewer's listing
    // and printout, the sorter and the skeleton search.
    {
        HeadlessToolkit toolkit;
        quorle::DiskTextFiles files;
        const quorle::DataSet dataSet(folder);
        const quorle::StartupResult startup = quorle::runStartup(files, toolkit, dataSet);
        quorle::ui::frmSpell window(dataSet, startup, &toolkit);
        window.showAtStart(startup.introduction);
        auto* Text1_0 = control<QLineEdit>(window, "Text1_0");
        for (const char* word : {"kamal", "kAch", "zzzz"}) {
            Text1_0->setText(QString::fromLatin1(word));
            QTest::keyClick(Text1_0, Qt::Key_Return);
        }
        toolkit.answers = {"k-1", "k-2"};
        emit control<QAction>(window, "mnuSort")->triggered();
        emit control<QAction>(window, "mnuSort")->triggered();

        emit control<QAction>(window, "mnuHelp")->triggered();
        click(*topLevel<quorle::ui::frmHelp>(), "Command1");
        click(*topLevel<quorle::ui::frmHelp>(), "Command2");

        emit control<QAction>(window, "mnuCount")->triggered();
        click(*topLevel<quorle::ui::Countme>(), "Command1");

        emit control<QAction>(window, "mnuDisplay")->triggered();
        Viewer& viewer = *topLevel<Viewer>();
        control<QLineEdit>(viewer, "Text1")->setText(QStringLiteral("k"));
        click(viewer, "Command1");
        quorle::RecordingPrinter printer;
        viewer.printerSource = [&printer] { return &printer; };
        click(viewer, "Command3");
        QVERIFY(!printer.operations.empty());

        emit control<QAction>(window, "mnuSearch")->triggered();
        auto& search = *topLevel<quorle::ui::frmSearch>();
        auto* word = control<QLineEdit>(search, "Text1");
        word->setText(QStringLiteral("kamal"));
        QTest::keyClick(word, Qt::Key_Return);
        QApplication::processEvents();
        QApplication::closeAllWindows();
    }

    const auto after = record(data.path);
    QCOMPARE(after.size(), before.size());
    for (const auto& [name, state] : before) {
        const auto found = after.find(name);
        QVERIFY2(found != after.end(), ("gone: " + name).c_str());
        QVERIFY2(found->second == state, ("changed: " + name).c_str());
    }
}

QTEST_MAIN(TestReadOnly)
#include "test_read_only.moc"
