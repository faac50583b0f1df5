#pragma once
// How the windows show the data set's 8-bit Gujarati. With the data set's
// byte table the bytes are decoded and drawn in a Unicode Gujarati font;
// without it they are shown as they are, in the Gopika face that draws them.
// Either way the widgets keep the 8-bit text, so that copying, comparing and
// sorting see the stored bytes.
#include "startup/glyph_map.h"

#include <QFont>
#include <QString>
#include <QStyledItemDelegate>

#include <string>

class QListWidget;

namespace quorle::ui {

class GujaratiDisplay {
public:
    // `glyphMap` may be null; when not, it must outlive this object.
    explicit GujaratiDisplay(const GlyphMap* glyphMap = nullptr) : glyphMap_(glyphMap) {}

    bool decodes() const { return glyphMap_ != nullptr; }
    // The text as a widget shows it.
    QString text(const std::string& bytes) const;
    // The font for that text at the given size and weight.
    QFont font(double points, bool bold) const;
    // 8-bit text as UTF-8 Gujarati (the bytes' own characters without a table).
    std::string unicode(const std::string& bytes) const;

private:
    const GlyphMap* glyphMap_;
};

// Draws every item of a list at one row height, so that lists set side by
// side keep row n at one height whatever their fonts. When `display` decodes,
// an item's 8-bit text (its Qt::DisplayRole, one QChar per byte) is drawn
// decoded; the item itself is left as it is.
class ResultRowDelegate final : public QStyledItemDelegate {
public:
    ResultRowDelegate(int rowHeight, const GujaratiDisplay* display, QObject* parent);

    QString displayText(const QVariant& value, const QLocale& locale) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int rowHeight_;
    const GujaratiDisplay* display_; // null for a list of roman text
};

// The height of one row that holds a line of each list's font.
int commonRowHeight(std::initializer_list<const QListWidget*> lists);

} // namespace quorle::ui
