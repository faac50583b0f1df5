// Measures the text checker on real Gujarati text: how many words of the text
// it accepts, how many one-letter i/u vowel-sign swaps of accepted words it
// flags, how often the original word is the first suggestion, and how long
// loading and suggesting take (beside reading the same page files bare).
//
//   measure_text_check DATA_FOLDER TEXT_FILE [--rejects N] [--extra WORD_LIST]
//
// --extra adds the words of a UTF-8 list, one a line, to the dictionary
// first: to see what another word source would do to the figures.
#include "core/lexicon.h"
#include "core/text_words.h"
#include "core/transliteration.h"
#include "platform/text_files.h"
#include "startup/data_set.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace quorle;
using Clock = std::chrono::steady_clock;

namespace {

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Every variant of `word` with one vowel sign i/I or u/U swapped (U+0ABF <->
// U+0AC0, U+0AC1 <-> U+0AC2); each sign is three bytes in UTF-8.
std::vector<std::string> vowelSignSwaps(const std::string& word)
{
    // The UTF-8 tails (second and third byte) of each sign and its partner.
    static const std::map<std::string, std::string> partner = {
        {"\xAA\xBF", "\xAB\x80"}, {"\xAB\x80", "\xAA\xBF"},
        {"\xAB\x81", "\xAB\x82"}, {"\xAB\x82", "\xAB\x81"}};
    std::vector<std::string> swaps;
    for (std::size_t p = 0; p + 2 < word.size(); ++p) {
        if (static_cast<unsigned char>(word[p]) != 0xE0)
            continue;
        const auto it = partner.find(word.substr(p + 1, 2));
        if (it != partner.end())
            swaps.push_back(word.substr(0, p + 1) + it->second + word.substr(p + 3));
    }
    return swaps;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: measure_text_check DATA_FOLDER TEXT_FILE [--rejects N]\n";
        return 2;
    }
    const DataSet dataSet(argv[1]);
    std::size_t showRejects = 0;
    std::string extraList;
    for (int i = 3; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--rejects")
            showRejects = std::stoul(argv[i + 1]);
        else if (std::string(argv[i]) == "--extra")
            extraList = argv[i + 1];
    }

    // Baseline: the page files read line by line and nothing kept.
    auto start = Clock::now();
    std::size_t lines = 0;
    {
        DiskTextFiles files;
        for (char letter : kPageLetters) {
            SequentialFile page(files, dataSet.pagePath(letter));
            while (!page.atEnd()) {
                page.readLineView();
                ++lines;
            }
        }
    }
    const double bareRead = millisecondsSince(start);

    start = Clock::now();
    DiskTextFiles files;
    Lexicon lexicon = Lexicon::load(files, dataSet);
    const double loading = millisecondsSince(start);
    std::size_t extraAdded = 0;
    if (!extraList.empty()) {
        std::ifstream list(extraList);
        for (std::string line; std::getline(list, line);) {
            const translit::Result roman = translit::toRoman(line);
            if (roman.ok() && !lexicon.contains(roman.text)) {
                lexicon.add(roman.text);
                ++extraAdded;
            }
        }
    }
    start = Clock::now();
    lexicon.suggest("kamal");
    const double firstSuggestion = millisecondsSince(start);

    std::ifstream in(argv[2], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string content = text.str();

    std::size_t checkedTokens = 0, acceptedTokens = 0;
    std::map<std::string, bool> distinct; // word -> accepted
    std::map<std::string, std::size_t> rejects;
    for (const TextWord& word : findWords(content)) {
        if (word.kind != TextWord::Kind::Gujarati)
            continue;
        auto it = distinct.find(word.text);
        if (it == distinct.end()) {
            const WordCheck check = checkTextWord(lexicon, word, false);
            if (check.outcome == WordCheck::Outcome::NotChecked)
                continue;
            it = distinct.emplace(word.text, check.outcome == WordCheck::Outcome::Correct).first;
        }
        ++checkedTokens;
        if (it->second)
            ++acceptedTokens;
        else
            ++rejects[word.text];
    }
    std::size_t acceptedDistinct = 0;
    for (const auto& [word, accepted] : distinct)
        acceptedDistinct += accepted;

    std::size_t swaps = 0, flagged = 0, firstRight = 0, skipped = 0;
    std::vector<double> suggestTimes;
    for (const auto& [word, accepted] : distinct) {
        if (!accepted)
            continue;
        const std::string originalRoman = translit::toRoman(word).text;
        for (const std::string& swapped : vowelSignSwaps(word)) {
            const translit::Result roman = translit::toRoman(swapped);
            if (!roman.ok())
                continue;
            if (lexicon.contains(roman.text)) {
                ++skipped;
                continue;
            }
            ++swaps;
            if (lexicon.check(roman.text).correct)
                continue;
            ++flagged;
            const auto t = Clock::now();
            const auto suggestions = lexicon.suggest(roman.text);
            suggestTimes.push_back(millisecondsSince(t));
            if (!suggestions.empty() && suggestions.front() == originalRoman)
                ++firstRight;
        }
    }
    std::sort(suggestTimes.begin(), suggestTimes.end());
    auto percentile = [&](double q) {
        return suggestTimes.empty() ? 0.0 : suggestTimes[static_cast<std::size_t>(q * (suggestTimes.size() - 1))];
    };
    auto percent = [](std::size_t part, std::size_t whole) { return whole ? 100.0 * part / whole : 0.0; };

    std::printf("dictionary: %zu spellings (%zu of them from the extra list), %zu endings\n", lexicon.size(),
                extraAdded, lexicon.endingCount());
    std::printf("load: %.1f ms (baseline: bare read of the %zu page lines %.1f ms); first suggestion (index built) %.1f ms\n",
                loading, lines, bareRead, firstSuggestion);
    std::printf("acceptance: %.1f %% of %zu Gujarati word tokens, %.1f %% of %zu distinct words\n",
                percent(acceptedTokens, checkedTokens), checkedTokens, percent(acceptedDistinct, distinct.size()),
                distinct.size());
    std::printf("i/u swaps: %zu (skipped %zu that are dictionary words); flagged %.1f %%; original first suggestion %.1f %% of flagged\n",
                swaps, skipped, percent(flagged, swaps), percent(firstRight, flagged));
    std::printf("suggestion time per flagged word: median %.3f ms, 90th %.3f ms, max %.3f ms\n", percentile(0.5),
                percentile(0.9), percentile(1.0));
    if (showRejects) {
        std::vector<std::pair<std::size_t, std::string>> ranked;
        for (const auto& [word, count] : rejects)
            ranked.emplace_back(count, word);
        std::sort(ranked.rbegin(), ranked.rend());
        for (std::size_t i = 0; i < std::min(showRejects, ranked.size()); ++i)
            std::printf("%5zu %s %s\n", ranked[i].first, ranked[i].second.c_str(),
                        translit::toRoman(ranked[i].second).text.c_str());
    }
    return 0;
}
