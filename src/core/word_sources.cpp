#include "core/word_sources.h"

#include "platform/run_time_error.h"
#include "platform/text_files.h"

#include <charconv>

namespace quorle {

std::string wordSourcesLine(std::string_view spelling, WordEvidence evidence)
{
    std::string line = std::string(spelling) + ' ' + std::to_string(evidence.sources);
    if (evidence.times > 0)
        line += ' ' + std::to_string(evidence.times);
    return line + '\n';
}

namespace {

// The number that `text` is, whole.
template <typename Number> bool parseNumber(std::string_view text, Number& number)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

bool parseWordSourcesLine(std::string_view line, std::string_view& spelling, WordEvidence& evidence)
{
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    const std::size_t blank = line.find(' ');
    if (line.empty() || line.front() == '#' || blank == 0 || blank == std::string_view::npos)
        return false;
    std::string_view numbers = line.substr(blank + 1);
    const std::size_t second = numbers.find(' ');
    evidence = {};
    if (!parseNumber(numbers.substr(0, second), evidence.sources) || evidence.sources < 1 || evidence.sources > 255)
        return false;
    if (second != std::string_view::npos && !parseNumber(numbers.substr(second + 1), evidence.times))
        return false;
    spelling = line.substr(0, blank);
    return true;
}

std::string readWordSources(TextFiles& files, const std::string& path)
{
    if (const std::string reason = unreadableReason(files, path); reason == "File not found")
        return {};
    else if (!reason.empty())
        throw RunTimeError(reason, path);
    std::string text;
    SequentialFile file(files, path);
    std::string_view lines;
    while (file.nextLines(lines)) {
        text.append(lines);
        if (!text.ends_with('\n'))
            text.push_back('\n');
    }
    return text;
}

} // namespace quorle
