// The suggestion index on the full dictionary: building it (once per shared
// dictionary, at the first suggestion) beside loading the dictionary itself;
// suggestions for 1,000 misspelled words beside checking the same words.
// Prints the index's size. Run with the full dictionary's folder as the
// argument (default: the build's).
#include "core/dictionary_index.h"
#include "core/lexicon.h"
#include "core/suggestion_index.h"
#include "platform/text_files.h"
#include "startup/data_set.h"

#include "bench_main.h"

#include <cstdio>
#include <random>
#include <vector>

namespace {

using namespace quorle;

std::string& dictionaryFolder()
{
    static std::string folder = QUORLE_FULL_DICTIONARY_DIR;
    return folder;
}

const std::vector<std::string>& spellings()
{
    static const std::vector<std::string> all = [] {
        DiskTextFiles files;
        const WordTable words = readPageWords(files, DataSet(dictionaryFolder()));
        std::vector<std::string> found;
        found.reserve(words.size());
        for (std::uint32_t i = 0; i < words.size(); ++i)
            found.emplace_back(words[i].spelling);
        return found;
    }();
    return all;
}

const Lexicon& builtLexicon()
{
    static const Lexicon& lexicon = [] () -> const Lexicon& {
        static DiskTextFiles files;
        static const auto shared = Lexicon::loadShared(files, DataSet(dictionaryFolder()));
        shared->suggest("x"); // the index is built
        return *shared;
    }();
    return lexicon;
}

// Listed words with one letter left out, which no list holds.
const std::vector<std::string>& misspellings()
{
    static const std::vector<std::string> words = [] {
        std::vector<std::string> made;
        std::mt19937 random(17);
        const Lexicon& lexicon = builtLexicon();
        while (made.size() < 1000) {
            const std::string& word = spellings()[random() % spellings().size()];
            if (word.size() < 4)
                continue;
            std::string slip = word;
            slip.erase(random() % slip.size(), 1);
            if (!lexicon.contains(slip))
                made.push_back(slip);
        }
        return made;
    }();
    return words;
}

void BM_BuildSuggestionIndex(benchmark::State& state)
{
    std::size_t bytes = 0;
    for (auto _ : state) {
        SuggestionIndex index;
        for (const std::string& spelling : spellings())
            index.add(spelling);
        index.finish();
        bytes = index.memoryBytes();
    }
    state.counters["words"] = static_cast<double>(spellings().size());
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_LoadDictionary(benchmark::State& state)
{
    for (auto _ : state) {
        DiskTextFiles files;
        benchmark::DoNotOptimize(Lexicon::load(files, DataSet(dictionaryFolder())).size());
    }
}

void BM_Suggest1000(benchmark::State& state)
{
    const Lexicon& lexicon = builtLexicon();
    for (auto _ : state)
        for (const std::string& word : misspellings())
            benchmark::DoNotOptimize(lexicon.suggest(word, 10).size());
}

void BM_Check1000(benchmark::State& state)
{
    const Lexicon& lexicon = builtLexicon();
    for (auto _ : state)
        for (const std::string& word : misspellings())
            benchmark::DoNotOptimize(lexicon.check(word).correct);
}

BENCHMARK(BM_BuildSuggestionIndex)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LoadDictionary)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Suggest1000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Check1000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> arguments(argv, argv + argc);
    if (arguments.size() > 1 && arguments[1][0] != '-') {
        dictionaryFolder() = arguments[1];
        arguments.erase(arguments.begin() + 1);
    }
    if (spellings().empty()) {
        std::fprintf(stderr, "no page files in %s: build the full dictionary or name its folder\n",
                     dictionaryFolder().c_str());
        return 2;
    }
    return quorle::bench::runBenchmarks(static_cast<int>(arguments.size()), arguments.data(),
                                        {{"BM_BuildSuggestionIndex", "BM_LoadDictionary"},
                                         {"BM_Suggest1000", "BM_Check1000"}});
}
