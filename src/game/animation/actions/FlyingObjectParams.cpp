/*
 * Names the record's fields for configuration, chooses the curve by screen orientation, and
 * mirrors a flight by exchanging x and y in its control points.
 */
#include "game/animation/actions/FlyingObjectParams.h"

#include "game/shell/DisplayManager.h"

namespace skyrowan {
namespace {

void swapPairs(std::vector<double>& points) {
    // The points 0.2, 0.8 become 0.8, 0.2; a last number without a partner stays put.
    for (std::size_t second = 1; second < points.size(); second += 2) {
        std::swap(points[second - 1], points[second]);
    }
}

} // namespace

void FlyingObjectParams::describe(Members<FlyingObjectParams>& members) {
    members.field("duration", &FlyingObjectParams::duration);
    members.field("transition", &FlyingObjectParams::transition);
    members.field("useUnitCurveCoords", &FlyingObjectParams::useUnitCurveCoords);
    members.field("curve", &FlyingObjectParams::_curve);
    members.field("curvePortrait", &FlyingObjectParams::curvePortrait);
}

Ref<FlyingObjectParams> FlyingObjectParams::invert(FlyingObjectParams* original) {
    if (!original || original->curve().empty()) {
        return original;
    }
    // Works on a clone, so the original keeps its curves; both are swapped, so the mirror holds
    // after a change of orientation too.
    const auto mirror = original->clone();
    swapPairs(mirror->_curve);
    swapPairs(mirror->curvePortrait);
    return mirror;
}

Ref<FlyingObjectParams> FlyingObjectParams::clone() const {
    return make<FlyingObjectParams>(this);
}

const std::vector<double>& FlyingObjectParams::curve() const {
    // Portrait falls back to the common curve when it has none of its own.
    return curvePortrait.empty() || DisplayManager::isLandscapeOrientation() ? _curve : curvePortrait;
}

} // namespace skyrowan
