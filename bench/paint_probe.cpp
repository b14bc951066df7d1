#include "paint_probe.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

PaintProbe::PaintProbe(QWidget *window)
    : m_window(window)
{
    qApp->installEventFilter(this);
}

PaintProbe::~PaintProbe()
{
    qApp->removeEventFilter(this);
}

bool PaintProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint)
        return false;
    ++m_paints;
    if (watched == m_window && !m_framed) {
        m_framed = true;
        // The paint and its flush to the screen run in one go; a zero timer fires after both.
        QTimer::singleShot(0, this, [this] {
            if (onFirstFrame)
                onFirstFrame();
        });
    }
    return false;
}
