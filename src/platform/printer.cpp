#include "platform/printer.h"

#include <cmath>
#include <sstream>

namespace quorle {

void RecordingPrinter::setFont(const std::string& face, double points)
{
    record({Op::Font, face, points, 0});
}

void RecordingPrinter::setPosition(double xTwips, double yTwips)
{
    record({Op::At, {}, xTwips, yTwips});
}

void RecordingPrinter::print(const std::string& text, TextKind kind)
{
    record({Op::Text, text, 0, 0, kind});
}

void RecordingPrinter::newPage()
{
    record({Op::NewPage, {}, 0, 0});
}

void RecordingPrinter::endDoc()
{
    record({Op::End, {}, 0, 0});
}

void RecordingPrinter::record(Operation operation)
{
    if (sink)
        sink(operation);
    else
        operations.push_back(std::move(operation));
}

std::string RecordingPrinter::traceLine(const Operation& operation)
{
    std::ostringstream line;
    switch (operation.op) {
    case Op::Font:
        line << "font\t" << operation.text << '\t' << operation.a;
        break;
    case Op::At:
        line << "at\t" << std::lround(operation.a) << '\t' << std::lround(operation.b);
        break;
    case Op::Text:
        line << "text\t" << operation.text;
        break;
    case Op::NewPage:
        line << "newpage";
        break;
    case Op::End:
        line << "end";
        break;
    }
    return line.str();
}

std::vector<std::string> RecordingPrinter::traceLines() const
{
    std::vector<std::string> lines;
    lines.reserve(operations.size());
    for (const Operation& operation : operations)
        lines.push_back(traceLine(operation));
    return lines;
}

} // namespace quorle
