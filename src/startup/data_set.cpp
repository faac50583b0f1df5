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

std::optional<std::string> pageFileNameFor(std::string_view text)
{
    const auto letter = text.empty() ? std::nullopt : pageLetterOf(text.front());
    if (!letter)
        return std::nullopt;
    return pageFileName(std::string_view(&*letter, 1));
}

DataSet::DataSet(std::string folder) : folder_(std::move(folder))
{
    while (folder_.size() > 1 && folder_.back() == '/')
        folder_.pop_back();
}

std::string DataSet::path(std::string_view fileName) const
{
    std::string path = folder_;
    path += '/';
    path += fileName;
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
    std::size_t length = text.size();
    while (length > 0 && text[length - 1] == ' ')
        --length;
    return text.substr(0, length);
}

std::string_view trimBlanks(std::string_view text)
{
    std::size_t first = 0;
    while (first < text.size() && text[first] == ' ')
        ++first;
    return trimTrailingBlanks(text.substr(first));
}

} // namespace quorle
