// The windows by keyboard and screen reader: access keys, copying from the
// lists by key, the read-only status box, focus order, accessible names and
// the announced verdict; fixed window sizes, texts that fit their controls,
// and the help charts' shape and sharpness at several device pixel ratios.
#include "core/speller.h"
#include "platform/clipboard.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_text.h"
#include "platform/text_files.h"
#include "platform/toolkit.h"
#include "startup/startup.h"
#include "support/fixture_data_set.h"
#include "support/start_up.h"
#include "support/window_controls.h"
#include "ui/Countme.h"
#include "ui/PageViewerWindow.h"
#include "ui/frmHelp.h"
#include "ui/frmSearch.h"
#include "ui/frmSpell.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

using quorle::HeadlessToolkit;
using quorle::MemoryClipboard;
using quorle::toQColor;
using quorle::toQString;
using quorle::testing::FixtureDataSet;
using quorle::testing::startUp;
using quorle::testing::control;
using quorle::testing::topLevel;
using quorle::ui::ChartBox;
using quorle::ui::Countme;
using quorle::ui::frmHelp;
using quorle::ui::frmSearch;
using quorle::ui::frmSpell;
using Viewer = quorle::ui::PageViewerWindow;

namespace {

// The main window over the fixture data set, shown and active.
struct OpenWindow {
    explicit OpenWindow(bool systemClipboard = false)
        : dataSet(data.folder()),
          startup(startUp(toolkit, dataSet)),
          window(dataSet, startup, &toolkit, systemClipboard ? nullptr : &clipboard),
          Text1_0(control<QLineEdit>(window, "Text1_0")),
          Text2(control<QLineEdit>(window, "Text2"))
    {
        window.showAtStart(startup.introduction);
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
    }

    void check(const char* word)
    {
        Text1_0->setText(QString::fromLatin1(word));
        QTest::keyClick(Text1_0, Qt::Key_Return);
    }

    FixtureDataSet data;
    HeadlessToolkit toolkit;
    MemoryClipboard clipboard;
    quorle::DataSet dataSet;
    quorle::StartupResult startup;
    frmSpell window;
    QLineEdit* Text1_0;
    QLineEdit* Text2;
};

// The main window and every window its menu opens, over the same data set.
struct EveryWindow {
    explicit EveryWindow(OpenWindow& open)
        : main(open.window),
          help(files, open.dataSet),
          count(files, open.dataSet),
          viewer(files, open.dataSet, nullptr, &open.toolkit),
          speller(files, open.dataSet),
          search(speller, nullptr, &open.toolkit)
    {
    }
    std::vector<QWidget*> all() { return {&main, &help, &count, &viewer, &search}; }

    frmSpell& main;
    quorle::DiskTextFiles files;
    frmHelp help;
    Countme count;
    Viewer viewer;
    quorle::Speller speller;
    frmSearch search;
};

// Every object the accessibility tree of `window` reaches, with the name and
// description it gives.
struct Accessible {
    QString name;
    QString description;
};
void walk(QAccessibleInterface* node, QHash<QObject*, Accessible>& seen)
{
    if (!node || !node->isValid())
        return;
    if (QObject* object = node->object())
        seen.insert(object, {node->text(QAccessible::Name), node->text(QAccessible::Description)});
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), seen);
}

// The controls of a window: its named child widgets, not Qt's own parts
// (viewports, scroll bars), which carry no object name or a "qt_" one.
QList<QWidget*> namedControls(const QWidget& window)
{
    QList<QWidget*> controls;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        const QString name = child->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && !child->isWindow())
            controls << child;
    }
    return controls;
}

} // namespace

class TestKeyboardAccess : public QObject {
    Q_OBJECT

private slots:
    void accessKeysOpenHelpAndTest();
    void listKeysCopyAsAClickDoes_data();
    void listKeysCopyAsAClickDoes();
    void ctrlCCopiesThroughTheWindowsClipboard();
    void statusBoxShowsButTakesNoTyping();
    void backTabRunsTheFocusOrderBackwards();
    void everyControlHasANameAndDescription();
    void verdictIsAnnouncedWhenItChanges();
    void windowsKeepTheirSize();
    void cutTextsFitTheirControls();
    void chartsKeepTheirShapeAndStaySharp_data();
    void chartsKeepTheirShapeAndStaySharp();
};

void TestKeyboardAccess::accessKeysOpenHelpAndTest()
{
    OpenWindow open;
    QStringList bar;
    for (const QAction* action : open.window.menuBar()->actions())
        bar << action->text();
    QCOMPARE(bar, QStringList({"&Quit", "&Help", "&Test", "&Check text"}));

    QCOMPARE(QApplication::focusWidget(), open.Text1_0);
    QVERIFY(!topLevel<frmHelp>(true));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(topLevel<frmHelp>(true));
    QCOMPARE(open.Text1_0->text(), QStringLiteral(" "));

    open.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&open.window));
    auto* mnuTest = control<QMenu>(open.window, "mnuTest");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
    QTRY_VERIFY(mnuTest->isVisible());
    QCOMPARE(open.Text1_0->text(), QStringLiteral(" "));
    mnuTest->close();
}

