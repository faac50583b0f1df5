// Measures the spelling scheme over a Gujarati word list: reads UTF-8 words,
// one a line, from standard input, converts each to roman and back, and
// passes every converted word through the data set's byte table both ways.
// Usage: measure_round_trip path/to/gopika.map < words.txt
#include "startup/glyph_map.h"
#include "core/transliteration.h"
#include "platform/run_time_error.h"
#include "platform/text_files.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <vector>

// Reads Gujarati words, one per line, from standard input, skips empty lines and converts each to
// roman. Refused words are counted by refusal reason, and the first word seen for each reason is
// kept as its example. Each converted word goes back to Gujarati and then through the byte table's
// encode and decode; a missing encoding or a decode that differs counts as a failure. Totals and
// reasons are printed at the end, and the exit status is 0 only when no byte-table failure
// occurred (2 for bad usage, 1 for failures or a RunTimeError).
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " gopika.map < words\n";
        return 2;
    }
    try {
        quorle::DiskTextFiles files;
        const quorle::GlyphMap glyphs = quorle::GlyphMap::load(files, argv[1]);

        long words = 0, converted = 0, glyphFailures = 0;
        std::map<std::string, long> refusals;
        std::map<std::string, std::string> refusalExample;
        std::string word;
        while (std::getline(std::cin, word)) {
            if (word.empty())
                continue;
            ++words;
            const quorle::translit::Result roman = quorle::translit::toRoman(word);
            if (!roman.ok()) {
                // Group by reason without the word itself.
                std::string reason = roman.refusal;
                // Refusals with this prefix (rfind at position 0 is a prefix test) carry text that
                // varies per word, so they are collapsed into one fixed reason; otherwise each
                // such word would form its own group.
                if (reason.rfind("does not come back unchanged", 0) == 0) {
                    const auto spelt = reason.find(" is spelt ");
                    reason = "does not come back unchanged (reads back as another word)";
                    (void)spelt;
                }
                // The count equals 1 only on a reason's first occurrence, so the example kept is
                // the first word refused for it.
                if (++refusals[reason] == 1)
                    refusalExample[reason] = word;
                continue;
            }
            ++converted;
            const quorle::translit::Result back = quorle::translit::toGujarati(roman.text);
            const std::optional<std::string> bytes = glyphs.encode(back.text);
            if (!bytes || glyphs.decode(*bytes) != back.text) {
                // Every failure is counted, but only the first ten are written to standard error.
                if (++glyphFailures <= 10)
                    std::cerr << "byte table fails: " << word << '\n';
            }
        }
        std::vector<std::pair<long, std::string>> byCount;
        long refused = 0;
        for (const auto& [reason, count] : refusals) {
            byCount.emplace_back(count, reason);
            refused += count;
        }
        // Sorting through reverse iterators gives descending order: highest count first, and among
        // equal counts, reasons in reverse alphabetical order.
        std::sort(byCount.rbegin(), byCount.rend());
        // With no words read, the percentage prints as 0 rather than dividing by zero.
        std::cout << "words " << words << "\nconverted and back unchanged " << converted << " ("
                  << (words ? 100.0 * converted / words : 0.0) << " %)\nrefused " << refused
                  << "\nbyte-table round-trip failures " << glyphFailures << "\nrefusals by reason:\n";
        for (const auto& [count, reason] : byCount)
            std::cout << "  " << count << "  " << reason << "  (e.g. " << refusalExample[reason] << ")\n";
        return glyphFailures == 0 ? 0 : 1;
    } catch (const quorle::RunTimeError& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
