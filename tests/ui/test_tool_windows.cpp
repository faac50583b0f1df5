// The statistics window and the viewer on the fixture data set, and the
// main window's menu that shows them and the help window, once each.
#include "platform/clipboard.h"
#include "platform/printer.h"
#include "platform/qt/printer_choice.h"
#include "platform/qt/qt_services.h"
#include "platform/text_files.h"
#include "platform/toolkit.h"
#include "startup/startup.h"
#include "support/fixture_data_set.h"
#include "support/start_up.h"
#include "support/window_controls.h"
#include "ui/Countme.h"
#include "ui/PageViewerWindow.h"
#include "ui/frmHelp.h"
#include "ui/frmSpell.h"
#include "support/build_paths.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using quorle::HeadlessToolkit;
using quorle::twips;
using quorle::testing::FixtureDataSet;
using quorle::testing::control;
using quorle::testing::topLevelCount;
using quorle::ui::ChartBox;
using quorle::ui::Countme;
// X11 headers name a global Display, so the viewer goes by a longer name.
using Viewer = quorle::ui::PageViewerWindow;
using quorle::ui::frmHelp;
using quorle::ui::frmSpell;

namespace {

// The fixture with a page t of three records, one too short for a form.
struct ViewerData {
    ViewerData()
    {
        data.writeLines("pgt.txt", {FixtureDataSet::kHeader,
                                    FixtureDataSet::record("TArA", "TArA", "tara", "M-----"),
                                    "TAL", FixtureDataSet::record("Tel", "Tel", "tel", "m-----")});
    }
    FixtureDataSet data;
    quorle::DiskTextFiles files;
    HeadlessToolkit toolkit;
};

// The viewer's controls by their names.
struct ViewerControls {
    explicit ViewerControls(const Viewer& window)
        : Text1(control<QLineEdit>(window, "Text1")),
          Text2(control<QPlainTextEdit>(window, "Text2")),
          Command1(control<QPushButton>(window, "Command1")),
          Command2(control<QPushButton>(window, "Command2")),
          Command3(control<QPushButton>(window, "Command3"))
    {
    }
    QLineEdit* Text1;       // the page letter
    QPlainTextEdit* Text2;  // the listing
    QPushButton* Command1;  // Show
    QPushButton* Command2;  // Quit
    QPushButton* Command3;  // Print
};

const char* const kListing = "tara                \r\n\r\ntel                 \r\n";

} // namespace

class TestToolWindows : public QObject {
    Q_OBJECT

private slots:
    void countAppendsAReportPerPressAndQuitKeepsThem()
    {
        FixtureDataSet data;
        quorle::DiskTextFiles files;
        Countme window(files, quorle::DataSet(data.folder()));
        auto* List1 = control<QListWidget>(window, "List1");
        auto* Command1 = control<QPushButton>(window, "Command1");
        auto* Command2 = control<QPushButton>(window, "Command2");
        QCOMPARE(window.windowTitle(), QStringLiteral("Count entries"));
        QCOMPARE(List1->geometry(), QRect(twips(360), twips(120), twips(2952), twips(1815)));
        QVERIFY(QFontInfo(List1->font()).fixedPitch());
        window.show();
        QTest::mouseClick(Command1, Qt::LeftButton);
        QTest::mouseClick(Command2, Qt::LeftButton);
        QVERIFY(window.isHidden());
        window.show();
        QTest::mouseClick(Command1, Qt::LeftButton);
        QCOMPARE(List1->count(), 50);
        QCOMPARE(List1->item(25)->text(), QStringLiteral("file      Words  Pages   "));
        QCOMPARE(List1->item(31)->text(), QStringLiteral("pgk.txt       7   1 "));
        QCOMPARE(List1->item(49)->text(), QStringLiteral("  Total      31     "));
    }

