#pragma once

#include <chrono>

namespace skyrowan {

/// Spaces the frames that a loop draws at a rate, on a steady grid, so that a late frame makes none hurry after it.
class FramePacer {
public:
    using Moment = std::chrono::steady_clock::time_point;

    void setRate(double framesPerSecond);
    /// True when a frame may be drawn at `now`, which then counts as drawn.
    bool takeFrame(Moment now);
    /// The earliest moment at which `takeFrame` says yes.
    Moment nextFrame() const { return _next; }

private:
    std::chrono::nanoseconds _interval{std::chrono::seconds(1) / 60};
    Moment _next{};
};

} // namespace skyrowan
