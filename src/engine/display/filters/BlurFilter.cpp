#include "engine/display/filters/BlurFilter.h"

#include "engine/core/Property.h"
#include "engine/display/filters/FilterPass.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

/// In pixels of the page that the blur works on: a deviation this wide still looks the same when the page is
/// scaled up.
constexpr double LEAST_WORKING_DEVIATION = 1.5;
/// Scaled up further, the edges of what lies behind would show steps.
constexpr double SMALLEST_WORKING_SCALE = 0.5;

} // namespace

const Property* BlurFilter::findProperty(std::string_view name) const {
    static constexpr Property PROPERTIES[] = {
        Property::of<&BlurFilter::blurX, &BlurFilter::setBlurX>("blurX"),
        Property::of<&BlurFilter::blurY, &BlurFilter::setBlurY>("blurY"),
    };
    return Property::find(PROPERTIES, name, Filter::findProperty(name));
}

void BlurFilter::construct(double blurX, double blurY, double resolution) {
    _blurX = blurX;
    _blurY = blurY;
    setResolution(resolution);
}

/// A blur keeps no detail finer than its deviation, so a wide one works on fewer pixels than the screen has: at half
/// the size it costs about an eighth, and scaled up it looks the same. A blur along one direction only keeps the
/// detail across it and works at full size.
double BlurFilter::inputResolution(double pixelsPerPoint) const {
    const double narrower = std::min(std::abs(_blurX), std::abs(_blurY)) * pixelsPerPoint;
    if (!(narrower > LEAST_WORKING_DEVIATION)) {
        return resolution();
    }
    return std::min(resolution(), std::max(SMALLEST_WORKING_SCALE, LEAST_WORKING_DEVIATION / narrower));
}

Padding BlurFilter::reach() const {
    const double across = FilterPass::reachOfBlur(_blurX);
    const double down = FilterPass::reachOfBlur(_blurY);
    return {across, across, down, down};
}

Filter::Page BlurFilter::process(FilterPass& pass, const Page& input) const {
    return pass.blurred(input, _blurX, _blurY);
}

} // namespace skyrowan
