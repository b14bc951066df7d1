#include "toolkit/form.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

Qt::WindowFlags flagsFor(Form::ControlBox controlBox)
{
    if (controlBox == Form::ControlBox::Shown)
        return Qt::Window;
    // A caption and a resizable border, but no system menu and no caption buttons.
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

} // namespace

Form::Form(const QString &caption, float clientWidthTwips, float clientHeightTwips, ControlBox controlBox)
    : Surface(nullptr, flagsFor(controlBox))
{
    setWindowTitle(caption);
    resize(twipsToPixels(clientWidthTwips), twipsToPixels(clientHeightTwips));
}

void Form::showCentred()
{
    if (!isVisible()) {
        // The client area is centred; the window system's frame lies around it.
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect client(QPoint(), size());
            client.moveCenter(screen->availableGeometry().center());
            setGeometry(client);
        }
    }
    // A minimised window comes back as it was before, maximised or not: shown but
    // minimised, it would be nowhere on the screen.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}
