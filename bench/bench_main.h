#pragma once
// main() of every benchmark binary: each measurement runs beside its
// baseline in the same run, and after the table a line per pair gives the
// ratio of their median real times. The machine may be busy with other
// work, so repetitions run interleaved in random order (unless the command
// line says otherwise): a burst of load then falls on both sides of a pair
// rather than on one.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quorle::bench {

// A measurement and its baseline, by function name (BM_...).
struct Pair {
    std::string subject;
    std::string baseline;
};

// The console table, plus the median real time of each benchmark (or its
// only run when it has no repetitions), in seconds.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, as the library's own table does.
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (median || single)
                seconds[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }
    std::map<std::string, double> seconds;
};

inline void printRatios(const std::map<std::string, double>& seconds, const std::vector<Pair>& pairs)
{
    if (!pairs.empty())
        std::printf("\nMedian real time of each measurement beside its baseline:\n");
    for (const Pair& pair : pairs) {
        const auto subject = seconds.find(pair.subject);
        const auto baseline = seconds.find(pair.baseline);
        if (subject == seconds.end() || baseline == seconds.end()) {
            std::printf("  %s / %s: not run\n", pair.subject.c_str(), pair.baseline.c_str());
            continue;
        }
        std::printf("  %-34s %12.3f ms   %-30s %12.3f ms   ratio %.2f\n", pair.subject.c_str(),
                    subject->second * 1e3, pair.baseline.c_str(), baseline->second * 1e3,
                    subject->second / baseline->second);
    }
}

inline int runBenchmarks(int argc, char** argv, const std::vector<Pair>& pairs)
{
    std::vector<char*> arguments(argv, argv + argc);
    bool interleavingChosen = false;
    for (int i = 1; i < argc; ++i)
        interleavingChosen |= std::string_view(argv[i]).starts_with("--benchmark_enable_random_interleaving");
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    if (!interleavingChosen)
        arguments.insert(arguments.begin() + 1, interleave);
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter.seconds, pairs);
    benchmark::Shutdown();
    return 0;
}

} // namespace quorle::bench
