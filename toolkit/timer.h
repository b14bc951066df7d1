#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// A timer with an interval and an Enabled flag. Enabling a running timer leaves its
// count undisturbed; a timer enabled inside a handler ticks only after that handler.
class Timer final : public QObject
{
public:
    Timer(int intervalMilliseconds, bool enabled, QObject *parent = nullptr);

    int interval() const { return m_timer.interval(); }
    bool isEnabled() const { return m_timer.isActive(); }
    void setEnabled(bool enabled);

    std::function<void()> onTimer;

private:
    QTimer m_timer;
};
