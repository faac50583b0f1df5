#pragma once
// Finds a window's control by its object name, as a test drives it: the
// windows keep their controls to themselves.
#include <QApplication>
#include <QByteArray>
#include <QObject>
#include <QWidget>
#include <QString>
#include <QtGlobal>

namespace quorle::testing {

// The child of `window` named `name`, of type T. A missing or mistyped
// control ends the run, naming it: no test can go on without it.
template <class T>
T* control(const QObject& window, const char* name)
{
    // dynamic_cast rather than qobject_cast: some controls (the chart boxes)
    // are widgets without a meta-object of their own.
    auto* found = dynamic_cast<T*>(window.findChild<QObject*>(QString::fromLatin1(name)));
    if (!found)
        qFatal("%s has no control %s of the expected type",
               window.objectName().toLatin1().constData(), name);
    return found;
}

// The first top-level window of type Window, or only a shown one; nullptr
// when there is none.
template <class Window>
Window* topLevel(bool shownOnly = false)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget); window && (!shownOnly || window->isVisible()))
            return window;
    }
    return nullptr;
}

template <class Window>
int topLevelCount()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<Window*>(widget) != nullptr;
    return count;
}

} // namespace quorle::testing
