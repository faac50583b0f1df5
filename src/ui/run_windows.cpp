#include "ui/run_windows.h"

#include "platform/qt/qt_services.h"
#include "platform/run_time_error.h"
#include "platform/text_files.h"
#include "startup/startup.h"
#include "ui/frmSpell.h"
#include "ui/guard.h"

#include <QApplication>

namespace quorle::ui {

int runWindows(int& argc, char** argv, const std::string& programFolder)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorle"));
    QtToolkit toolkit;

    // Start-up runs before any window exists: a missing page file has been
    // reported in the "Missing" box by the time ProgramEnd arrives.
    WorkingState state;
    std::string introduction;
    try {
        DiskTextFiles files;
        introduction = runStartup(files, toolkit, programFolder, state);
    } catch (const ProgramEnd& end) {
        return end.status;
    } catch (const RunTimeError& error) {
        reportRunTimeError(error);
        return kRunTimeErrorStatus;
    }

    frmSpell window(programFolder, &toolkit);
    toolkit.setParent(&window);
    window.speller().state = std::move(state);
    window.showAtStart(introduction);
    return QApplication::exec();
}

} // namespace quorle::ui
