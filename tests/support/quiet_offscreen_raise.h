#pragma once

#include <QtGlobal>
#include <QString>

// On the offscreen platform every show of a window prints "This plugin does not support
// raise()". A long run prints thousands, and after 2,000 messages Qt Test prints none, so
// the run's own lines would be lost. This drops exactly that message and hands every
// other one on to the handler that was there before, Qt Test's own.
//
// Install it once Qt Test runs (from a test function or a fixture), not before: Qt Test
// puts its handler in place when it starts, on top of any that was there.
inline void quietOffscreenRaise()
{
    static QtMessageHandler forwardTo = nullptr;
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    forwardTo = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (type == QtWarningMsg && message == QLatin1String("This plugin does not support raise()"))
            return;
        if (forwardTo)
            forwardTo(type, context, message);
    });
}
