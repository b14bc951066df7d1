/*
 * Runs one measurement by setting callbacks on the window's PaintProbe. start() reads the mode,
 * and afterSettling holds the work back until the first frame has painted and a fixed pause has
 * passed. measureIdle and finish print their figures and end the event loop with exit code 0. The
 * probe fires its callback only after the first paint, so start() must be called before the window
 * is shown.
 */
#include "bench_session.h"

#include "process_usage.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

// Long enough for the first ticks of the window's timers to have run.
constexpr int settlingMilliseconds = 1500;

} // namespace

BenchSession::BenchSession(QWidget *window)
    : m_window(window)
    , m_probe(window)
{
}

bool BenchSession::start(const QStringList &arguments)
{
    const QString mode = arguments.value(0);
    if (mode == u"first-frame") {
        m_probe.onFirstFrame = [] {
            std::printf("first-frame-us %lld\n", ProcessUsage::wallClockMicroseconds());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        };
        return true;
    }
    const double seconds = arguments.value(1).toDouble();
    // `seconds` reads as 0 when the second argument is missing or not a number, so idle needs a
    // positive time. A third argument must parse as a whole number, or start() returns false.
    if (mode == u"idle" && seconds > 0 && arguments.size() <= 3) {
        if (arguments.size() == 3) {
            bool ok = false;
            watchXServer(arguments.at(2).toLongLong(&ok));
            if (!ok)
                return false;
        }
        afterSettling([this, seconds] { measureIdle(seconds); });
        return true;
    }
    if (mode == u"rss") {
        afterSettling([this] { finish(); });
        return true;
    }
    return false;
}

void BenchSession::afterSettling(std::function<void()> work)
{
    // This replaces any callback set before it. The work starts on its own single-shot timer,
    // settlingMilliseconds after the first frame.
    m_probe.onFirstFrame = [work = std::move(work)] {
        QTimer::singleShot(settlingMilliseconds, work);
    };
}

void BenchSession::measureIdle(double seconds)
{
    m_probe.resetPaints();
    const double cpuBefore = ProcessUsage::cpuSeconds();
    const double serverBefore = m_xServerPid ? ProcessUsage::cpuSecondsOfProcess(m_xServerPid) : 0;
    const long long wallBefore = ProcessUsage::wallClockMicroseconds();
    // The wait is tied to m_window, so the timer never fires if the window is destroyed first. For
    // example, 2.5 seconds waits 2500 ms, and 0.05 CPU seconds over 2.5 wall seconds prints
    // 2.0000.
    QTimer::singleShot(int(seconds * 1000), m_window, [this, cpuBefore, serverBefore, wallBefore] {
        const double cpu = ProcessUsage::cpuSeconds() - cpuBefore;
        const double serverAfter = m_xServerPid ? ProcessUsage::cpuSecondsOfProcess(m_xServerPid) : 0;
        const double wall = double(ProcessUsage::wallClockMicroseconds() - wallBefore) / 1e6;
        std::printf("cpu-percent %.4f\n", 100.0 * cpu / wall);
        // cpuSecondsOfProcess returns a negative value when it cannot read the server, so a
        // reading below zero on either side means the difference would carry no meaning.
        if (m_xServerPid && (serverBefore < 0 || serverAfter < 0))
            std::printf("x-server-cpu-percent unreadable: no process %lld\n", m_xServerPid);
        else if (m_xServerPid)
            std::printf("x-server-cpu-percent %.4f\n", 100.0 * (serverAfter - serverBefore) / wall);
        std::printf("paints %d\n", m_probe.paints());
        finish();
    });
}

void BenchSession::finish()
{
    std::printf("peak-rss-kb %ld\n", ProcessUsage::peakResidentKilobytes());
    std::fflush(stdout);
    QCoreApplication::exit(0);
}
