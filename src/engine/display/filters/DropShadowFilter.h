#pragma once

#include "engine/display/filters/GlowFilter.h"

namespace skyrowan {

/// A glow that lies at a distance from the object.
class DropShadowFilter : public GlowFilter {
public:
    const Property* findProperty(std::string_view name) const override;

    /// The angle is clockwise from the right, in radians.
    void construct(double distance = 4, double angle = 0.785, std::uint32_t color = 0, double alpha = 0.5,
                   double blur = 1, double resolution = 0.5);

    double distance() const { return _distance; }
    void setDistance(double distance) { change(_distance, distance); }
    double angle() const { return _angle; }
    void setAngle(double angle) { change(_angle, angle); }

protected:
    Point offset() const override;

private:
    double _distance = 4;
    double _angle = 0.785;
};

} // namespace skyrowan
