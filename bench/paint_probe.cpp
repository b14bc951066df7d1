/*
 * Counts every paint event in the application through an event filter installed for the probe's
 * lifetime. It fires onFirstFrame once, after m_window's first paint.
 */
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

int PaintProbe::paintEverythingPending()
{
    constexpr int quietRoundsToStop = 3;
    const int before = m_paints;
    for (int quietRounds = 0; quietRounds < quietRoundsToStop;) {
        const int painted = m_paints;
        QCoreApplication::processEvents();
        // Any round that paints resets the count, so the loop ends only after three rounds in a
        // row without a new paint.
        quietRounds = m_paints == painted ? quietRounds + 1 : 0;
    }
    return m_paints - before;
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
    // Returning false lets every event reach its widget, so the probe only observes.
    return false;
}
