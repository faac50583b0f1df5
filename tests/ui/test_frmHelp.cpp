// The help window: what each topic sets, in which order it reads the help
// sections, and the charts.
#include "platform/qt/qt_services.h"
#include "platform/text_files.h"
#include "startup/data_set.h"
#include "support/fixture_data_set.h"
#include "support/window_controls.h"
#include "ui/frmHelp.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

#include <functional>

using quorle::twips;
using quorle::testing::FixtureDataSet;
using quorle::testing::control;
using quorle::ui::ChartBox;
using quorle::ui::frmHelp;

namespace {

// Disk files whose help-text lines carry the number of the opening that read
// them ("@1", "@2", ...), so each caption tells which read produced it. A
// hook runs at each opening of the help text.
class NumberedHelpFiles final : public quorle::TextFiles {
public:
    int freeFile() const override { return disk_.freeFile(); }
    void open(const std::string& path, int fileNumber) override
    {
        disk_.open(path, fileNumber);
        if (path.ends_with("longtext.txt")) {
            helpNumber_ = fileNumber;
            ++opens;
            if (onOpen)
                onOpen(opens);
        }
    }
    std::string_view readLineView(int fileNumber) override
    {
        line_ = disk_.readLineView(fileNumber);
        if (fileNumber == helpNumber_ && line_.size() > 5)
            line_ += "@" + std::to_string(opens);
        return line_;
    }
    bool eof(int fileNumber) override { return disk_.eof(fileNumber); }
    void close(int fileNumber) override { disk_.close(fileNumber); }

    int opens = 0;
    std::function<void(int)> onOpen;

private:
    quorle::DiskTextFiles disk_;
    int helpNumber_ = 0;
    std::string line_;
};

// The help window's controls by their names.
struct Controls {
    explicit Controls(const frmHelp& window)
        : Label1(control<QLabel>(window, "Label1")),
          Label2(control<QLabel>(window, "Label2")),
          Label4(control<QLabel>(window, "Label4")),
          Picture1(control<ChartBox>(window, "Picture1")),
          Picture2(control<ChartBox>(window, "Picture2")),
          Command1(control<QPushButton>(window, "Command1")),
          Command2(control<QPushButton>(window, "Command2")),
          Command3(control<QPushButton>(window, "Command3"))
    {
    }
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label4;
    ChartBox* Picture1; // consonant chart
    ChartBox* Picture2; // vowel chart
    QPushButton* Command1; // General
    QPushButton* Command2; // Tavrin
    QPushButton* Command3; // Examples
};

QString shown(const char* text)
{
    return QString::fromLatin1(text);
}

} // namespace

class TestFrmHelp : public QObject {
    Q_OBJECT

private slots:
    void opensOnGeneralTopic()
    {
        FixtureDataSet data;
        NumberedHelpFiles files;
        frmHelp window(files, quorle::DataSet(data.folder()));
        const Controls c(window);
        QCOMPARE(window.windowTitle(), QStringLiteral("Gujarati Spell-Checker"));
        QCOMPARE(window.size(), QSize(twips(7905), twips(6840)));
        QCOMPARE(files.opens, 2);
        QCOMPARE(window.caption(c.Label1), std::string("Help heading@1\r\n"));
        QCOMPARE(window.caption(c.Label2), std::string("General help.@2\r\n"));
        QCOMPARE(c.Label1->text(), shown("Help heading@1\n"));
        QVERIFY(!c.Label1->isHidden());
        QVERIFY(!c.Label2->isHidden());
        QVERIFY(c.Label4->isHidden());
        QVERIFY(c.Picture1->isHidden());
        QVERIFY(c.Picture2->isHidden());
        QCOMPARE(c.Label1->y(), twips(120));
        QCOMPARE(c.Label2->geometry(), QRect(twips(360), twips(1080), twips(7290), twips(4500)));
    }

