#pragma once
// Dismisses every message box that opens while it lives and keeps its text.
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QStringList>

namespace quorle::testing {

class MessageBoxWatch final : public QObject {
public:
    MessageBoxWatch() { qApp->installEventFilter(this); }
    ~MessageBoxWatch() override { qApp->removeEventFilter(this); }
    MessageBoxWatch(const MessageBoxWatch&) = delete;
    MessageBoxWatch& operator=(const MessageBoxWatch&) = delete;

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(object)) {
                texts << box->text();
                QMetaObject::invokeMethod(box, &QDialog::reject, Qt::QueuedConnection);
            }
        }
        return false;
    }

    QStringList texts;
};

} // namespace quorle::testing
