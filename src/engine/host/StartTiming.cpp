/*
 * Measures a launch frame by frame and prints what it finds as JSON lines. Each frame is enclosed
 * by frameBegins and frameEnds on the same thread, since its cost is the difference between two
 * readings of that thread's CPU clock. The rest happens in frameEnds: it notes the first picture,
 * then the first screen, takes the baselines of the settled seconds by the steady clock, and
 * prints the summary once the time is up.
 */
#include "engine/host/StartTiming.h"

#include "engine/core/Numbers.h"
#include "engine/render/Renderer.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace skyrowan {
namespace {

constexpr double KIB_PER_MIB = 1024;

double millisecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * MILLISECONDS_PER_SECOND + static_cast<double>(now.tv_nsec) / 1e6;
}

// Linux gives ru_maxrss in KiB, so 524288 is 512 MiB. It is the highest value so far and does not
// fall when memory is freed.
double peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / KIB_PER_MIB;
}

double processCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // A time of 1 s and 250000 µs gives 1000 + 250 = 1250 ms.
    const auto ms = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * MILLISECONDS_PER_SECOND +
               static_cast<double>(time.tv_usec) / MILLISECONDS_PER_SECOND;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

std::chrono::steady_clock::duration secondsOf(double seconds) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

} // namespace

// The settled seconds take at most half of the watch: one of 10 s settles at 8 s, one of 3 s at
// 1.5 s.
StartTiming::StartTiming(double seconds, double toldFrameCpuMs)
    : _end(std::chrono::steady_clock::now() + secondsOf(seconds)),
      _settled(_end - secondsOf(std::min(seconds / 2, SETTLED_SECONDS))), _toldFrameCpuMs(toldFrameCpuMs) {}

void StartTiming::frameBegins() {
    _frameCpuStart = millisecondsOn(CLOCK_THREAD_CPUTIME_ID);
}

bool StartTiming::frameEnds(bool hasPresented, bool isFirstScreen, std::int64_t paintedPixels) {
    const double cpuMs = millisecondsOn(CLOCK_THREAD_CPUTIME_ID) - _frameCpuStart;
    if (hasPresented && !std::exchange(_hasPresented, true)) {
        tell("firstPicture", cpuMs);
    }
    // The frame that brings the first screen is told but not counted; counting starts with the one
    // after it.
    if (_hasFirstScreen) {
        ++_frames;
        // With a told cost of 20 ms, a frame of 60 ms is a stall, one of 30 ms a "frame", and one
        // of 10 ms is not told. A told cost of 0 turns "frame" off.
        if (cpuMs > STALL_CPU_MS) {
            ++_stalls;
            tell("stall", cpuMs);
        } else if (_toldFrameCpuMs > 0 && cpuMs > _toldFrameCpuMs) {
            tell("frame", cpuMs);
        }
        _longestFrameCpuMs = std::max(_longestFrameCpuMs, cpuMs);
    } else if (isFirstScreen && _hasPresented) {
        _hasFirstScreen = true;
        tell("firstScreen", cpuMs);
    }
    const auto now = std::chrono::steady_clock::now();
    // The first frame to end in the settled seconds only takes the baselines, so its own pixels
    // stay out of the averages.
    if (now >= _settled && _settledCpuStartMs < 0) {
        _settledCpuStartMs = processCpuMs();
        _settledShadedStart = Renderer::current().shadedPixels();
    } else if (_settledCpuStartMs >= 0 && hasPresented) {
        ++_settledFrames;
        _settledPixels += paintedPixels;
    }
    if (now < _end) {
        return false;
    }
    tellEnd();
    return true;
}

void StartTiming::tell(const char* event, double cpuMs) const {
    fmt::print(R"({{"event":"{}","atMs":{:.2f},"cpuMs":{:.2f},"processCpuMs":{:.2f}}})"
               "\n",
               event, millisecondsOn(CLOCK_MONOTONIC), cpuMs, processCpuMs());
    // Standard output into a pipe is buffered, so without this the reader would get the line late.
    std::fflush(stdout);
}

void StartTiming::tellEnd() const {
    const double settledMs = std::chrono::duration<double, std::milli>(_end - _settled).count();
    // The CPU time is that of all threads, so the share can exceed 1: 500 ms of it in 2000 ms is
    // 0.25.
    const double settledCpuShare = _settledCpuStartMs < 0 ? 0 : (processCpuMs() - _settledCpuStartMs) / settledMs;
    const std::int64_t settledPixelsAFrame = _settledFrames > 0 ? _settledPixels / _settledFrames : 0;
    const std::int64_t settledShadedAFrame =
        _settledFrames > 0 ? (Renderer::current().shadedPixels() - _settledShadedStart) / _settledFrames : 0;
    fmt::print(R"({{"event":"end","atMs":{:.2f},"firstScreen":{},"frames":{},"stalls":{},"longestFrameCpuMs":{:.2f},)"
               R"("peakMiB":{:.2f},"settledFrames":{},"settledSeconds":{:.2f},"settledCpuShare":{:.4f},)"
               R"("settledPixelsAFrame":{},"settledShadedAFrame":{}}})"
               "\n",
               millisecondsOn(CLOCK_MONOTONIC), _hasFirstScreen, _frames, _stalls, _longestFrameCpuMs, peakMiB(),
               _settledFrames, settledMs / MILLISECONDS_PER_SECOND, settledCpuShare, settledPixelsAFrame,
               settledShadedAFrame);
    std::fflush(stdout);
}

} // namespace skyrowan
