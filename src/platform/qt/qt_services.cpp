#include "platform/qt/qt_services.h"

#include "platform/qt/qt_text.h"

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include <iostream>

namespace quorle {

QColor toQColor(Colour colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

void setBackColour(QWidget& widget, Colour colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, toQColor(colour));
    widget.setPalette(palette);
}

void QtToolkit::messageBox(const std::string& text, const std::string& title)
{
    // Also on stderr: where no screen shows the box, the run is not silent.
    std::cerr << cp1252::toUtf8(title) << ": " << cp1252::toUtf8(text) << std::endl;
    QMessageBox box(QMessageBox::NoIcon, toQString(title), toQString(text), QMessageBox::Ok,
                    parent_);
    box.exec();
}

std::string QtToolkit::inputBox(const std::string& prompt, const std::string& title,
                                const std::string& defaultText)
{
    bool accepted = false;
    const QString answer = QInputDialog::getText(parent_, toQString(title), toQString(prompt),
                                                 QLineEdit::Normal, toQString(defaultText),
                                                 &accepted);
    return accepted ? fromQString(answer) : std::string();
}

void QtToolkit::yield()
{
    QApplication::processEvents();
}

void QtClipboard::clear()
{
    QApplication::clipboard()->clear();
}

void QtClipboard::setText(const std::string& text)
{
    QApplication::clipboard()->setText(toQString(text));
}

} // namespace quorle
