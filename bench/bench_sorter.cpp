// The page sorter. First, side by side on the 5,000 entries of a generated
// page file: the sort as the program runs it (ranks computed once per entry,
// then its exchange sort) against std::stable_sort of the same entries on
// ranks computed beforehand (the least an ordering by these ranks costs),
// and against a straightforward exchange sort that walks both texts through
// the letter order at every comparison (the same order as the program's). Then the
// sort of a 20,000-record page in the main window, repainting at every pass.
#include "core/letter_order.h"
#include "page_tools/sorter.h"
#include "platform/text_files.h"
#include "platform/toolkit.h"
#include "ui/frmSpell.h"

#include "offscreen_main.h"

#include <algorithm>
#include <numeric>

#include <benchmark/benchmark.h>

#include <QAction>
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
        namespace fs = std::filesystem;
        folder_ = (fs::temp_directory_path() / "quorle-bench-sorter").string();
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // The starter data set, so that the main window starts; then two of
        // its pages replaced by large generated ones.
        for (const fs::directory_entry& file : fs::directory_iterator(QUORLE_DATA_DIR))
            fs::copy_file(file.path(), fs::path(folder_) / file.path().filename());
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
    return listPageField(files, pages().folder() + "/pga.txt", 1);
}

// Every comparison walks both entries.
void straightforwardSort(std::vector<std::string>& entries)
{
    const std::size_t n = entries.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (compareInLetterOrder(entries[i], entries[j]) == 1)
                std::swap(entries[i], entries[j]);
        }
    }
}

const std::vector<std::string>& straightforwardResult()
{
    static const std::vector<std::string> result = [] {
        std::vector<std::string> entries = unsortedEntries();
        straightforwardSort(entries);
        return entries;
    }();
    return result;
}

void BM_Sort5000_AsTheProgramDoes(benchmark::State& state)
{
    const std::vector<std::string> entries = unsortedEntries();
    std::vector<std::string> sorted;
    for (auto _ : state) {
        PageSort sort(entries);
        sort.run();
        state.PauseTiming();
        sorted = sort.sortedEntries();
        state.ResumeTiming();
    }
    if (sorted != straightforwardResult())
        state.SkipWithError("the order differs from the straightforward exchange sort");
}

void BM_Sort5000_Straightforward(benchmark::State& state)
{
    const std::vector<std::string> entries = unsortedEntries();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::string> copy = entries;
        state.ResumeTiming();
        straightforwardSort(copy);
    }
}

// The entries in the order std::stable_sort gives on their ranks, which are
// computed before the timing starts. `same order` tells whether the program's
// sort gave this order too (entries that compare equal may differ).
void BM_Sort5000_StableSortOnRanks(benchmark::State& state)
{
    const std::vector<std::string> entries = unsortedEntries();
    std::vector<LetterRanks> ranks;
    ranks.reserve(entries.size());
    for (const std::string& entry : entries)
        ranks.push_back(letterRanks(entry));
    std::vector<int> order(entries.size());
    for (auto _ : state) {
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&ranks](int a, int b) { return compareRanks(ranks[a], ranks[b]) < 0; });
        benchmark::DoNotOptimize(order.data());
    }
    std::vector<std::string> sorted;
    sorted.reserve(entries.size());
    for (const int position : order)
        sorted.push_back(entries[static_cast<std::size_t>(position)]);
    state.counters["same order"] = sorted == straightforwardResult() ? 1 : 0;
}

// "k-1" in the main window: 20,000 entries in its list, a repaint (and any
// other pending event) at every pass.
void BM_Sort20000_InTheMainWindow(benchmark::State& state)
{
    HeadlessToolkit toolkit;
    toolkit.onYield = [] { QApplication::processEvents(); };
    const DataSet dataSet(pages().folder());
    DiskTextFiles files;
    ui::frmSpell window(dataSet, runStartup(files, toolkit, dataSet), &toolkit);
    window.show();
    QApplication::processEvents();
    auto* sort = window.findChild<QAction*>(QStringLiteral("mnuSort"));
    auto* List1 = window.findChild<QListWidget*>(QStringLiteral("List1"));
    auto* Text1_0 = window.findChild<QLineEdit*>(QStringLiteral("Text1_0"));
    sort->setEnabled(true); // the menu keeps it disabled; the benchmark runs it anyway
    for (auto _ : state) {
        toolkit.answers.push_back("k-1");
        sort->trigger();
    }
    if (List1->count() != 20000 || Text1_0->text() != QStringLiteral(" 19999"))
        state.SkipWithError("the sort did not run to its end");
}

BENCHMARK(BM_Sort5000_AsTheProgramDoes)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Sort5000_StableSortOnRanks)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_Sort5000_Straightforward)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Sort20000_InTheMainWindow)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv,
                               {{"BM_Sort5000_AsTheProgramDoes", "BM_Sort5000_StableSortOnRanks"},
                                {"BM_Sort5000_AsTheProgramDoes", "BM_Sort5000_Straightforward"}});
}
