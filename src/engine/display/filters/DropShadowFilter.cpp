/*
 * Turns a distance and an angle into the shift that GlowFilter applies to its blurred silhouette
 * and counts in its reach; all drawing is left to that class.
 */
#include "engine/display/filters/DropShadowFilter.h"

#include "engine/core/Property.h"

#include <cmath>

namespace skyrowan {

const Property* DropShadowFilter::findProperty(std::string_view name) const {
    static constexpr Property PROPERTIES[] = {
        Property::of<&DropShadowFilter::distance, &DropShadowFilter::setDistance>("distance"),
        Property::of<&DropShadowFilter::angle, &DropShadowFilter::setAngle>("angle"),
    };
    return Property::find(PROPERTIES, name, GlowFilter::findProperty(name));
}

void DropShadowFilter::construct(double distance, double angle, std::uint32_t color, double alpha, double blur,
                                 double resolution) {
    GlowFilter::construct(color, alpha, blur, resolution);
    _distance = distance;
    _angle = angle;
}

// With y pointing down, a distance of 4 at 0.785 gives about (2.83, 2.83), to the lower right.
Point DropShadowFilter::offset() const {
    return Point{std::cos(_angle), std::sin(_angle)} * _distance;
}

} // namespace skyrowan
