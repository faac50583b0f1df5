// The statistics window and the viewer on the fixture data set, and the
// main window's menu that shows them and the help window, once each.
#include "platform/clipboard.h"
#include "platform/printer.h"
#include "platform/qt/printer_choice.h"
#include "platform/qt/qt_services.h"
#include "platform/text_files.h"
#include "platform/toolkit.h"
#include "support/fixture_data_set.h"
#include "ui/Countme.h"
#include "ui/Display.h"
#include "ui/frmHelp.h"
#include "ui/frmSpell.h"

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
using quorle::ui::Countme;
// X11 headers name a global Display, so the viewer goes by a longer name.
using Viewer = quorle::ui::Display;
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

const char* const kListing = "tara                \r\n\r\ntel                 \r\n";

template <typename Window>
int topLevelCount()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<Window*>(widget) != nullptr;
    return count;
}

} // namespace

class TestToolWindows : public QObject {
    Q_OBJECT

private slots:
    void countAppendsAReportPerPressAndQuitKeepsThem()
    {
        FixtureDataSet data;
        quorle::DiskTextFiles files;
        Countme window(files, data.folder());
        QCOMPARE(window.windowTitle(), QStringLiteral("Count entries"));
        QCOMPARE(window.List1->geometry(), QRect(twips(360), twips(120), twips(2772), twips(1815)));
        QVERIFY(QFontInfo(window.List1->font()).fixedPitch());
        window.show();
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        QTest::mouseClick(window.Command2, Qt::LeftButton);
        QVERIFY(window.isHidden());
        window.show();
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        QCOMPARE(window.List1->count(), 50);
        QCOMPARE(window.List1->item(25)->text(), QStringLiteral("file      Words  Pages   "));
        QCOMPARE(window.List1->item(31)->text(), QStringLiteral("pgk.txt       7   1 "));
        QCOMPARE(window.List1->item(49)->text(), QStringLiteral("  Total      31     "));
    }

    void showListsTheChosenPage()
    {
        ViewerData v;
        Viewer window(v.files, v.data.folder(), nullptr, &v.toolkit);
        QCOMPARE(window.windowTitle(), QStringLiteral("Display"));
        QCOMPARE(window.Text1->text(), QStringLiteral(" "));
        QCOMPARE(window.Text2->toPlainText(), QStringLiteral(" \n"));
        QCOMPARE(window.Text2->geometry(), QRect(twips(2400), twips(120), twips(2892), twips(2052)));

        window.Text1->setText(QStringLiteral(" t "));
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        QCOMPARE(window.windowTitle(), QStringLiteral("Display pgt.txt"));
        QCOMPARE(window.Text2Box().text(), std::string(kListing));
        QCOMPARE(window.Text2->toPlainText(),
                 QStringLiteral("tara                \n\ntel                 \n"));

        window.Text1->setText(QStringLiteral("T"));
        window.Text2->clear();
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        QCOMPARE(window.windowTitle(), QStringLiteral("Display pgt.txt"));
        QCOMPARE(window.Text2Box().text(), std::string(kListing));
        QVERIFY(v.toolkit.messages.empty());

        // Quit hides; the texts and caption are there on the next show.
        window.show();
        QTest::mouseClick(window.Command2, Qt::LeftButton);
        QVERIFY(window.isHidden());
        window.show();
        QCOMPARE(window.Text1->text(), QStringLiteral("T"));
        QCOMPARE(window.Text2Box().text(), std::string(kListing));
        QCOMPARE(window.decode("mfnMFN"), std::string(" 13  6 14113106114"));
    }

    void refusedAndMissingEntriesLeaveTheBoxEmpty()
    {
        ViewerData v;
        Viewer window(v.files, v.data.folder(), nullptr, &v.toolkit);
        window.Text1->setText(QStringLiteral("A"));
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        QCOMPARE(window.Text2->toPlainText(), QString());
        QCOMPARE(window.windowTitle(), QStringLiteral("Display"));

        window.Text1->setText(QStringLiteral("aiu"));
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        QCOMPARE(window.Text2->toPlainText(), QString());
        QCOMPARE(v.toolkit.messages.size(), std::size_t(2));
        QCOMPARE(v.toolkit.messages[0].title, std::string("OOPS!"));
        QCOMPARE(v.toolkit.messages[0].text, std::string("Try from 'aiuReokgcjztdTDnpfbmyrlvsSh'"));
        QCOMPARE(v.toolkit.messages[1].title, std::string("Missing"));
        QCOMPARE(v.toolkit.messages[1].text, std::string("pgaiu.txt"));
    }

