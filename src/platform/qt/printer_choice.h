#pragma once
// Printers the program can print on. Free of Qt headers, so that the
// program's entry can hand the PDF printer to the command line.
#include "platform/printer.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace quorle {

// Turns the data set's 8-bit Gujarati into UTF-8. Given to a printer, text
// printed as TextKind::Gujarati8Bit is decoded and drawn in a Unicode
// Gujarati font.
using GujaratiDecoder = std::function<std::string(std::string_view bytes)>;

// True when the system has a printer to print on.
bool systemPrinterAvailable();

// The default printer (or the first one), or null when there is none.
std::unique_ptr<Printer> makeSystemPrinter(GujaratiDecoder decoder = {});

// A PDF file of A4 pages without margins, so twips count from the page's
// edge. Outside a running GUI application (the command line) it brings up
// an offscreen one for the fonts, kept as long as the printer.
std::unique_ptr<Printer> makePdfPrinter(const std::string& path, GujaratiDecoder decoder = {});

} // namespace quorle
