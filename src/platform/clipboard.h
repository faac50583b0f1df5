#pragma once
#include <string>

namespace quorle {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void clear() = 0;
    // 8-bit text, code page 1252.
    virtual void setText(const std::string& text) = 0;
};

class MemoryClipboard final : public Clipboard {
public:
    void clear() override { text.clear(); }
    void setText(const std::string& newText) override { text = newText; }
    std::string text;
};

} // namespace quorle
