#pragma once

#include <QImage>
#include <QString>

class QWidget;

// Pictures of a window, and what differs between two of them.
namespace ScreenComparison {

// The window's client area as it was last flushed to the screen: on the offscreen
// platform, its backing store. An area that a change forgot to repaint still shows what
// was there before.
QImage flushed(QWidget *window);

// The window painted afresh, every control and child window. The picture is painted over
// at the next call for a window of the same size.
QImage repainted(QWidget *window);

// Empty when the two have one size and every colour channel of every pixel differs by at
// most `tolerance`; otherwise where and how much they differ. A difference saves the
// expected and shown pictures and a map of what differs as PNG files, and names them.
QString difference(const QImage &expected, const QImage &shown, int tolerance, const QString &what);

} // namespace ScreenComparison
