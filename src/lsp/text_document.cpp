#include "lsp/text_document.h"

#include <algorithm>
#include <atomic>

namespace quorle::lsp {
namespace {

std::uint64_t newLineId()
{
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

int lineEndLength(const QString& line)
{
    if (line.endsWith(QStringLiteral("\r\n")))
        return 2;
    if (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
        return 1;
    return 0;
}

} // namespace

TextDocument::TextDocument(const QString& text) : lines_(split(text, true)) {}

// Lines end at LF, CR LF or CR, as the protocol counts them.
std::vector<Line> TextDocument::split(const QString& text, bool keepEmptyLast)
{
    std::vector<Line> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            continue;
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        lines.push_back({text.mid(start, i + 1 - start), newLineId(), nullptr});
        start = i + 1;
    }
    if (start < text.size() || keepEmptyLast)
        lines.push_back({text.mid(start), newLineId(), nullptr});
    return lines;
}

void TextDocument::replaceAll(const QString& text)
{
    lines_ = split(text, true);
}

void TextDocument::replace(Position start, Position end, const QString& text)
{
    const int last = static_cast<int>(lines_.size()) - 1;
    auto clamp = [&](Position p) {
        if (p.line < 0)
            return Position{0, 0};
        if (p.line > last)
            return Position{last, static_cast<int>(lineText(last).size())};
        return Position{p.line, std::clamp(p.character, 0, static_cast<int>(lineText(p.line).size()))};
    };
    start = clamp(start);
    end = clamp(end);
    if (end.line < start.line || (end.line == start.line && end.character < start.character))
        std::swap(start, end);

    int first = start.line;
    int through = end.line;
    QString region = lines_[first].text.left(start.character) + text + lines_[through].text.mid(end.character);
    // A CR left before an LF, or an LF after a CR, makes one line end of two.
    if (region.endsWith(QLatin1Char('\r')) && through < last && lines_[through + 1].text.startsWith(QLatin1Char('\n')))
        region += lines_[++through].text;
    if (region.startsWith(QLatin1Char('\n')) && first > 0 && lines_[first - 1].text.endsWith(QLatin1Char('\r')) &&
        !lines_[first - 1].text.endsWith(QStringLiteral("\r\n")))
        region.prepend(lines_[--first].text);

    std::vector<Line> replacement = split(region, through == last);
    if (replacement.empty())
        replacement.push_back({QString(), newLineId(), nullptr});
    lines_.erase(lines_.begin() + first, lines_.begin() + through + 1);
    lines_.insert(lines_.begin() + first, std::make_move_iterator(replacement.begin()),
                  std::make_move_iterator(replacement.end()));
}

QString TextDocument::lineText(int index) const
{
    const QString& line = lines_[static_cast<std::size_t>(index)].text;
    return line.left(line.size() - lineEndLength(line));
}

QString TextDocument::text() const
{
    QString all;
    for (const Line& line : lines_)
        all += line.text;
    return all;
}

} // namespace quorle::lsp
