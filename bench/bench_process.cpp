// The program as a user runs it, on the starter data set:
// - `quorle check kavi`, one whole process (quorle, without Qt, executes
//   quorle-qt), beside an empty program linked against quorle-qt's
//   libraries (the cost of starting any such process);
// - `quorle check` with 10,000 words in one process, beside the empty
//   program given the same arguments;
// - Speller::check over the same 10,000 words in this process, beside a bare
//   scan that, for each word's key (computed beforehand), reads its page file
//   in one block and compares columns 1 to 20 of every line.
// Every process is started with posix_spawn, its output sent to /dev/null,
// and waited for. The words are spellings from the data set's pages, a third
// of them altered so that some are found and some are not.
#include "core/speller.h"
#include "platform/text_files.h"
#include "platform/toolkit.h"
#include "startup/data_set.h"
#include "startup/startup.h"

#include "bench_main.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

using namespace quorle;

constexpr int kWords = 10000;

const std::string kProgram = QUORLE_EXECUTABLE;
const std::string kEmptyProgram = QUORLE_EMPTY_EXECUTABLE;
const std::string kDataDir = QUORLE_DATA_DIR;

// Spellings of the starter data set's records: printable ASCII without
// blanks, so that they pass as command arguments unchanged.
std::vector<std::string> dataSetSpellings()
{
    std::vector<std::string> spellings;
    const DataSet dataSet(kDataDir);
    for (const char letter : kPageLetters) {
        std::ifstream page(dataSet.pagePath(letter), std::ios::binary);
        std::string line;
        std::getline(page, line); // the header
        while (std::getline(page, line)) {
            const std::string spelling(trimBlanks(field(line, kFieldStart[2], 20)));
            const bool plain = std::all_of(spelling.begin(), spelling.end(),
                                           [](char c) { return c > ' ' && c < 0x7f; });
            if (!spelling.empty() && plain && spelling.front() != '-')
                spellings.push_back(spelling);
        }
    }
    return spellings;
}

const std::vector<std::string>& words()
{
    static const std::vector<std::string> drawn = [] {
        const std::vector<std::string> spellings = dataSetSpellings();
        std::mt19937 random(5);
        std::vector<std::string> result;
        result.reserve(kWords);
        for (int i = 0; i < kWords; ++i) {
            std::string word = spellings[random() % spellings.size()];
            if (i % 3 == 2) // altered: a letter doubled inside the word
                word.insert(1 + random() % word.size(), 1, word[random() % word.size()]);
            result.push_back(word);
        }
        return result;
    }();
    return drawn;
}

