#pragma once
// The benchmarks' widgets on the offscreen platform unless QT_QPA_PLATFORM
// asks for another: call before the QApplication is made.
#include <QtGlobal>

inline void useOffscreenUnlessAsked()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
