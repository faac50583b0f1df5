#include "ui/guard.h"

#include "platform/qt/qt_text.h"
#include "platform/run_time_error.h"

#include <QApplication>
#include <QMessageBox>

#include <iostream>

namespace quorle::ui {
namespace {

void endProgram(int status)
{
    QApplication::closeAllWindows();
    QCoreApplication::exit(status);
}

} // namespace

void reportRunTimeError(const RunTimeError& error)
{
    std::cerr << "quorle: run-time error: " << cp1252::toUtf8(error.what()) << std::endl;
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Quorle"),
                          QStringLiteral("Run-time error: %1\nFile: %2")
                              .arg(toQString(error.error()),
                                   toQString(error.file().empty() ? "-" : error.file())));
}

bool guarded(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const ProgramEnd& end) {
        endProgram(end.status);
    } catch (const RunTimeError& error) {
        reportRunTimeError(error);
        endProgram(kRunTimeErrorStatus);
    }
    return false;
}

} // namespace quorle::ui
