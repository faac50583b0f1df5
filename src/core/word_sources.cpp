#include "core/word_sources.h"

#include "platform/run_time_error.h"
#include "platform/text_files.h"

#include <charconv>

namespace quorle {

std::string wordSourcesLine(std::string_view spelling, int count)
{
    return std::string(spelling) + ' ' + std::to_string(count) + '\n';
}

bool parseWordSourcesLine(std::string_view line, std::string_view& spelling, int& count)
{
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    const std::size_t blank = line.find(' ');
    if (line.empty() || line.front() == '#' || blank == 0 || blank == std::string_view::npos)
        return false;
    const std::string_view number = line.substr(blank + 1);
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), count);
    if (error != std::errc() || end != number.data() + number.size() || count < 1 || count > 255)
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
