#pragma once
// The controls that the engine fills or reads, so that windows, the command
// line and the tests run the same operations. Texts are 8-bit (code page 1252).
#include <cstdint>
#include <string>
#include <vector>

namespace quorle {

class ListBox {
public:
    virtual ~ListBox() = default;
    virtual void clear() = 0;
    virtual void addItem(const std::string& text) = 0;
    virtual std::string item(int index) const = 0;
    virtual void setItem(int index, const std::string& text) = 0;
    virtual int count() const = 0;
    // Index of the selected item, -1 when none is selected.
    virtual int listIndex() const = 0;
};

// Colours are 24-bit values in the &HBBGGRR layout.
using Colour = std::uint32_t;

class TextBox {
public:
    virtual ~TextBox() = default;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
    virtual void setBackColour(Colour colour) = 0;
};

class MemoryListBox final : public ListBox {
public:
    void clear() override { items_.clear(); selected_ = -1; }
    void addItem(const std::string& text) override { items_.push_back(text); }
    std::string item(int index) const override;
    void setItem(int index, const std::string& text) override;
    int count() const override { return static_cast<int>(items_.size()); }
    int listIndex() const override { return selected_; }

    void select(int index) { selected_ = index; }
    const std::vector<std::string>& items() const { return items_; }

private:
    std::vector<std::string> items_;
    int selected_ = -1;
};

class MemoryTextBox final : public TextBox {
public:
    explicit MemoryTextBox(std::string text = " ", Colour colour = 0xFFFFFF)
        : text_(std::move(text)), colour_(colour) {}
    std::string text() const override { return text_; }
    void setText(const std::string& text) override { text_ = text; }
    void setBackColour(Colour colour) override { colour_ = colour; }
    Colour backColour() const { return colour_; }

private:
    std::string text_;
    Colour colour_;
};

} // namespace quorle
