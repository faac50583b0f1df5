// The line count report over a data set of 170,000 records in 23 page files,
// beside `wc -l` over the same files (run through std::system, so the
// process start is part of it); and Show of a page file of 20,000 records
// into the viewer, beside a bare setPlainText of the same text into a text
// box of the same kind and font.
#include "engine/page_tools.h"
#include "platform/controls.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_services.h"
#include "platform/text_files.h"
#include "startup/data_set.h"
#include "ui/Display.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "offscreen_main.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

using namespace quorle;

constexpr int kDataSetRecords = 170000;
constexpr int kViewerRecords = 20000;

std::string pad(std::string text, std::size_t width)
{
    text.resize(width, ' ');
    return text;
}

std::string randomRecord(std::mt19937& random, char first)
{
    static const std::string letters = "aAiIuekgcjtdnpbmyrlvsh";
    std::string word(1, first);
    const int length = 2 + static_cast<int>(random() % 10);
    for (int c = 0; c < length; ++c)
        word += letters[random() % letters.size()];
    return pad(word, 20) + pad(word, 20) + pad(word.substr(0, 8), 20) + "m-----";
}

struct GeneratedDataSet {
    GeneratedDataSet()
    {
        namespace fs = std::filesystem;
        folder = (fs::temp_directory_path() / "quorle-bench-page-tools").string();
        fs::remove_all(folder);
        fs::create_directories(folder + "/viewer");
        std::mt19937 random(11);
        const int pages = static_cast<int>(kPageLetters.size());
        for (int p = 0; p < pages; ++p) {
            const char letter = kPageLetters[static_cast<std::size_t>(p)];
            const std::string path = pathInFolder(folder, pageFileName(std::string_view(&letter, 1)));
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << "generated page\r\n";
            const int records = kDataSetRecords / pages + (p < kDataSetRecords % pages ? 1 : 0);
            for (int i = 0; i < records; ++i)
                out << randomRecord(random, letter) << "\r\n";
            wcCommand += " '" + path + "'";
        }
        wcCommand = "wc -l" + wcCommand + " > /dev/null";

        std::ofstream viewer(folder + "/viewer/pgk.txt", std::ios::binary | std::ios::trunc);
        viewer << "generated page\r\n";
        for (int i = 0; i < kViewerRecords; ++i)
            viewer << randomRecord(random, 'k') << "\r\n";
    }
    ~GeneratedDataSet() { std::filesystem::remove_all(folder); }

    std::string folder;
    std::string wcCommand;
};

const GeneratedDataSet& dataSet()
{
    static const GeneratedDataSet generated;
    return generated;
}

void BM_CountReport(benchmark::State& state)
{
    DiskTextFiles files;
    for (auto _ : state) {
        MemoryListBox List1;
        benchmark::DoNotOptimize(countReport(files, dataSet().folder, List1));
    }
}
BENCHMARK(BM_CountReport)->Unit(benchmark::kMillisecond);

void BM_WcLines(benchmark::State& state)
{
    const std::string& command = dataSet().wcCommand;
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("wc -l failed");
    }
}
BENCHMARK(BM_WcLines)->Unit(benchmark::kMillisecond);

void BM_ShowIntoViewer(benchmark::State& state)
{
    DiskTextFiles files;
    HeadlessToolkit toolkit;
    ui::Display window(files, dataSet().folder + "/viewer", nullptr, &toolkit);
    window.show();
    window.Text1->setText(QStringLiteral("k"));
    for (auto _ : state)
        window.Command1_Click();
    if (window.Text2->blockCount() != kViewerRecords + 1)
        state.SkipWithError("the listing has the wrong number of lines");
}
BENCHMARK(BM_ShowIntoViewer)->Unit(benchmark::kMillisecond);

void BM_BareSetPlainText(benchmark::State& state)
{
    // The same text the viewer shows, converted once.
    DiskTextFiles files;
    HeadlessToolkit toolkit;
    MemoryTextBox Text1("k");
    MemoryTextBox Text2;
    PageViewer viewer(files, dataSet().folder + "/viewer", toolkit, Text1, Text2);
    viewer.show();
    QString text = QString::fromLatin1(Text2.text());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

    QWidget window;
    window.setFixedSize(twips(5985), twips(2820));
    auto* box = new QPlainTextEdit(&window);
    box->setGeometry(twips(2400), twips(120), twips(2892), twips(2052));
    box->setFont(fontByFace("Gopika", 13.5, true));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    window.show();
    for (auto _ : state)
        box->setPlainText(text);
}
BENCHMARK(BM_BareSetPlainText)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv);
}
