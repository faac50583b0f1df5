#include "ui/gujarati_display.h"

#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_text.h"

#include <QFontMetrics>
#include <QListWidget>

#include <algorithm>

namespace quorle::ui {

QString GujaratiDisplay::text(const std::string& bytes) const
{
    return glyphMap_ ? QString::fromStdString(glyphMap_->decode(bytes)) : toQString(bytes);
}

QFont GujaratiDisplay::font(double points, bool bold) const
{
    return fontByFace(glyphMap_ ? kUnicodeGujaratiFace : std::string_view("Gopika"), points, bold);
}

std::string GujaratiDisplay::unicode(const std::string& bytes) const
{
    return glyphMap_ ? glyphMap_->decode(bytes) : cp1252::toUtf8(bytes);
}

ResultRowDelegate::ResultRowDelegate(int rowHeight, const GujaratiDisplay* display,
                                     QObject* parent)
    : QStyledItemDelegate(parent), rowHeight_(rowHeight), display_(display)
{
}

QString ResultRowDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    if (!display_ || !display_->decodes())
        return QStyledItemDelegate::displayText(value, locale);
    return display_->text(fromQString(value.toString()));
}

QSize ResultRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(rowHeight_);
    return size;
}

int commonRowHeight(std::initializer_list<const QListWidget*> lists)
{
    int height = 0;
    for (const QListWidget* list : lists)
        height = std::max(height, QFontMetrics(list->font()).height());
    // The item's focus frame takes a pixel above and below.
    return height + 2;
}

} // namespace quorle::ui