    void printGoesToTheChosenPrinterAndEmptiesTheBox()
    {
        ViewerData v;
        Viewer window(v.files, v.data.folder(), nullptr, &v.toolkit);
        quorle::RecordingPrinter printer;
        window.printerSource = [&] { return &printer; };
        window.Text1->setText(QStringLiteral("t"));
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        QTest::mouseClick(window.Command3, Qt::LeftButton);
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
        Viewer window(v.files, v.data.folder(), nullptr, &v.toolkit);
        window.show();
        const QString pdf = QDir(QString::fromStdString(v.data.folder())).filePath("listing.pdf");
        QString dialogTitle;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialogTitle = dialog->windowTitle();
            dialog->selectFile(pdf);
            static_cast<QDialog*>(dialog)->accept();
        });
        window.Text1->setText(QStringLiteral("t"));
        QTest::mouseClick(window.Command3, Qt::LeftButton);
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
        frmSpell main(data.folder(), &toolkit, &clipboard);
        main.show();
        for (int i = 0; i < 2; ++i) {
            main.mnuHelp_Click();
            main.mnuCount_Click();
            main.mnuDisplay_Click();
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
        QTest::mouseClick(count->Command1, Qt::LeftButton);
        QTest::mouseClick(count->Command2, Qt::LeftButton);
        QVERIFY(!count->isVisible());
        main.mnuCount_Click();
        QVERIFY(count->isVisible());
        QCOMPARE(count->List1->count(), 25);
        QCOMPARE(topLevelCount<Countme>(), 1);
    }

    // Pictures of the windows for a person to look at.
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("QUORLE_SCREENSHOT_DIR");
        if (folder.isEmpty())
            QSKIP("QUORLE_SCREENSHOT_DIR is not set");
        const QString shipped = QStringLiteral(QUORLE_DATA_DIR);
        quorle::DiskTextFiles files;

        frmHelp help(files, shipped.toStdString());
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QTest::qWait(200);
        QVERIFY(help.grab().save(QDir(folder).filePath("help-general.png")));
        QTest::mouseClick(help.Command2, Qt::LeftButton);
        QTest::qWait(200);
        QVERIFY(help.grab().save(QDir(folder).filePath("help-tavrin.png")));
        help.Picture1->resize(help.Picture1->size() * 3);
        QVERIFY(help.Picture1->grab().save(QDir(folder).filePath("help-chart-x3.png")));

        Countme count(files, shipped.toStdString());
        count.show();
        QVERIFY(QTest::qWaitForWindowExposed(&count));
        QTest::mouseClick(count.Command1, Qt::LeftButton);
        QTest::qWait(200);
        QVERIFY(count.grab().save(QDir(folder).filePath("count.png")));

        FixtureDataSet data;
        std::vector<std::string> lines{FixtureDataSet::kHeader};
        for (const char* form : {"kml", "kvr", "kqtro", "kal", "tara", "Xlok", "prIxa", "gujrat"})
            lines.push_back(FixtureDataSet::record("k", "k", form, "m-----"));
        data.writeLines("pgk.txt", lines);
        HeadlessToolkit toolkit;
        Viewer display(files, data.folder(), nullptr, &toolkit);
        display.show();
        QVERIFY(QTest::qWaitForWindowExposed(&display));
        display.Text1->setText(QStringLiteral("k"));
        QTest::mouseClick(display.Command1, Qt::LeftButton);
        QTest::qWait(200);
        QVERIFY(display.grab().save(QDir(folder).filePath("display-show.png")));
    }
};

QTEST_MAIN(TestToolWindows)
#include "test_tool_windows.moc"
