#include "startup/data_set.h"

namespace quorle {

std::string pageFileName(std::string_view letter)
{
    std::string name = "pg";
    name += letter;
    name += ".txt";
    return name;
}

std::optional<char> pageLetterOf(char c)
{
    const char small = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (small == '\0' || kPageLetters.find(small) == std::string_view::npos)
        return std::nullopt;
    return small;
}

std::string pathInFolder(const std::string& folder, std::string_view name)
{
    std::string path = folder;
    path += '/';
    path += name;
    return path;
}

std::string_view field(std::string_view line, int start, int length)
{
    const auto from = static_cast<std::size_t>(start - 1);
    if (start < 1 || length <= 0 || from >= line.size())
        return {};
    return line.substr(from, static_cast<std::size_t>(length));
}

std::string_view trimTrailingBlanks(std::string_view text)
{
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::string_view trimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return trimTrailingBlanks(text.substr(first));
}

} // namespace quorle
