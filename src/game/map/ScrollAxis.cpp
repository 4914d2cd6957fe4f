/*
 * Turns finger movement into map movement, frame by frame, through two sums that decay separately:
 * one moves the map under the finger, the other after it lifts.
 */
#include "game/map/ScrollAxis.h"

#include <cmath>

namespace skyrowan {

namespace {

// Without this cut to 0 the decay would never finish, and `isGliding` tests for exactly 0.
double snapped(double delta) {
    return std::abs(delta) < 1 ? 0 : delta;
}

} // namespace

void ScrollAxis::drag(double movement) {
    _glide += movement;
    _lag += movement;
}

void ScrollAxis::release() {
    if (_lag == 0) {
        stopGlide();
    }
}

double ScrollAxis::step(const ScrollTuning& tuning, bool isTouching) {
    const double glided = _glide / tuning.glideSmoothing;
    _glide = snapped(_glide - glided * tuning.retardation);
    if (!isTouching) {
        return isGliding() ? glided * tuning.glideGain : 0;
    }
    const double followed = _lag / tuning.dragSmoothing;
    _lag = snapped(_lag - followed);
    return followed * tuning.dragGain;
}

} // namespace skyrowan
