#pragma once
// Qt implementations of the platform services.
#include "platform/clipboard.h"
#include "platform/controls.h"
#include "platform/toolkit.h"

#include <QColor>

class QWidget;

namespace quorle {

// Layouts are given in twips; at 96 dpi a logical pixel is 15 twips, and Qt's
// high-DPI scaling keeps the proportions on other screens.
constexpr int twips(double value)
{
    return static_cast<int>(value / 15.0 + (value >= 0 ? 0.5 : -0.5));
}

// &HBBGGRR to a QColor.
QColor toQColor(Colour colour);
// The background of a text box or list.
void setBackColour(QWidget& widget, Colour colour);

class QtToolkit final : public Toolkit {
public:
    // Dialogs open over `parent` (may be null).
    explicit QtToolkit(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    void messageBox(const std::string& text, const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    void yield() override;

private:
    QWidget* parent_;
};

class QtClipboard final : public Clipboard {
public:
    void clear() override;
    void setText(const std::string& text) override;
};

} // namespace quorle
