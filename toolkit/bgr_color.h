#pragma once

#include <QColor>

// Colours as the window designs write them: 0x00BBGGRR, red in the lowest byte.
using BgrColor = quint32;

inline QColor colorFromBgr(BgrColor bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

inline BgrColor bgrFromColor(const QColor &color)
{
    return BgrColor(color.red()) | BgrColor(color.green()) << 8 | BgrColor(color.blue()) << 16;
}
