#include "engine/display/filters/BlurFilter.h"

#include "engine/core/Property.h"
#include "engine/display/filters/FilterPass.h"

namespace skyrowan {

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

Padding BlurFilter::reach() const {
    const double across = FilterPass::reachOfBlur(_blurX);
    const double down = FilterPass::reachOfBlur(_blurY);
    return {across, across, down, down};
}

Filter::Page BlurFilter::process(FilterPass& pass, const Page& input) const {
    return pass.blurred(input, _blurX, _blurY);
}

} // namespace skyrowan
