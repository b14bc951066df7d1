#pragma once

#include "toolkit/twips.h"

#include <QPushButton>

// A push button placed in twips. It is never a default button, so no key of its own
// is bound to it.
class CommandButton final : public QPushButton
{
public:
    CommandButton(QWidget *parent, const TwipsRect &twips, const QString &caption, const QFont &font)
        : QPushButton(caption, parent)
    {
        setFont(font);
        setAutoDefault(false);
        setDefault(false);
        setGeometry(twips.toPixels());
    }
};
