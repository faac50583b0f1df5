// Loading a personal word list of 100,000 words (goal: under 100 ms, with the
// words added to the text checker's lexicon), beside a bare read of the same
// file into a vector of lines with std::getline.
#include "core/lexicon.h"
#include "core/personal_word_list.h"

#include "bench_main.h"

#include <filesystem>
#include <fstream>
#include <random>

namespace {

using namespace quorle;

// Writes 100,000 distinct words to a temporary file on first use and times three readings of it:
// building a PersonalWordList, building one and adding each of its words to a fresh Lexicon, and
// reading the lines with std::getline into a vector. main pairs both loads with the getline read.
// Each benchmark has nine repetitions reported as aggregates only, so each ratio compares medians.
constexpr int kWords = 100000;

struct GeneratedList {
    GeneratedList()
    {
        folder = (std::filesystem::temp_directory_path() / "quorle-bench-personal").string();
        std::filesystem::create_directories(folder);
        path = folder + "/personal-words";
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        std::mt19937 random(11);
        const std::string letters = "aAiIuUekgcjtTdDnNpbmyrlvsSh^";
        for (int i = 0; i < kWords; ++i) {
            std::string word;
            // Letters run 4 to 12, then an index of 1 to 5 digits is appended, so a line is 5 to
            // 17 characters before its line feed.
            const int length = 4 + static_cast<int>(random() % 9);
            for (int c = 0; c < length; ++c)
                word += letters[random() % letters.size()];
            out << word << i << '\n'; // distinct words
        }
        // A path inside the temporary folder that nothing creates, passed to PersonalWordList as
        // its data folder.
        dataFolder = folder + "/no-data-set-here";
    }
    ~GeneratedList() { std::filesystem::remove_all(folder); }
    std::string folder, path, dataFolder;
};

const GeneratedList& list()
{
    static const GeneratedList generated;
    return generated;
}

void BM_LoadPersonalList(benchmark::State& state)
{
    for (auto _ : state) {
        PersonalWordList words(list().path, list().dataFolder);
        benchmark::DoNotOptimize(words.words().size());
    }
}

void BM_LoadPersonalListIntoLexicon(benchmark::State& state)
{
    for (auto _ : state) {
        // A fresh Lexicon each iteration, so every add is timed on a lexicon that starts empty.
        Lexicon lexicon;
        PersonalWordList words(list().path, list().dataFolder);
        for (const std::string& word : words.words())
            lexicon.add(word);
        benchmark::DoNotOptimize(lexicon.size());
    }
}

void BM_GetlineIntoVector(benchmark::State& state)
{
    for (auto _ : state) {
        std::ifstream in(list().path, std::ios::binary);
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(in, line))
            lines.push_back(line);
        benchmark::DoNotOptimize(lines.size());
    }
}

BENCHMARK(BM_LoadPersonalList)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_LoadPersonalListIntoLexicon)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_GetlineIntoVector)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return quorle::bench::runBenchmarks(argc, argv,
                                        {{"BM_LoadPersonalList", "BM_GetlineIntoVector"},
                                         {"BM_LoadPersonalListIntoLexicon", "BM_GetlineIntoVector"}});
}