    void showListsTheChosenPage()
    {
        ViewerData v;
        Viewer window(v.files, quorle::DataSet(v.data.folder()), nullptr, &v.toolkit);
        const ViewerControls c(window);
        QCOMPARE(window.windowTitle(), QStringLiteral("Display"));
        QCOMPARE(c.Text1->text(), QStringLiteral(" "));
        QCOMPARE(c.Text2->toPlainText(), QStringLiteral(" \n"));
        QCOMPARE(c.Text2->geometry(), QRect(twips(2400), twips(120), twips(2892), twips(2052)));

        c.Text1->setText(QStringLiteral(" t "));
        QTest::mouseClick(c.Command1, Qt::LeftButton);
        QCOMPARE(window.windowTitle(), QStringLiteral("Display pgt.txt"));
        QCOMPARE(window.Text2Box().text(), std::string(kListing));
        QCOMPARE(c.Text2->toPlainText(),
                 QStringLiteral("tara                \n\ntel                 \n"));

        c.Text1->setText(QStringLiteral("T"));
        c.Text2->clear();
        QTest::mouseClick(c.Command1, Qt::LeftButton);
        QCOMPARE(window.windowTitle(), QStringLiteral("Display pgt.txt"));
        QCOMPARE(window.Text2Box().text(), std::string(kListing));
        QVERIFY(v.toolkit.messages.empty());

        // Quit hides; the texts and caption are there on the next show.
        window.show();
        QTest::mouseClick(c.Command2, Qt::LeftButton);
        QVERIFY(window.isHidden());
        window.show();
        QCOMPARE(c.Text1->text(), QStringLiteral("T"));
        QCOMPARE(window.Text2Box().text(), std::string(kListing));
    }

    void refusedAndMissingEntriesLeaveTheBoxEmpty()
    {
        ViewerData v;
        Viewer window(v.files, quorle::DataSet(v.data.folder()), nullptr, &v.toolkit);
        const ViewerControls c(window);
        c.Text1->setText(QStringLiteral("A"));
        QTest::mouseClick(c.Command1, Qt::LeftButton);
        QCOMPARE(c.Text2->toPlainText(), QString());
        QCOMPARE(window.windowTitle(), QStringLiteral("Display"));

        c.Text1->setText(QStringLiteral("aiu"));
        QTest::mouseClick(c.Command1, Qt::LeftButton);
        QCOMPARE(c.Text2->toPlainText(), QString());
        QCOMPARE(v.toolkit.messages.size(), std::size_t(2));
        QCOMPARE(v.toolkit.messages[0].title, std::string("OOPS!"));
        QCOMPARE(v.toolkit.messages[0].text, std::string("Try from 'aiuReokgcjztdTDnpfbmyrlvsSh'"));
        QCOMPARE(v.toolkit.messages[1].title, std::string("Missing"));
        QCOMPARE(v.toolkit.messages[1].text, std::string("pgaiu.txt"));
    }

    void printGoesToTheChosenPrinterAndEmptiesTheBox()
    {
        ViewerData v;
        Viewer window(v.files, quorle::DataSet(v.data.folder()), nullptr, &v.toolkit);
        const ViewerControls c(window);
        quorle::RecordingPrinter printer;
        window.printerSource = [&] { return &printer; };
        c.Text1->setText(QStringLiteral("t"));
        QTest::mouseClick(c.Command1, Qt::LeftButton);
        QTest::mouseClick(c.Command3, Qt::LeftButton);
        QCOMPARE(window.Text2Box().text(), std::string());
        QCOMPARE(window.windowTitle(), QStringLiteral("Display pgt.txt"));
        const std::vector<std::string> trace = printer.traceLines();
        QCOMPARE(trace.size(), std::size_t(3 + 3 * 6 + 1));
        QCOMPARE(trace[2], std::string("text\tt      page  1"));
        QCOMPARE(trace.back(), std::string("end"));
    }

