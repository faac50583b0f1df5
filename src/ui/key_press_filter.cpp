#include "ui/key_press_filter.h"

#include "platform/qt/qt_text.h"

#include <QKeyEvent>
#include <QWidget>

namespace quorle::ui {

KeyPressFilter::KeyPressFilter(QWidget* box, Enter enter) : QObject(box), enter_(enter)
{
    box->installEventFilter(this);
}

bool KeyPressFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        emit keyPress(13);
        return enter_ == Enter::Consumed;
    }
    const std::string typed = fromQString(key->text());
    if (typed.size() == 1)
        emit keyPress(static_cast<unsigned char>(typed.front()));
    return false;
}

CopyKeyFilter::CopyKeyFilter(QWidget* list) : QObject(list)
{
    list->installEventFilter(this);
}

bool CopyKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool copies = key->matches(QKeySequence::Copy) ||
                        (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                                   key->key() == Qt::Key_Space));
    if (!copies)
        return false;
    emit copyKey();
    return true;
}

} // namespace quorle::ui
