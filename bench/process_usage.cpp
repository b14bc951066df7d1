/*
 * Reads CPU time, peak resident memory and wall-clock time for this process through getrusage and
 * the system clock. For another process it reads CPU time only, by process id, from the per-thread
 * files under /proc.
 */
#include "process_usage.h"

#include <QDir>
#include <QFile>

#include <sys/resource.h>

#include <chrono>

namespace ProcessUsage {

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double cpuSecondsOfProcess(long long pid)
{
    // The kernel's tick-based counts (/proc/PID/stat) come in hundredths of a second,
    // too coarse for a server that idles at a few hundredths of a percent.
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    // A process that is gone has no task directory, so the list is empty and the function returns
    // -1. A thread that vanishes or cannot be parsed part way through also returns -1.
    const QStringList threads = QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (threads.isEmpty())
        return -1;
    double seconds = 0;
    for (const QString &thread : threads) {
        QFile schedstat(tasks + u'/' + thread + QStringLiteral("/schedstat"));
        if (!schedstat.open(QIODevice::ReadOnly))
            return -1;
        bool ok = false;
        // The first field of schedstat is the thread's time on the CPU in nanoseconds.
        const double nanoseconds = schedstat.readAll().split(' ').value(0).toDouble(&ok);
        if (!ok)
            return -1;
        seconds += nanoseconds / 1e9;
    }
    return seconds;
}

long peakResidentKilobytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // On Linux, ru_maxrss is counted in kilobytes.
    return usage.ru_maxrss;
}

long long wallClockMicroseconds()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace ProcessUsage
