#pragma once

#include "foundation/records/Record.h"

#include <string>
#include <vector>

namespace skyrowan {

/// The curve and the timing of one case of a flight.
class FlyingObjectParams : public Record<FlyingObjectParams> {
public:
    static void describe(Members<FlyingObjectParams>& members);
    /// The case mirrored across the straight line of its flight; one without a curve is its own mirror.
    static Ref<FlyingObjectParams> invert(FlyingObjectParams* original);

    Ref<FlyingObjectParams> clone() const;
    /// The control points for the screen's orientation, as x and y in turn.
    const std::vector<double>& curve() const;
    void setCurve(std::vector<double> points) { _curve = std::move(points); }

    double duration = 0;
    std::string transition = "linear";
    /// (0, 0) is then the start and (1, 1) the end; otherwise points are fractions of the coordinate space.
    bool useUnitCurveCoords = true;
    std::vector<double> curvePortrait;

private:
    std::vector<double> _curve;
};

} // namespace skyrowan
