#include "toolkit/command_button.h"

#include <QKeyEvent>

namespace {

bool isEnter(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// The same key event with Space in place of Enter, for the button's own Space handling
// (pressed look, Escape cancelling a held key, losing the focus while held).
QKeyEvent asSpace(const QKeyEvent *event)
{
    return QKeyEvent(event->type(), Qt::Key_Space, event->modifiers(), event->nativeScanCode(),
                     event->nativeVirtualKey(), event->nativeModifiers(), QStringLiteral(" "),
                     event->isAutoRepeat(), quint16(event->count()));
}

} // namespace

CommandButton::CommandButton(QWidget *parent, const TwipsRect &twips, const QString &caption, const QFont &font)
    : QPushButton(caption, parent)
{
    setFont(font);
    // An auto-default button would take Enter wherever the focus is in a dialog and draw
    // a default frame.
    setAutoDefault(false);
    setDefault(false);
    setGeometry(twips.toPixels());
}

void CommandButton::keyPressEvent(QKeyEvent *event)
{
    if (!isEnter(event)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    QKeyEvent space = asSpace(event);
    QPushButton::keyPressEvent(&space);
    event->setAccepted(space.isAccepted());
}

void CommandButton::keyReleaseEvent(QKeyEvent *event)
{
    if (!isEnter(event)) {
        QPushButton::keyReleaseEvent(event);
        return;
    }
    QKeyEvent space = asSpace(event);
    QPushButton::keyReleaseEvent(&space);
    event->setAccepted(space.isAccepted());
}
