// The whole check of one word against a page file of 20,000 records, beside a
// bare scan of the same file that only compares columns 1 to 20 with the key.
// Both open the file for each check and read it with read() in 64 KiB blocks
// into a buffer kept between checks, so the ratio shows what the check adds.
#include "core/speller.h"
#include "platform/text_files.h"
#include "startup/startup.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <unistd.h>
#include <vector>

namespace {

using namespace quorle;

constexpr int kRecords = 20000;

std::string pad(std::string text, std::size_t width)
{
    text.resize(width, ' ');
    return text;
}

struct GeneratedPage {
    GeneratedPage()
    {
        folder = (std::filesystem::temp_directory_path() / "quorle-bench-check").string();
        std::filesystem::create_directories(folder);
        std::ofstream out(folder + "/pgk.txt", std::ios::binary | std::ios::trunc);
        out << "generated page\r\n";
        std::mt19937 random(7);
        const std::string letters = "aAiIuekgcjtdnpbmyrlvsh^";
        for (int i = 0; i < kRecords; ++i) {
            std::string key = "k";
            const int length = 2 + static_cast<int>(random() % 10);
            for (int c = 0; c < length; ++c)
                key += letters[random() % letters.size()];
            if (i == kRecords / 2)
                key = "kamal";
            out << pad(key, 20) << pad(key, 20) << pad("kml", 20) << "n-----\r\n";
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

void BM_WholeCheck(benchmark::State& state)
{
    DiskTextFiles files;
    Speller speller(files, DataSet(page().folder));
    for (auto _ : state) {
        const CheckResult result = speller.check("  kamal ");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_WholeCheck)->Unit(benchmark::kMicrosecond);

void BM_BareScan(benchmark::State& state)
{
    const std::string key = pad("kamal", 20);
    const std::string path = page().folder + "/pgk.txt";
    constexpr std::size_t kBlockSize = 1 << 16;
    std::vector<char> buffer(kBlockSize);
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        int matches = 0;
        std::size_t kept = 0; // a line begun in the previous block
        for (;;) {
            const ssize_t got = ::read(fd, buffer.data() + kept, kBlockSize - kept);
            if (got <= 0)
                break;
            const char* line = buffer.data();
            const char* end = buffer.data() + kept + got;
            while (const char* lineFeed = static_cast<const char*>(std::memchr(line, '\n', end - line))) {
                if (lineFeed - line >= 20 && std::memcmp(line, key.data(), 20) == 0)
                    ++matches;
                line = lineFeed + 1;
            }
            kept = static_cast<std::size_t>(end - line);
            std::memmove(buffer.data(), line, kept);
        }
        ::close(fd);
        benchmark::DoNotOptimize(matches);
    }
}
BENCHMARK(BM_BareScan)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