// Starts `program` with `arguments`, output to /dev/null, and waits for it.
// Returns its exit status, or -1 when it could not run or did not exit.
int runProcess(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

const std::vector<std::string>& checkOneWordArguments()
{
    static const std::vector<std::string> arguments = {"--data-dir", kDataDir, "check", "kavi"};
    return arguments;
}

const std::vector<std::string>& checkAllWordsArguments()
{
    static const std::vector<std::string> arguments = [] {
        std::vector<std::string> result = {"--data-dir", kDataDir, "check"};
        result.insert(result.end(), words().begin(), words().end());
        return result;
    }();
    return arguments;
}

// Runs the process once per iteration; `expected` lists the statuses that
// mean it ran as it should.
void measureProcess(benchmark::State& state, const std::string& program,
                    const std::vector<std::string>& arguments, std::vector<int> expected)
{
    int status = 0;
    for (auto _ : state) {
        status = runProcess(program, arguments);
        if (std::find(expected.begin(), expected.end(), status) == expected.end()) {
            state.SkipWithError(("unexpected exit status " + std::to_string(status)).c_str());
            break;
        }
    }
}

// 0: found, 1: not found.
void BM_ProcessCheckOneWord(benchmark::State& state)
{
    measureProcess(state, kProgram, checkOneWordArguments(), {0});
}

void BM_ProcessEmptyOneWord(benchmark::State& state)
{
    measureProcess(state, kEmptyProgram, checkOneWordArguments(), {0});
}

void BM_ProcessCheck10000Words(benchmark::State& state)
{
    measureProcess(state, kProgram, checkAllWordsArguments(), {1});
}

void BM_ProcessEmpty10000Words(benchmark::State& state)
{
    measureProcess(state, kEmptyProgram, checkAllWordsArguments(), {0});
}

void BM_SpellerCheck10000Words(benchmark::State& state)
{
    DiskTextFiles files;
    HeadlessToolkit toolkit;
    runStartup(files, toolkit, DataSet(kDataDir));
    Speller speller(files, DataSet(kDataDir));
    long found = 0;
    long rows = 0;
    for (auto _ : state) {
        found = 0;
        rows = 0;
        for (const std::string& word : words()) {
            const CheckResult result = speller.check(word);
            found += result.verdict == Verdict::Exact;
            rows += static_cast<long>(result.rows.size());
        }
    }
    state.counters["found"] = static_cast<double>(found);
    state.counters["rows"] = static_cast<double>(rows);
}

// Lines of the file whose columns 1 to 20 hold `paddedKey` (20 characters);
// none when `canMatch` is false, the file read all the same.
long countKeyMatches(const std::string& path, const std::string& paddedKey, bool canMatch,
                     std::string& buffer)
{
    UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        return 0;
    buffer.resize(64 * 1024);
    std::size_t size = 0;
    for (;;) {
        if (size == buffer.size())
            buffer.resize(buffer.size() * 2);
        const ssize_t got = ::read(file.get(), buffer.data() + size, buffer.size() - size);
        if (got <= 0)
            break;
        size += static_cast<std::size_t>(got);
    }
    long matches = 0;
    const char* at = buffer.data();
    const char* const end = at + size;
    while (at < end) {
        const char* lineEnd = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
        if (!lineEnd)
            lineEnd = end;
        if (canMatch && lineEnd - at >= 20 && std::memcmp(at, paddedKey.data(), 20) == 0)
            ++matches;
        at = lineEnd + 1;
    }
    return matches;
}

void BM_BareScan10000Words(benchmark::State& state)
{
    struct Lookup {
        std::string path;
        std::string paddedKey;
        bool canMatch; // a key longer than the key field matches no record
    };
    std::vector<Lookup> lookups;
    long expectedRows = 0;
    {
        DiskTextFiles files;
        HeadlessToolkit toolkit;
        const DataSet dataSet(kDataDir);
        runStartup(files, toolkit, dataSet);
        Speller speller(files, dataSet);
        for (const std::string& word : words()) {
            const CheckResult result = speller.check(word);
            expectedRows += static_cast<long>(result.rows.size());
            if (const auto name = pageFileNameFor(result.key)) {
                std::string padded = result.key;
                padded.resize(20, ' ');
                lookups.push_back({dataSet.path(*name), padded, result.key.size() <= 20});
            }
        }
    }
    std::string buffer;
    long rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (const Lookup& lookup : lookups)
            rows += countKeyMatches(lookup.path, lookup.paddedKey, lookup.canMatch, buffer);
    }
    state.counters["rows"] = static_cast<double>(rows);
    if (rows != expectedRows)
        state.SkipWithError("the bare scan matched other records than the speller");
}

BENCHMARK(BM_ProcessCheckOneWord)->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(10)->ReportAggregatesOnly(true)->UseRealTime();
BENCHMARK(BM_ProcessEmptyOneWord)->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(10)->ReportAggregatesOnly(true)->UseRealTime();
BENCHMARK(BM_ProcessCheck10000Words)->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(10)->ReportAggregatesOnly(true)->UseRealTime();
BENCHMARK(BM_ProcessEmpty10000Words)->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(10)->ReportAggregatesOnly(true)->UseRealTime();
BENCHMARK(BM_SpellerCheck10000Words)->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareScan10000Words)->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return quorle::bench::runBenchmarks(argc, argv,
                                        {{"BM_ProcessCheckOneWord", "BM_ProcessEmptyOneWord"},
                                         {"BM_ProcessCheck10000Words", "BM_ProcessEmpty10000Words"},
                                         {"BM_SpellerCheck10000Words", "BM_BareScan10000Words"}});
}
