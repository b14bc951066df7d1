#pragma once

#include "toolkit/surface.h"

// A top-level window whose client area is a surface of windowless controls, sized in
// twips and shown centred on the screen.
class Form : public Surface
{
public:
    enum class ControlBox { Shown, None };

    Form(const QString &caption, float clientWidthTwips, float clientHeightTwips, ControlBox controlBox);

    // Shows the window in front, centred on the screen when it was hidden, and restored
    // when it was minimised.
    void showCentred();
};
