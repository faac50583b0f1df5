// Show in the viewer window, a page file of 20,000 records, measured until
// the listing has been laid out and painted; beside it a bare QPlainTextEdit
// of the same size and font given the same text and painted the same way.
// Both flush pending events (layout and update requests) and then render the
// text box's viewport; a paint counter on each viewport checks that every
// iteration painted.
#include "platform/text_files.h"
#include "platform/toolkit.h"
#include "startup/data_set.h"
#include "ui/PageViewerWindow.h"

#include "offscreen_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

namespace {

using namespace quorle;

constexpr int kViewerRecords = 20000;

std::string pad(std::string text, std::size_t width)
{
    text.resize(width, ' ');
    return text;
}

struct GeneratedPage {
    GeneratedPage()
    {
        folder = (std::filesystem::temp_directory_path() / "quorle-bench-viewer").string();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream out(DataSet(folder).pagePath('k'), std::ios::binary | std::ios::trunc);
        out << "generated page\r\n";
        std::mt19937 random(11);
        static const std::string letters = "aAiIuekgcjtdnpbmyrlvsh";
        for (int i = 0; i < kViewerRecords; ++i) {
            std::string word = "k";
            const int length = 2 + static_cast<int>(random() % 10);
            for (int c = 0; c < length; ++c)
                word += letters[random() % letters.size()];
            out << pad(word, 20) << pad(word, 20) << pad(word.substr(0, 8), 20) << "m-----\r\n";
        }
    }
    ~GeneratedPage() { std::filesystem::remove_all(folder); }
    std::string folder;
};

const GeneratedPage& page()
{
    static const GeneratedPage generated;
    return generated;
}

class PaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    long paints = 0;
};

// Lays out and paints what the text box shows now.
void layOutAndPaint(QPlainTextEdit& box)
{
    QApplication::processEvents();
    const QPixmap painted = box.viewport()->grab();
    benchmark::DoNotOptimize(painted.cacheKey());
}

struct ViewerWindow {
    ViewerWindow() : window(files, DataSet(page().folder), nullptr, &toolkit)
    {
        window.show();
        window.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("k"));
        show = window.findChild<QPushButton*>(QStringLiteral("Command1"));
        Text2 = window.findChild<QPlainTextEdit*>(QStringLiteral("Text2"));
        QApplication::processEvents();
    }
    DiskTextFiles files;
    HeadlessToolkit toolkit;
    ui::PageViewerWindow window;
    QPushButton* show = nullptr;
    QPlainTextEdit* Text2 = nullptr;
};

void BM_ShowIntoViewer(benchmark::State& state)
{
    ViewerWindow viewer;
    PaintCounter counter;
    viewer.Text2->viewport()->installEventFilter(&counter);
    for (auto _ : state) {
        viewer.show->click();
        layOutAndPaint(*viewer.Text2);
    }
    if (viewer.Text2->blockCount() != kViewerRecords + 1)
        state.SkipWithError("the listing has the wrong number of lines");
    else if (counter.paints < state.iterations())
        state.SkipWithError("the listing was not painted at every iteration");
    state.counters["paints/iter"] =
        static_cast<double>(counter.paints) / static_cast<double>(state.iterations());
}

void BM_BarePlainTextEdit(benchmark::State& state)
{
    // The text, font and sizes the viewer shows, taken from one Show.
    QString text;
    QFont font;
    QSize windowSize, boxSize;
    QPoint boxPosition;
    {
        ViewerWindow viewer;
        viewer.show->click();
        text = viewer.Text2->toPlainText();
        font = viewer.Text2->font();
        windowSize = viewer.window.size();
        boxSize = viewer.Text2->size();
        boxPosition = viewer.Text2->pos();
    }
    QWidget window;
    window.setFixedSize(windowSize);
    auto* box = new QPlainTextEdit(&window);
    box->setGeometry(QRect(boxPosition, boxSize));
    box->setFont(font);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    window.show();
    QApplication::processEvents();
    PaintCounter counter;
    box->viewport()->installEventFilter(&counter);
    for (auto _ : state) {
        box->setPlainText(text);
        layOutAndPaint(*box);
    }
    if (box->blockCount() != kViewerRecords + 1)
        state.SkipWithError("the text has the wrong number of lines");
    else if (counter.paints < state.iterations())
        state.SkipWithError("the text was not painted at every iteration");
    state.counters["paints/iter"] =
        static_cast<double>(counter.paints) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_ShowIntoViewer)->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_BarePlainTextEdit)->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv, {{"BM_ShowIntoViewer", "BM_BarePlainTextEdit"}});
}
