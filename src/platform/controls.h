#pragma once
// What windows share about their controls: colours in the layout's notation,
// and a text box that keeps the 8-bit text (code page 1252) it was given.
#include <cstdint>
#include <string>

namespace quorle {

// Colours are 24-bit values in the &HBBGGRR layout.
using Colour = std::uint32_t;

class TextBox {
public:
    virtual ~TextBox() = default;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
    virtual void setBackColour(Colour colour) = 0;
};

} // namespace quorle
