/*
 * Wraps a coarse QTimer whose timeout runs onTimer if one is set. setEnabled acts only on a real
 * change, since start() on a running QTimer would restart its count.
 */
#include "toolkit/timer.h"

Timer::Timer(int intervalMilliseconds, bool enabled, QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(intervalMilliseconds);
    m_timer.setTimerType(Qt::CoarseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
        if (onTimer)
            onTimer();
    });
    setEnabled(enabled);
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == m_timer.isActive())
        return;
    if (enabled)
        m_timer.start();
    else
        m_timer.stop();
}
