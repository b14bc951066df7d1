#pragma once

#include "toolkit/twips.h"

#include <QPushButton>

class QKeyEvent;

// A push button placed in twips. It is never a default button, so no key of its own
// is bound to it; the keys that press it act only while it holds the focus.
class CommandButton final : public QPushButton
{
public:
    CommandButton(QWidget *parent, const TwipsRect &twips, const QString &caption, const QFont &font);

protected:
    // Enter and the keypad's Enter press the focused button as Space does: down on the
    // key's press, a click on its release.
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
};
