#pragma once

// What the kernel has counted for this process: the figures the benchmarks compare.
namespace ProcessUsage {

// User and system time of every thread of the process so far, in seconds.
double cpuSeconds();
// CPU time of every thread of another process so far, in seconds, from the scheduler's
// nanosecond account; negative if the process cannot be read.
double cpuSecondsOfProcess(long long pid);
// The most resident memory the process has had at any moment, in kilobytes.
long peakResidentKilobytes();
// Microseconds since the epoch, the clock that bash's $EPOCHREALTIME reads, so a script
// can time a process from its launch to a moment inside it.
long long wallClockMicroseconds();

} // namespace ProcessUsage
