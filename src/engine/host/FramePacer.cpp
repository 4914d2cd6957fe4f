#include "engine/host/FramePacer.h"

#include <cstdint>

namespace skyrowan {

void FramePacer::setRate(double framesPerSecond) {
    _interval = std::chrono::nanoseconds(static_cast<std::int64_t>(1e9 / framesPerSecond));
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
