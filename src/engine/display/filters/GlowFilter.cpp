/*
 * Lays the object's picture over a blurred silhouette of it in one colour. offset shifts the
 * silhouette, and both reach and process use it, so the page has room where the glow is drawn.
 */
#include "engine/display/filters/GlowFilter.h"

#include "engine/core/Property.h"
#include "engine/display/filters/FilterPass.h"

#include <algorithm>

namespace skyrowan {

const Property* GlowFilter::findProperty(std::string_view name) const {
    static constexpr Property PROPERTIES[] = {
        Property::of<&GlowFilter::alpha, &GlowFilter::setAlpha>("alpha"),
        Property::of<&GlowFilter::blur, &GlowFilter::setBlur>("blur"),
    };
    return Property::find(PROPERTIES, name, Filter::findProperty(name));
}

void GlowFilter::construct(std::uint32_t color, double alpha, double blur, double resolution) {
    _color = color;
    _alpha = alpha;
    _blur = blur;
    setResolution(resolution);
}

Padding GlowFilter::reach() const {
    const Point shift = offset();
    // A shift widens only the side it points to: blur 1 shifted 2 to the right needs 3 points left
    // and 5 right.
    return Padding::uniform(FilterPass::reachOfBlur(_blur)) +
           Padding{std::max(-shift.x, 0.0), std::max(shift.x, 0.0), std::max(-shift.y, 0.0), std::max(shift.y, 0.0)};
}

Filter::Page GlowFilter::process(FilterPass& pass, const Page& input) const {
    const Shading silhouette{Shading::Kind::Silhouette, {static_cast<float>(std::max(_alpha, 0.0))}};
    // shaded draws into a new page, so drawOver leaves the input alone even when the blur returned
    // it unchanged.
    Page output = pass.shaded(pass.blurred(input, _blur, _blur, resolution()), silhouette, _color, offset());
    pass.drawOver(output, input);
    return output;
}

} // namespace skyrowan
