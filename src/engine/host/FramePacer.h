#pragma once

#include <chrono>

namespace skyrowan {

/// Spaces the frames that a loop draws at a rate, on a steady grid, so that a late frame makes none hurry after it. A
/// frame may come a quarter of the interval early, so that a loop that wakes on a grid of its own at the same rate
/// draws at each of its wakes rather than waking again for the frame.
class FramePacer {
public:
    using Moment = std::chrono::steady_clock::time_point;

    /// At most the display's refresh, where it tells one (above 0): frames it cannot show would be drawn for nobody.
    void setRate(double framesPerSecond, double displayRefresh = 0);
    double rate() const { return _rate; }
    /// True when a frame may be drawn at `now`, which then counts as drawn.
    bool takeFrame(Moment now);
    /// The earliest moment at which `takeFrame` says yes.
    Moment nextFrame() const { return _next - _interval / 4; }

private:
    double _rate = 60;
    std::chrono::nanoseconds _interval{std::chrono::seconds(1) / 60};
    Moment _next{};
};

} // namespace skyrowan
