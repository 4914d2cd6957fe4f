#pragma once

#include "engine/core/Geometry.h"
#include "engine/display/filters/Filter.h"

#include <cstdint>

namespace skyrowan {

/// Puts a blurred silhouette of one colour behind the object.
class GlowFilter : public Filter {
public:
    const Property* findProperty(std::string_view name) const override;

    void construct(std::uint32_t color = 0xffff00, double alpha = 1, double blur = 1, double resolution = 0.5);

    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t color) { change(_color, color); }
    /// Above 1 the glow grows denser, up to a solid outline.
    double alpha() const { return _alpha; }
    void setAlpha(double alpha) { change(_alpha, alpha); }
    double blur() const { return _blur; }
    void setBlur(double blur) { change(_blur, blur); }

protected:
    /// Of the silhouette from the object, in points.
    virtual Point offset() const { return {}; }
    /// The object itself stays sharp whatever the resolution.
    double inputResolution(double) const override { return 1; }
    Padding reach() const override;
    Page process(FilterPass& pass, const Page& input) const override;

private:
    std::uint32_t _color = 0xffff00;
    double _alpha = 1;
    double _blur = 1;
};

} // namespace skyrowan
