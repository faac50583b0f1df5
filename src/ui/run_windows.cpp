#include "ui/run_windows.h"

#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_services.h"
#include "platform/run_time_error.h"
#include "platform/text_files.h"
#include "startup/startup.h"
#include "ui/frmSpell.h"
#include "ui/guard.h"

#include <QApplication>
#include <QStatusBar>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iostream>

namespace quorle::ui {

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Whether a local X server listens for display ":N" (abstract or file socket).
bool localXServerAnswers(const std::string& display)
{
    const std::string number = display.substr(1, display.find('.') - 1);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
        return true; // not a form this test knows: leave it to the toolkit
    const std::string path = "/tmp/.X11-unix/X" + number;
    for (bool abstract : {true, false}) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return true;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::size_t offset = abstract ? 1 : 0; // abstract names start with a NUL
        std::memcpy(address.sun_path + offset, path.c_str(), path.size());
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
        const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0;
        ::close(fd);
        if (connected)
            return true;
    }
    return false;
}

} // namespace

std::string displayProblem()
{
    const std::string platform = environment("QT_QPA_PLATFORM");
    const std::string wayland = environment("WAYLAND_DISPLAY");
    const std::string x11 = environment("DISPLAY");
    const bool wantsX = platform.starts_with("xcb");
    const bool wantsWayland = platform.starts_with("wayland");
    if (!platform.empty() && !wantsX && !wantsWayland)
        return {}; // offscreen, vnc and the like need no display
    if (wantsWayland || (platform.empty() && !wayland.empty()))
        return wayland.empty() ? "WAYLAND_DISPLAY names no display" : std::string();
    if (x11.empty())
        return "no display: DISPLAY is not set";
    if (x11.front() == ':' && !localXServerAnswers(x11))
        return "no X server answers on display " + x11;
    return {};
}

int runWindows(int& argc, char** argv, const DataSet& dataSet)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorle"));
    QtToolkit toolkit;

    // Start-up runs before any window exists: a missing page file has been
    // reported in the "Missing" box by the time ProgramEnd arrives.
    StartupResult startup;
    try {
        DiskTextFiles files;
        startup = runStartup(files, toolkit, dataSet);
    } catch (const ProgramEnd& end) {
        return end.status;
    } catch (const RunTimeError& error) {
        reportRunTimeError(error);
        return kRunTimeErrorStatus;
    }

    frmSpell window(dataSet, startup, &toolkit);
    toolkit.setParent(&window);
    window.showAtStart(startup.introduction);
    // Said once, here and below the window, which grows by the bar's height.
    if (const QString fonts = missingGujaratiFontMessage(); !fonts.isEmpty()) {
        std::cerr << fonts.toStdString() << '\n';
        window.statusBar()->setSizeGripEnabled(false);
        window.statusBar()->showMessage(fonts);
        window.setFixedHeight(window.height() + window.statusBar()->sizeHint().height());
    }
    return QApplication::exec();
}

} // namespace quorle::ui