    void withoutAPrinterPrintSavesAPdf()
    {
        if (quorle::systemPrinterAvailable())
            QSKIP("this system has a printer");
        ViewerData v;
        Viewer window(v.files, quorle::DataSet(v.data.folder()), nullptr, &v.toolkit);
        const ViewerControls c(window);
        window.show();
        // Outside the data folder, where no printout may be saved.
        const QTemporaryDir output;
        const QString pdf = output.filePath(QStringLiteral("listing.pdf"));
        QString dialogTitle;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialogTitle = dialog->windowTitle();
            dialog->selectFile(pdf);
            static_cast<QDialog*>(dialog)->accept();
        });
        c.Text1->setText(QStringLiteral("t"));
        QTest::mouseClick(c.Command3, Qt::LeftButton);
        QVERIFY(dialogTitle.contains(QStringLiteral("PDF")));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
    }

    void menuShowsEachWindowOnceAndKeepsItsContents()
    {
        FixtureDataSet data;
        HeadlessToolkit toolkit;
        quorle::MemoryClipboard clipboard;
        const quorle::DataSet dataSet(data.folder());
        const quorle::StartupResult startup = quorle::testing::startUp(toolkit, dataSet);
        frmSpell main(dataSet, startup, &toolkit, &clipboard);
        main.show();
        auto* mnuHelp = control<QAction>(main, "mnuHelp");
        auto* mnuCount = control<QAction>(main, "mnuCount");
        auto* mnuDisplay = control<QAction>(main, "mnuDisplay");
        for (int i = 0; i < 2; ++i) {
            mnuHelp->trigger();
            mnuCount->trigger();
            mnuDisplay->trigger();
        }
        QCOMPARE(topLevelCount<frmHelp>(), 1);
        QCOMPARE(topLevelCount<Countme>(), 1);
        QCOMPARE(topLevelCount<Viewer>(), 1);

        Countme* count = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<Countme*>(widget))
                count = found;
            else if (qobject_cast<frmHelp*>(widget) || qobject_cast<Viewer*>(widget))
                QVERIFY(widget->isVisible());
        }
        QVERIFY(count && count->isVisible());
        QTest::mouseClick(control<QPushButton>(*count, "Command1"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(*count, "Command2"), Qt::LeftButton);
        QVERIFY(!count->isVisible());
        mnuCount->trigger();
        QVERIFY(count->isVisible());
        QCOMPARE(control<QListWidget>(*count, "List1")->count(), 25);
        QCOMPARE(topLevelCount<Countme>(), 1);
    }

    // Pictures of the windows for a person to look at.
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("QUORLE_SCREENSHOT_DIR");
        if (folder.isEmpty())
            QSKIP("QUORLE_SCREENSHOT_DIR is not set");
        const QString shipped = QString::fromUtf8(QUORLE_DATA_DIR);
        quorle::DiskTextFiles files;

        frmHelp help(files, quorle::DataSet(shipped.toStdString()));
        auto* helpChart = control<ChartBox>(help, "Picture1");
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QTest::qWait(200);
        QVERIFY(help.grab().save(QDir(folder).filePath("help-general.png")));
        QTest::mouseClick(control<QPushButton>(help, "Command2"), Qt::LeftButton);
        QTest::qWait(200);
        QVERIFY(help.grab().save(QDir(folder).filePath("help-tavrin.png")));
        helpChart->resize(helpChart->size() * 3);
        QVERIFY(helpChart->grab().save(QDir(folder).filePath("help-chart-x3.png")));

        Countme count(files, quorle::DataSet(shipped.toStdString()));
        count.show();
        QVERIFY(QTest::qWaitForWindowExposed(&count));
        QTest::mouseClick(control<QPushButton>(count, "Command1"), Qt::LeftButton);
        QTest::qWait(200);
        QVERIFY(count.grab().save(QDir(folder).filePath("count.png")));

        FixtureDataSet data;
        std::vector<std::string> lines{FixtureDataSet::kHeader};
        for (const char* form : {"kml", "kvr", "kqtro", "kal", "tara", "Xlok", "prIxa", "gujrat"})
            lines.push_back(FixtureDataSet::record("k", "k", form, "m-----"));
        data.writeLines("pgk.txt", lines);
        HeadlessToolkit toolkit;
        Viewer display(files, quorle::DataSet(data.folder()), nullptr, &toolkit);
        display.show();
        QVERIFY(QTest::qWaitForWindowExposed(&display));
        control<QLineEdit>(display, "Text1")->setText(QStringLiteral("k"));
        QTest::mouseClick(control<QPushButton>(display, "Command1"), Qt::LeftButton);
        QTest::qWait(200);
        QVERIFY(display.grab().save(QDir(folder).filePath("display-show.png")));
    }
};

QTEST_MAIN(TestToolWindows)
#include "test_tool_windows.moc"
