#pragma once
// Commands of the help and maintenance windows: help sections, the line
// count report, the viewer's listing and its printout.
#include "cli/cli.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorle {
class Printer;
}

namespace quorle::cli {

int helpCommand(Context& context, const std::vector<std::string>& args);
int countCommand(Context& context, const std::vector<std::string>& args);
int showCommand(Context& context, const std::vector<std::string>& args);
int printCommand(Context& context, const std::vector<std::string>& args);

// `print --pdf` draws through this factory; the program registers the Qt
// one at start, so the command line library itself stays free of Qt. The
// decoder, set when the data set has a byte table, turns the printout's
// 8-bit Gujarati into UTF-8 for a Unicode font.
using PdfPrinterFactory = std::function<std::unique_ptr<Printer>(
    const std::string& path, std::function<std::string(std::string_view)> decoder)>;
void setPdfPrinterFactory(PdfPrinterFactory factory);

} // namespace quorle::cli