void TestKeyboardAccess::listKeysCopyAsAClickDoes_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("copied");
    // After "kAl" the lists hold kAl kAl kAL and kal kal kaL; Down twice
    // selects the third row.
    for (const char* list : {"List1", "List2"}) {
        const QString third = QString::fromLatin1(list) == QLatin1String("List1") ? "kAL" : "kaL";
        const QByteArray name(list);
        QTest::newRow(name + " Return") << list << int(Qt::Key_Return) << 0 << third;
        QTest::newRow(name + " keypad Enter")
            << list << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << third;
        QTest::newRow(name + " Space") << list << int(Qt::Key_Space) << 0 << third;
        QTest::newRow(name + " Ctrl+C") << list << int(Qt::Key_C) << int(Qt::ControlModifier)
                                        << third;
        QTest::newRow(name + " Shift+Space does not copy")
            << list << int(Qt::Key_Space) << int(Qt::ShiftModifier) << QString("before");
    }
    QTest::newRow("List3 does not copy") << "List3" << int(Qt::Key_Return) << 0
                                         << QString("before");
}

void TestKeyboardAccess::listKeysCopyAsAClickDoes()
{
    QFETCH(QString, list);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, copied);
    OpenWindow open;
    open.check("kAl");
    open.clipboard.setText("before");
    auto* widget = control<QListWidget>(open.window, list.toLatin1().constData());
    widget->setFocus();
    // No entry selected yet: no key copies.
    widget->setCurrentRow(-1);
    QTest::keyClick(widget, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(open.clipboard.text, std::string("before"));
    widget->setCurrentRow(0);
    QTest::keyClick(widget, Qt::Key_Down);
    QTest::keyClick(widget, Qt::Key_Down);
    QCOMPARE(widget->currentRow(), 2);
    QTest::keyClick(widget, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(QString::fromStdString(open.clipboard.text), copied);
    QVERIFY(open.toolkit.messages.empty());
}

// Ctrl+C copies as a click does, trailing blanks dropped, and not the view's
// own copy of the raw text.
void TestKeyboardAccess::ctrlCCopiesThroughTheWindowsClipboard()
{
    OpenWindow open(true);
    open.check("kavi");
    auto* List2 = control<QListWidget>(open.window, "List2");
    List2->addItem(toQString(" k\xE0 l  "));
    List2->setFocus();
    List2->setCurrentRow(1);
    QTest::keyClick(List2, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), toQString(" k\xE0 l"));
}

void TestKeyboardAccess::statusBoxShowsButTakesNoTyping()
{
    OpenWindow open;
    open.check("kavi");
    const QString verdict = open.Text2->text();
    open.Text2->setFocus();
    QCOMPARE(QApplication::focusWidget(), open.Text2);
    QTest::keyClicks(open.Text2, "typed");
    QTest::keyClick(open.Text2, Qt::Key_Backspace);
    QTest::keyClick(open.Text2, Qt::Key_Delete);
    QTest::keyClick(open.Text2, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(open.Text2->text(), verdict);
    // Read-only, it still shows the verdict's colour.
    const QImage drawn = open.Text2->grab().toImage();
    QCOMPARE(drawn.pixelColor(4, drawn.height() / 2), toQColor(0x88FF88));
}

void TestKeyboardAccess::backTabRunsTheFocusOrderBackwards()
{
    OpenWindow open;
    const QStringList order{"List3", "List2", "Text2", "List1", "Text1_0"};
    control<QListWidget>(open.window, "List3")->setFocus();
    for (const QString& name : order.mid(1)) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
    }
}

void TestKeyboardAccess::everyControlHasANameAndDescription()
{
    OpenWindow open;
    EveryWindow windows(open);
    for (QWidget* window : windows.all()) {
        window->show();
        QHash<QObject*, Accessible> seen;
        walk(QAccessible::queryAccessibleInterface(window), seen);
        for (QWidget* control : namedControls(*window)) {
            const QString where = window->objectName() + "." + control->objectName();
            QVERIFY2(seen.contains(control), qPrintable(where + " is not in the tree"));
            QVERIFY2(!seen[control].name.isEmpty(), qPrintable(where + " has no name"));
            QVERIFY2(!seen[control].description.isEmpty(),
                     qPrintable(where + " has no description"));
        }
    }
    // The menu's items are read by their captions, without the access-key mark.
    QHash<QObject*, Accessible> seen;
    walk(QAccessible::queryAccessibleInterface(&open.window), seen);
    const auto* mnuHelp = control<QAction>(open.window, "mnuHelp");
    QVERIFY(seen.contains(const_cast<QAction*>(mnuHelp)));
    QCOMPARE(seen[const_cast<QAction*>(mnuHelp)].name, QStringLiteral("Help"));
}

