#pragma once
// The default printer, driven the way a page listing needs it: a font, a
// position in twips from the top-left of the printable page, a text there.
#include <functional>
#include <string>
#include <vector>

namespace quorle {

// What a printed text is: the data set's 8-bit Gujarati forms need decoding
// (or a font that draws their bytes); any other text is code page 1252.
enum class TextKind { Plain, Gujarati8Bit };

class Printer {
public:
    virtual ~Printer() = default;
    virtual void setFont(const std::string& face, double points) = 0;
    virtual void setPosition(double xTwips, double yTwips) = 0;
    // 8-bit text at the current position.
    virtual void print(const std::string& text, TextKind kind) = 0;
    virtual void newPage() = 0;
    // Ends the document and sends it to print.
    virtual void endDoc() = 0;
};

// Keeps every operation, for the tests and the command line's trace; with a
// sink, hands each operation to it instead of keeping it, so a long printout
// needs no memory of its own.
class RecordingPrinter final : public Printer {
public:
    enum class Op { Font, At, Text, NewPage, End };
    struct Operation {
        Op op;
        std::string text; // face for Font, text for Text
        double a = 0;     // points for Font, x for At
        double b = 0;     // y for At
        TextKind kind = TextKind::Plain; // of Text
    };

    void setFont(const std::string& face, double points) override;
    void setPosition(double xTwips, double yTwips) override;
    void print(const std::string& text, TextKind kind) override;
    void newPage() override;
    void endDoc() override;

    // One line per operation: "font\tface\tpoints", "at\tx\ty" (whole twips),
    // "text\t...", "newpage", "end".
    static std::string traceLine(const Operation& operation);
    std::vector<std::string> traceLines() const;

    std::vector<Operation> operations;
    std::function<void(const Operation& operation)> sink;

private:
    void record(Operation operation);
};

} // namespace quorle
