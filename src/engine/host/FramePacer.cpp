#include "engine/host/FramePacer.h"

#include <algorithm>
#include <cstdint>

namespace skyrowan {

void FramePacer::setRate(double framesPerSecond, double displayRefresh) {
    _rate = displayRefresh > 0 ? std::min(framesPerSecond, displayRefresh) : framesPerSecond;
    _interval = std::chrono::nanoseconds(static_cast<std::int64_t>(1e9 / _rate));
}

bool FramePacer::takeFrame(Moment now) {
    if (now < nextFrame()) {
        return false;
    }
    _next += _interval;
    // After a pause the grid starts again from now, rather than owing the frames that were missed.
    if (_next <= now) {
        _next = now + _interval;
    }
    return true;
}

} // namespace skyrowan