    void tavrinThenGeneralSetsTheTopicTable()
    {
        FixtureDataSet data;
        NumberedHelpFiles files;
        frmHelp window(files, quorle::DataSet(data.folder()));
        const Controls c(window);
        // What the window already shows when each section is read.
        QStringList seen;
        files.onOpen = [&](int open) {
            seen << QStringLiteral("%1:%2%3%4 L1=%5 L2=%6 P=%7")
                        .arg(open)
                        .arg(c.Label4->isHidden() ? '-' : '4')
                        .arg(c.Picture1->isHidden() ? '-' : '1')
                        .arg(c.Picture2->isHidden() ? '-' : '2')
                        .arg(QString::fromStdString(window.caption(c.Label1)).trimmed())
                        .arg(QString::fromStdString(window.caption(c.Label2)).trimmed())
                        .arg(c.Picture1->y());
        };
        QTest::mouseClick(c.Command2, Qt::LeftButton);
        QCOMPARE(seen, (QStringList{
                           QStringLiteral("3:412 L1=Help heading@1 L2=General help.@2 P=%1").arg(twips(2880)),
                           QStringLiteral("4:412 L1=Help heading@3 L2=General help.@2 P=%1").arg(twips(2880)),
                           QStringLiteral("5:412 L1=Help heading@3 L2=Scheme help.@4 P=%1").arg(twips(2800)),
                       }));
        QCOMPARE(window.caption(c.Label4), std::string("Closing remark.@5\r\n"));
        QCOMPARE(c.Label2->geometry(), QRect(twips(360), twips(1080), twips(7290), twips(1600)));
        QCOMPARE(c.Label4->geometry(), QRect(twips(360), twips(5800), twips(6855), twips(800)));
        QCOMPARE(c.Picture1->geometry(), QRect(twips(360), twips(2800), twips(3495), twips(2655)));
        QCOMPARE(c.Picture2->geometry(), QRect(twips(4080), twips(2800), twips(3375), twips(1575)));

        seen.clear();
        QTest::mouseClick(c.Command1, Qt::LeftButton);
        QCOMPARE(seen.size(), 2);
        QVERIFY(seen[0].startsWith(QStringLiteral("6:--- ")));
        QCOMPARE(window.caption(c.Label2), std::string("General help.@7\r\n"));
        QCOMPARE(c.Label2->height(), twips(4500));
        QVERIFY(c.Label4->isHidden());
        QVERIFY(c.Picture1->isHidden());
        QVERIFY(c.Picture2->isHidden());
        // Hidden, Label4 and the charts keep where Tavrin put them.
        QCOMPARE(c.Label4->geometry(), QRect(twips(360), twips(5800), twips(6855), twips(800)));
        QCOMPARE(c.Picture1->y(), twips(2800));
        QCOMPARE(window.caption(c.Label4), std::string("Closing remark.@5\r\n"));
    }

    void examplesDoesNothing()
    {
        FixtureDataSet data;
        NumberedHelpFiles files;
        frmHelp window(files, quorle::DataSet(data.folder()));
        const Controls c(window);
        QTest::mouseClick(c.Command2, Qt::LeftButton);
        QTest::mouseClick(c.Command3, Qt::LeftButton);
        QCOMPARE(files.opens, 5);
        QVERIFY(!c.Picture1->isHidden());
        QCOMPARE(window.caption(c.Label2), std::string("Scheme help.@4\r\n"));
    }

    void chartsAreTablesOfRulesAndColumns()
    {
        FixtureDataSet data;
        quorle::DiskTextFiles files;
        frmHelp window(files, quorle::DataSet(data.folder()));
        const Controls c(window);
        QCOMPARE(c.Picture1->rows().size(), std::size_t(8));
        QCOMPARE(c.Picture1->chartHeight(), 193);
        QCOMPARE(c.Picture2->rows().size(), std::size_t(4));
        QCOMPARE(c.Picture2->chartHeight(), 97);
        QCOMPARE(c.Picture2->rows()[2].spellings, QStringLiteral("o O a^ a:"));

        QImage image(ChartBox::kWidth, c.Picture1->chartHeight(), QImage::Format_RGB32);
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            c.Picture1->paintChart(painter, QSizeF(image.size()));
        }
        const QColor cyan(0, 255, 255), white(Qt::white), yellow(255, 255, 0);
        for (int y : {0, 24, 96, 192}) {
            QCOMPARE(image.pixelColor(1, y), cyan);
            QCOMPARE(image.pixelColor(200, y), cyan);
        }
        for (int y : {1, 12, 23, 180}) {
            QCOMPARE(image.pixelColor(0, y), white);
            QCOMPARE(image.pixelColor(114, y), white);
            QCOMPARE(image.pixelColor(115, y), yellow);
            QCOMPARE(image.pixelColor(225, y), yellow);
        }
        // Something is written in both columns of the first row.
        auto inked = [&](int from, int to) {
            for (int x = from; x < to; ++x)
                for (int y = 1; y < 24; ++y)
                    if (image.pixelColor(x, y).value() < 100)
                        return true;
            return false;
        };
        QVERIFY(inked(0, 115));
        QVERIFY(inked(115, 226));

        // Scaled into its box the same both ways, the chart fills the box's
        // height, rules on its first and last pixel rows, and is centred
        // across it with the window's white at both sides.
        QTest::mouseClick(c.Command2, Qt::LeftButton);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage box = c.Picture1->grab().toImage();
        QCOMPARE(box.size(), QSize(twips(3495), twips(2655)));
        const int middle = box.width() / 2;
        QCOMPARE(box.pixelColor(middle, 0), cyan);
        QCOMPARE(box.pixelColor(middle, box.height() - 1), cyan);
        const double scale = double(box.height()) / c.Picture1->chartHeight();
        const int side = qRound((box.width() - ChartBox::kWidth * scale) / 2);
        QVERIFY(side > 2);
        QCOMPARE(box.pixelColor(box.width() - side - 2, 10), yellow);
        QCOMPARE(box.pixelColor(box.width() - 1, 10), white);
        QCOMPARE(box.pixelColor(side + 2, 10), white);
        QCOMPARE(box.pixelColor(side + 2, 0), cyan);
        QCOMPARE(box.pixelColor(0, 0), white);
    }
};

QTEST_MAIN(TestFrmHelp)
#include "test_frmHelp.moc"
