#include "builder/word_classes.h"

#include "builder/parallel.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>
#include <unordered_set>

namespace quorle::builder {

std::vector<StemClass> inferWordClasses(const std::vector<std::string>& spellings,
                                        const std::vector<EndingRule>& rules)
{
    const std::unordered_set<std::string_view> listed(spellings.begin(), spellings.end());
    std::vector<WordClasses> classes(spellings.size(), 0);
    inParallel(spellings.size(), [&](std::size_t begin, std::size_t end) {
        // The distinct forms seen per class bit, reused from word to word.
        std::array<std::set<std::string>, 8> forms;
        for (std::size_t i = begin; i < end; ++i) {
            const std::string& stem = spellings[i];
            for (auto& seen : forms)
                seen.clear();
            for (const EndingRule& rule : rules) {
                if (rule.classes == 0 || stem.size() <= rule.strip.size() || !stem.ends_with(rule.strip))
                    continue;
                const std::string_view part = std::string_view(stem).substr(0, stem.size() - rule.strip.size());
                for (const std::string& ending : rule.endings) {
                    std::string form = joinEnding(part, ending);
                    if (form == stem || !listed.contains(form))
                        continue;
                    for (std::size_t bit = 0; bit < forms.size(); ++bit) {
                        if (rule.classes & (1u << bit))
                            forms[bit].insert(form);
                    }
                }
            }
            for (std::size_t bit = 0; bit < forms.size(); ++bit) {
                if (forms[bit].size() >= kLeastFormsOfClass)
                    classes[i] |= static_cast<WordClasses>(1u << bit);
            }
        }
    });
    std::vector<StemClass> stems;
    for (std::size_t i = 0; i < spellings.size(); ++i) {
        if (classes[i] != 0)
            stems.push_back({spellings[i], classes[i]});
    }
    std::sort(stems.begin(), stems.end(), [](const StemClass& a, const StemClass& b) { return a.spelling < b.spelling; });
    stems.erase(std::unique(stems.begin(), stems.end(),
                            [](const StemClass& a, const StemClass& b) { return a.spelling == b.spelling; }),
                stems.end());
    return stems;
}

std::string wordClassFileText(const std::vector<StemClass>& classes)
{
    std::string text;
    for (const StemClass& stem : classes)
        text.append(stem.spelling).append("\t").append(wordClassNames(stem.classes)).append("\r\n");
    return text;
}

} // namespace quorle::builder
