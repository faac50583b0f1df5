// The page sorter. First, side by side on the 5,000 entries of a generated
// page file: the sort as the program runs it (ranks computed once per entry)
// against a straightforward exchange sort that walks both texts through
// getIndex at every comparison; both give the same order. Then the sort of a
// 20,000-record page in the main window, repainting at every pass.
#include "engine/letter_order.h"
#include "engine/sorter.h"
#include "platform/text_files.h"
#include "platform/toolkit.h"
#include "ui/frmSpell.h"

#include "offscreen_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

namespace {

using namespace quorle;

std::string pad(std::string text, std::size_t width)
{
    text.resize(width, ' ');
    return text;
}

// Roman spellings of one, two and three characters per letter, as the page
// files hold them; keys begin with "k" or "K" as in the page file of "k".
std::string randomKey(std::mt19937& random)
{
    static const std::vector<std::string> units = {
        "a", "A", "i", "I", "u", "e", "E", "o", "O", "a^", "u^", "e^", "k", "kh", "g", "ch", "chh",
        "j", "t", "T", "Th", "d", "D", "n", "N", "p", "b", "bh", "m", "y", "r", "l", "v", "sh", "s", "h"};
    std::string key = random() % 8 == 0 ? "kh" : "k";
    const int length = 2 + static_cast<int>(random() % 9);
    for (int c = 0; c < length && key.size() < 20; ++c)
        key += units[random() % units.size()];
    return key.substr(0, 20);
}

class GeneratedPages {
public:
    GeneratedPages()
    {
        folder_ = (std::filesystem::temp_directory_path() / "quorle-bench-sorter").string();
        std::filesystem::create_directories(folder_);
        write("pga.txt", 5000, 11);
        write("pgk.txt", 20000, 12);
    }
    ~GeneratedPages() { std::filesystem::remove_all(folder_); }
    const std::string& folder() const { return folder_; }

private:
    void write(const std::string& name, int records, unsigned seed)
    {
        std::ofstream out(folder_ + "/" + name, std::ios::binary | std::ios::trunc);
        out << "generated page\r\n";
        std::mt19937 random(seed);
        for (int i = 0; i < records; ++i) {
            const std::string key = randomKey(random);
            out << pad(key, 20) << pad(key, 20) << pad("kml", 20) << "n-----\r\n";
        }
    }
    std::string folder_;
};

const GeneratedPages& pages()
{
    static const GeneratedPages generated;
    return generated;
}

// The 5,000 key-field entries of the generated page file, in file order.
std::vector<std::string> unsortedEntries()
{
    DiskTextFiles files;
    HeadlessToolkit toolkit;
    WorkingState state;
    MemoryListBox list;
    MemoryTextBox box;
    PageSorter sorter(state, files, toolkit, pages().folder(), list, box);
    sorter.listPage(pages().folder() + "/pga.txt", 1);
    return list.items();
}

void fill(MemoryListBox& list, const std::vector<std::string>& entries)
{
    list.clear();
    for (const std::string& entry : entries)
        list.addItem(entry);
}

// Every comparison reads both entries from the list and walks them.
void straightforwardSort(WorkingState& state, ListBox& list, TextBox& box, Toolkit& toolkit)
{
    const int n = list.count();
    for (int i = 0; i < n; ++i) {
        toolkit.yield();
        for (int j = i + 1; j < n; ++j) {
            if (compare(state, list, i, j) == 1) {
                const std::string kept = list.item(i);
                list.setItem(i, list.item(j));
                list.setItem(j, kept);
            }
        }
        box.setText(" " + std::to_string(i));
    }
}

const std::vector<std::string>& straightforwardResult()
{
    static const std::vector<std::string> result = [] {
        WorkingState state;
        HeadlessToolkit toolkit;
        MemoryListBox list;
        MemoryTextBox box;
        fill(list, unsortedEntries());
        straightforwardSort(state, list, box, toolkit);
        return list.items();
    }();
    return result;
}

void BM_Sort5000_AsTheProgramDoes(benchmark::State& state)
{
    const std::vector<std::string> entries = unsortedEntries();
    DiskTextFiles files;
    HeadlessToolkit toolkit;
    WorkingState working;
    MemoryListBox list;
    MemoryTextBox box;
    PageSorter sorter(working, files, toolkit, pages().folder(), list, box);
    for (auto _ : state) {
        state.PauseTiming();
        fill(list, entries);
        state.ResumeTiming();
        sorter.mysort();
    }
    if (list.items() != straightforwardResult())
        state.SkipWithError("the order differs from the straightforward exchange sort");
}

void BM_Sort5000_Straightforward(benchmark::State& state)
{
    const std::vector<std::string> entries = unsortedEntries();
    HeadlessToolkit toolkit;
    WorkingState working;
    MemoryListBox list;
    MemoryTextBox box;
    for (auto _ : state) {
        state.PauseTiming();
        fill(list, entries);
        state.ResumeTiming();
        straightforwardSort(working, list, box, toolkit);
    }
}

// "k-1" in the main window: 20,000 entries in its list, a repaint (and any
// other pending event) at every pass.
void BM_Sort20000_InTheMainWindow(benchmark::State& state)
{
    HeadlessToolkit toolkit;
    toolkit.onYield = [] { QApplication::processEvents(); };
    ui::frmSpell window(pages().folder(), &toolkit);
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        toolkit.answers.push_back("k-1");
        window.mnuSort_Click();
    }
    if (window.List1->count() != 20000 || window.Text1_0->text() != QStringLiteral(" 19999"))
        state.SkipWithError("the sort did not run to its end");
}

BENCHMARK(BM_Sort5000_AsTheProgramDoes)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_Sort5000_Straightforward)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Sort20000_InTheMainWindow)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv);
}
