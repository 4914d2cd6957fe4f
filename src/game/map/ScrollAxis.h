#pragma once

#include "game/map/EpisodeViewConfig.h"

namespace skyrowan {

/// The inertia of one axis of a map. It advances by frames, not by time.
class ScrollAxis {
public:
    void drag(double movement);
    /// A glide follows only if the map was still catching up with the finger.
    void release();
    /// Returns how far the map moves in this frame.
    double step(const ScrollTuning& tuning, bool isTouching);
    void stopGlide() { _glide = 0; }
    void stop() { _glide = _lag = 0; }
    bool isGliding() const { return _glide != 0; }

private:
    /// A decaying sum of the finger's movements.
    double _glide = 0;
    /// The finger's movement that the map has yet to follow.
    double _lag = 0;
};

} // namespace skyrowan
