/*
 * Reads the system's clocks and resource counters; times come as seconds, of use only as
 * differences between two readings.
 */
#include "playtest/Usage.h"

#include <ctime>

#include <sys/resource.h>

namespace skyrowan {
namespace {

double secondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

} // namespace

double Usage::cpuSeconds() {
    return secondsOn(CLOCK_THREAD_CPUTIME_ID);
}

double Usage::processCpuSeconds() {
    return secondsOn(CLOCK_PROCESS_CPUTIME_ID);
}

double Usage::wallSeconds() {
    return secondsOn(CLOCK_MONOTONIC);
}

double Usage::peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts this peak in KiB, so 204,800 becomes 200 MiB.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace skyrowan
