#pragma once

#include "paint_probe.h"

#include <QStringList>

#include <functional>

class QWidget;

// One measurement on one shown window, chosen by the command line; the figures go to
// standard output as "name value" lines, which scripts/bench.sh reads.
//   first-frame     the wall clock when the first frame is on the screen, then the end
//   idle SECONDS [X_SERVER_PID]
//                   CPU share and paints over that time, after a settling second; with
//                   the X server's process id, that server's CPU share over it too
//   rss             the peak resident memory after the window has shown and settled
class BenchSession
{
public:
    explicit BenchSession(QWidget *window);

    // Sets up the measurement named by the arguments; false if it names none of the above.
    bool start(const QStringList &arguments);

    // Runs `work` once the first frame is on the screen and the window has settled.
    void afterSettling(std::function<void()> work);
    // Also measures the CPU share of this process (the X server) in measureIdle().
    void watchXServer(long long pid) { m_xServerPid = pid; }
    // Measures CPU share and paints over `seconds` from now, prints them and ends.
    void measureIdle(double seconds);
    // Prints the peak resident memory and ends the event loop.
    void finish();

    PaintProbe &probe() { return m_probe; }

private:
    QWidget *m_window;
    PaintProbe m_probe;
    long long m_xServerPid = 0;
};
