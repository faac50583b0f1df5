#include "platform/printer.h"

#include <cmath>
#include <sstream>

namespace quorle {

void RecordingPrinter::setFont(const std::string& face, double points)
{
    operations.push_back({Op::Font, face, points, 0});
}

void RecordingPrinter::setPosition(double xTwips, double yTwips)
{
    operations.push_back({Op::At, {}, xTwips, yTwips});
}

void RecordingPrinter::print(const std::string& text)
{
    operations.push_back({Op::Text, text, 0, 0});
}

void RecordingPrinter::newPage()
{
    operations.push_back({Op::NewPage, {}, 0, 0});
}

void RecordingPrinter::endDoc()
{
    operations.push_back({Op::End, {}, 0, 0});
}

std::vector<std::string> RecordingPrinter::traceLines() const
{
    std::vector<std::string> lines;
    lines.reserve(operations.size());
    for (const Operation& operation : operations) {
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
        lines.push_back(line.str());
    }
    return lines;
}

} // namespace quorle
