/*
 * Provides the drawing steps of a filter on pages of one fixed size. Lengths arrive in points and
 * become page pixels through _pixelsPerPoint. A blur runs as two shaded draws, along x and then
 * along y, and every step goes through draw and its one painter.
 */
#include "engine/display/filters/FilterPass.h"

#include "engine/render/TexturePage.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

constexpr double DEVIATIONS_REACHED = 3;
constexpr double MOST_SAMPLES_ON_A_SIDE = 12;
/// In pixels: a blur that changes nothing visible.
constexpr double LEAST_DEVIATION = 0.2;

} // namespace

FilterPass::FilterPass(int width, int height, double pixelsPerPoint)
    : _area{0, 0, width, height}, _pixelsPerPoint(pixelsPerPoint) {}

double FilterPass::reachOfBlur(double deviation) {
    return DEVIATIONS_REACHED * std::abs(deviation);
}

FilterPass::Page FilterPass::newPage() const {
    return std::make_shared<TexturePage>(Bitmap{_area.width, _area.height, {}});
}

FilterPass::Page FilterPass::shaded(const Page& input, const Shading& shading, std::uint32_t color, Point offset) {
    Page output = newPage();
    draw(output, input, {.blendMode = BlendMode::None, .shading = &shading}, color, offset);
    return output;
}

FilterPass::Page FilterPass::blurred(const Page& input, double deviationX, double deviationY, double resolution) {
    return blurredAlong(blurredAlong(input, {1, 0}, deviationX, resolution), {0, 1}, deviationY, resolution);
}

FilterPass::Page FilterPass::blurredAlong(const Page& input, Point direction, double deviation, double resolution) {
    const double pixels = std::abs(deviation) * _pixelsPerPoint;
    if (!(pixels >= LEAST_DEVIATION)) {
        // Hands back the input page itself and not a copy, also for a deviation that is not a
        // number, so a caller must not draw into a blur's result.
        return input;
    }
    const double reach = reachOfBlur(pixels);
    // Samples lie at least a pixel apart, and a low resolution never spreads them wider than the
    // deviation. The last term caps their number: a deviation of 8 pixels reaches 24, so the
    // stride is 2, with 12 samples on a side.
    const double stride = std::max({1.0, std::min(1 / resolution, pixels), reach / MOST_SAMPLES_ON_A_SIDE});
    return shaded(input, {Shading::Kind::Blur,
                          {static_cast<float>(direction.x * stride / _area.width),
                           static_cast<float>(direction.y * stride / _area.height),
                           static_cast<float>(std::ceil(reach / stride)), static_cast<float>(pixels / stride)}});
}

void FilterPass::drawOver(const Page& target, const Page& top) {
    draw(target, top, {}, 0xffffff, {});
}

void FilterPass::draw(const Page& target, const Page& source, const Brush& brush, std::uint32_t color, Point offset) {
    const Point shift = offset * _pixelsPerPoint;
    Patch patch = Patch::showingPage(Painter::rectangleOf(_area).translated(shift.x, shift.y));
    patch.tint(color);
    _painter.begin({target, _area, {}, {}});
    _painter.draw({&patch, 1}, source, brush);
    _painter.finish();
}

} // namespace skyrowan
