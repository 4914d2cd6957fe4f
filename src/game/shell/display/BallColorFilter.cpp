/*
 * Offers "brightness" as a named property beside those of the base filter.
 */
#include "game/shell/display/BallColorFilter.h"

#include "engine/core/Property.h"

namespace skyrowan {

const Property* BallColorFilter::findProperty(std::string_view name) const {
    static constexpr Property PROPERTIES[] = {
        Property::of<&BallColorFilter::brightness, &BallColorFilter::setBrightness>("brightness"),
    };
    return Property::find(PROPERTIES, name, ColorMatrixFilter::findProperty(name));
}

void BallColorFilter::setBrightness(double brightness) {
    _brightness = brightness;
    // The matrix is cleared first, so that the steps of a tween replace one another instead of
    // adding up.
    reset();
    adjustBrightness(brightness);
}

} // namespace skyrowan
