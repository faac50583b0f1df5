// The line count report over a data set of 170,000 records in 23 page files,
// beside an in-process count of the same files that reads each one in 64 KiB
// blocks and counts line feeds with memchr: the least any line count of
// these files has to do.
#include "page_tools/page_tools.h"
#include "platform/text_files.h"
#include "startup/data_set.h"

#include "bench_main.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

namespace {

using namespace quorle;

// Generates a data set in a temporary folder on first use, then times countReport over it against
// a loop that opens each page file, reads it in 64 KiB blocks and counts line feeds with memchr.
// Both benchmarks check, after timing, that their total equals the records plus one header line
// per page. main pairs them, so the ratio of their medians is printed after the table.
constexpr int kDataSetRecords = 170000;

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
    // Four fields of 20, 20, 20 and 6 characters. The word is 3 to 12 characters, its first being
    // the page letter, so the third field holds at most 8 of them.
    return pad(word, 20) + pad(word, 20) + pad(word.substr(0, 8), 20) + "m-----";
}

struct GeneratedDataSet {
    GeneratedDataSet()
    {
        namespace fs = std::filesystem;
        folder = (fs::temp_directory_path() / "quorle-bench-page-tools").string();
        // Removing the folder first means no page file from a previous run survives into this one.
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::mt19937 random(11);
        const int pages = static_cast<int>(kPageLetters.size());
        for (int p = 0; p < pages; ++p) {
            const char letter = kPageLetters[static_cast<std::size_t>(p)];
            const std::string path = DataSet(folder).pagePath(letter);
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << "generated page\r\n";
            // Spreads the remainder over the first pages: with 23 pages, 170,000 / 23 is 7,391
            // remainder 7, so pages 0 to 6 get 7,392 records and the rest 7,391.
            const int records = kDataSetRecords / pages + (p < kDataSetRecords % pages ? 1 : 0);
            for (int i = 0; i < records; ++i)
                out << randomRecord(random, letter) << "\r\n";
            paths.push_back(path);
        }
    }
    ~GeneratedDataSet() { std::filesystem::remove_all(folder); }

    std::string folder;
    std::vector<std::string> paths;
};

const GeneratedDataSet& dataSet()
{
    // Built once, on the first call from whichever benchmark runs first, and removed when the
    // program exits.
    static const GeneratedDataSet generated;
    return generated;
}

// Line feeds in the file, or -1 when it cannot be read.
std::int64_t countLineFeeds(const std::string& path)
{
    UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        return -1;
    // Static, so one 64 KiB block serves every file and every iteration without allocation.
    static std::array<char, 64 * 1024> block;
    std::int64_t count = 0;
    for (;;) {
        const ssize_t got = ::read(file.get(), block.data(), block.size());
        if (got < 0)
            return -1;
        if (got == 0)
            return count;
        const char* at = block.data();
        const char* const end = at + got;
        while (const void* found = std::memchr(at, '\n', static_cast<std::size_t>(end - at))) {
            ++count;
            at = static_cast<const char*>(found) + 1;
        }
    }
}

std::int64_t countAllLineFeeds()
{
    std::int64_t total = 0;
    for (const std::string& path : dataSet().paths) {
        const std::int64_t count = countLineFeeds(path);
        // One unreadable file makes the whole count -1, which then fails the total check.
        if (count < 0)
            return -1;
        total += count;
    }
    return total;
}

void BM_CountReport(benchmark::State& state)
{
    DiskTextFiles files;
    std::int64_t total = 0;
    for (auto _ : state) {
        // A fresh vector each iteration, so storing every row is part of the measured time.
        std::vector<std::string> rows;
        total = countReport(files, DataSet(dataSet().folder),
                            [&rows](const std::string& row) { rows.push_back(row); });
        benchmark::DoNotOptimize(total);
    }
    // Checked once, after timing, on the last iteration's total.
    if (total != kDataSetRecords + static_cast<std::int64_t>(kPageLetters.size()))
        state.SkipWithError("the report's total is not the number of lines");
    state.counters["lines"] = static_cast<double>(total);
}

void BM_MemchrLineCount(benchmark::State& state)
{
    std::int64_t total = 0;
    for (auto _ : state) {
        total = countAllLineFeeds();
        benchmark::DoNotOptimize(total);
    }
    if (total != kDataSetRecords + static_cast<std::int64_t>(kPageLetters.size()))
        state.SkipWithError("the line feeds are not the number of lines");
    state.counters["lines"] = static_cast<double>(total);
}

BENCHMARK(BM_CountReport)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_MemchrLineCount)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return quorle::bench::runBenchmarks(argc, argv, {{"BM_CountReport", "BM_MemchrLineCount"}});
}