// The status box's accessible name carries the verdict: a screen reader
// hears the change (QWidget::setAccessibleName sends NameChanged) without
// the focus leaving the word box. Read here through the accessibility tree.
void TestKeyboardAccess::verdictIsAnnouncedWhenItChanges()
{
    OpenWindow open;
    const auto statusName = [&] {
        QHash<QObject*, Accessible> seen;
        walk(QAccessible::queryAccessibleInterface(&open.window), seen);
        return seen.value(open.Text2).name;
    };
    QCOMPARE(statusName(), QStringLiteral("Status"));
    struct Step {
        const char* word;
        const char* name;
    };
    for (const Step& step : {Step{"kavi", "Status: Exact spelling"},
                             Step{"kuvi", "Status: Default spelling"},
                             Step{"kob", "Status: Fine as it is"}, Step{"", "Status"}}) {
        open.check(step.word);
        QCOMPARE(statusName(), QString::fromLatin1(step.name));
        QCOMPARE(QApplication::focusWidget(), open.Text1_0);
    }
}

void TestKeyboardAccess::windowsKeepTheirSize()
{
    OpenWindow open;
    EveryWindow windows(open);
    for (QWidget* window : windows.all()) {
        window->show();
        const QSize size = window->size();
        QCOMPARE(window->minimumSize(), size);
        QCOMPARE(window->maximumSize(), size);
        window->resize(size * 2);
        window->resize(size / 2);
        QCOMPARE(window->size(), size);
    }
    // The main window's height at start-up is the fixed one.
    QCOMPARE(open.window.frameGeometry().height(), quorle::twips(6500));
}

// The copying hint shown whole in its label, and the Count window's heading
// row clear of the list's scroll bar.
void TestKeyboardAccess::cutTextsFitTheirControls()
{
    OpenWindow open;
    const auto* Label3 = control<QLabel>(open.window, "Label3");
    QVERIFY(Label3->text().endsWith(QLatin1String("Clipboard----------------")));
    const int hint = QFontMetrics(Label3->font()).horizontalAdvance(Label3->text());
    QVERIFY2(hint <= Label3->contentsRect().width(),
             qPrintable(QStringLiteral("%1 > %2").arg(hint).arg(Label3->contentsRect().width())));
    QVERIFY(Label3->geometry().right() < open.window.centralWidget()->width());

    quorle::DiskTextFiles files;
    Countme count(files, open.dataSet);
    count.show();
    QVERIFY(QTest::qWaitForWindowExposed(&count));
    auto* List1 = control<QListWidget>(count, "List1");
    QTest::mouseClick(control<QPushButton>(count, "Command1"), Qt::LeftButton);
    QTRY_VERIFY(List1->verticalScrollBar()->isVisible());
    const QString heading = List1->item(0)->text();
    QVERIFY(heading.contains(QLatin1String("Pages")));
    // An item's text stands one focus-frame margin and a pixel in from
    // either side of the viewport.
    const int margin = List1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, List1) + 1;
    const int row = QFontMetrics(List1->font()).horizontalAdvance(heading.trimmed()) + 2 * margin;
    QVERIFY2(row <= List1->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(row).arg(List1->viewport()->width())));
}

void TestKeyboardAccess::chartsKeepTheirShapeAndStaySharp_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

// Each chart painted into its box at a device pixel ratio: the chart's
// proportions kept, centred, filling one direction; the rules solid cyan and
// the column edges clean, without blended pixels.
void TestKeyboardAccess::chartsKeepTheirShapeAndStaySharp()
{
    QFETCH(qreal, ratio);
    FixtureDataSet data;
    quorle::DiskTextFiles files;
    frmHelp help(files, quorle::DataSet(data.folder()));
    const QColor cyan(0, 255, 255), white(Qt::white), yellow(255, 255, 0);
    for (const char* name : {"Picture1", "Picture2"}) {
        const auto* chart = control<ChartBox>(help, name);
        const QSize box = chart->size();
        QImage image(box * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            chart->paintChart(painter, QSizeF(box));
        }
        // The chart's extent: the pixels that are not the black background.
        int left = image.width(), right = -1, top = image.height(), bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != Qt::black) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        // One scale both ways; the rules may stand out by their half width.
        const int width = right - left + 1, height = bottom - top + 1;
        const double scale = std::min(double(box.width()) / ChartBox::kWidth,
                                      double(box.height()) / chart->chartHeight()) * ratio;
        QVERIFY2(std::abs(width - ChartBox::kWidth * scale) <= 2 &&
                     std::abs(height - chart->chartHeight() * scale) <= 2,
                 qPrintable(QStringLiteral("%1: %2 x %3").arg(name).arg(width).arg(height)));
        QVERIFY(std::abs(left - (image.width() - 1 - right)) <= 1);
        QVERIFY(std::abs(top - (image.height() - 1 - bottom)) <= 1);

        for (int x = left; x <= right; ++x)
            QCOMPARE(image.pixelColor(x, top), cyan);
        for (int y = top; y <= bottom; ++y) {
            const QColor first = image.pixelColor(left + 1, y);
            const QColor last = image.pixelColor(right - 1, y);
            QVERIFY2(first == white || first == cyan, qPrintable(QString::number(y)));
            QVERIFY2(last == yellow || last == cyan, qPrintable(QString::number(y)));
        }
    }
}

QTEST_MAIN(TestKeyboardAccess)
#include "test_keyboard_access.moc"
