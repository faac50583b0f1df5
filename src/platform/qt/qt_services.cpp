#include "platform/qt/qt_services.h"

#include "platform/qt/qt_text.h"
#include "platform/run_time_error.h"

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>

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

void QtListBox::clear()
{
    widget_->clear();
}

void QtListBox::addItem(const std::string& text)
{
    widget_->addItem(toQString(text));
}

std::string QtListBox::item(int index) const
{
    const QListWidgetItem* entry = widget_->item(index);
    if (!entry)
        throw RunTimeError("Invalid list index " + std::to_string(index), "");
    return fromQString(entry->text());
}

void QtListBox::setItem(int index, const std::string& text)
{
    QListWidgetItem* entry = widget_->item(index);
    if (!entry)
        throw RunTimeError("Invalid list index " + std::to_string(index), "");
    entry->setText(toQString(text));
}

int QtListBox::count() const
{
    return widget_->count();
}

int QtListBox::listIndex() const
{
    return widget_->currentRow();
}

std::string QtLineTextBox::text() const
{
    return fromQString(widget_->text());
}

void QtLineTextBox::setText(const std::string& text)
{
    widget_->setText(toQString(text));
}

void QtLineTextBox::setBackColour(Colour colour)
{
    quorle::setBackColour(*widget_, colour);
}

std::string QtPlainTextBox::text() const
{
    return fromQString(widget_->toPlainText());
}

void QtPlainTextBox::setText(const std::string& text)
{
    widget_->setPlainText(toQString(text));
}

void QtPlainTextBox::setBackColour(Colour colour)
{
    quorle::setBackColour(*widget_, colour);
}

} // namespace quorle
