#pragma once

#include "engine/core/Geometry.h"
#include "engine/display/Painter.h"

#include <cstdint>
#include <memory>

namespace skyrowan {

/// The steps that filters are made of, on pages of one size; lengths are in points of the stage.
class FilterPass {
public:
    using Page = std::shared_ptr<TexturePage>;

    FilterPass(int width, int height, double pixelsPerPoint);

    /// How far a blur carries a pixel.
    static double reachOfBlur(double deviation);

    Page newPage() const;
    Page shaded(const Page& input, const Shading& shading, std::uint32_t color = 0xffffff, Point offset = {});
    /// A resolution below 1 takes fewer samples.
    Page blurred(const Page& input, double deviationX, double deviationY, double resolution = 1);
    void drawOver(const Page& target, const Page& top);

private:
    Page blurredAlong(const Page& input, Point direction, double deviation, double resolution);
    void draw(const Page& target, const Page& source, const Brush& brush, std::uint32_t color, Point offset);

    Painter _painter;
    PixelRect _area;
    double _pixelsPerPoint;
};

} // namespace skyrowan
