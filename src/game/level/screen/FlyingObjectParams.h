/*
 * Holds the settings of one flight along a curve. They are bound by name in the member table, and
 * the curve is chosen between an upright and a general list of numbers each time it is read.
 */
#pragma once

#include "foundation/records/Record.h"
#include "game/shell/DisplayManager.h"

namespace skyrowan {

/// One curved flight.
// TODO(screen): `invert` and `clone`.
class FlyingObjectParams : public Record<FlyingObjectParams> {
public:
    static void describe(Members<FlyingObjectParams>& members) {
        members.field("duration", &FlyingObjectParams::duration);
        members.field("transition", &FlyingObjectParams::transition);
        members.field("useUnitCurveCoords", &FlyingObjectParams::useUnitCurveCoords);
        members.field("curve", &FlyingObjectParams::_curve);
        members.field("curvePortrait", &FlyingObjectParams::curvePortrait);
    }

    /// The portrait curve, where there is one and the screen is upright.
    const std::vector<double>& curve() const {
        // The orientation is asked at each call, so a reference kept while the screen turns may
        // still name the other list. An empty portrait list means that the general curve serves
        // both orientations.
        return curvePortrait.empty() || DisplayManager::isLandscapeOrientation() ? _curve : curvePortrait;
    }
    void setCurve(std::vector<double> curve) { _curve = std::move(curve); }

    double duration = 0;
    std::string transition = "linear";
    bool useUnitCurveCoords = true;
    std::vector<double> curvePortrait;

private:
    std::vector<double> _curve;
};

} // namespace skyrowan
