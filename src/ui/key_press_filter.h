#pragma once
// Turns the key presses of a text box into KeyAscii codes: 13 for Enter,
// the 8-bit code of a typed character otherwise.
#include <QObject>

class QWidget;

namespace quorle::ui {

class KeyPressFilter : public QObject {
    Q_OBJECT

public:
    enum class Enter { GoesOn, Consumed };
    // Watches `box`; with Enter::Consumed the box never sees Enter.
    KeyPressFilter(QWidget* box, Enter enter);

signals:
    void keyPress(int keyAscii);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Enter enter_;
};

// Turns Enter, Space and Ctrl+C on a list into one copy request, so that the
// keyboard copies the selected entry just as a click does (and Ctrl+C goes
// through the window's clipboard, not the view's own copy of the raw text).
class CopyKeyFilter : public QObject {
    Q_OBJECT

public:
    explicit CopyKeyFilter(QWidget* list);

signals:
    void copyKey();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace quorle::ui
