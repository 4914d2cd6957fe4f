/*
 * Turns win rates into a picture by painting small squares of pixels onto a white bitmap. Series
 * and episode starts are gathered first, then draw() lays down grid, episode marks and curves in
 * that order, so later strokes cover earlier ones.
 */
#include "playtest/design/CurvePlot.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

constexpr int MARGIN = 24;
constexpr std::uint32_t WHITE = 0xffffff;
constexpr std::uint32_t GRID = 0xdddddd;
constexpr std::uint32_t EPISODE = 0x999999;
constexpr double GRID_STEP = 0.2;

} // namespace

CurvePlot::CurvePlot(int width, int height) : _width(width), _height(height) {}

double CurvePlot::xOf(std::size_t index, std::size_t count) const {
    // The first level sits on the left margin and the last on the right; a lone level stays left,
    // which avoids dividing by zero.
    return MARGIN + (count > 1 ? index * (_width - 2.0 * MARGIN) / (count - 1) : 0);
}

double CurvePlot::yOf(double rate) const {
    return _height - MARGIN - rate * (_height - 2.0 * MARGIN);
}

void CurvePlot::dot(Bitmap& picture, int x, int y, std::uint32_t rgb, int radius) {
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            picture.setOpaque(x + dx, y + dy, rgb);
        }
    }
}

void CurvePlot::line(Bitmap& picture, double x0, double y0, double x1, double y1, std::uint32_t rgb,
                     int thickness) const {
    // One step per pixel of the longer axis leaves no gaps: (0,0) to (10,4) takes 10 steps. At
    // least one step keeps the division below valid when both ends coincide.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::max(std::abs(x1 - x0), std::abs(y1 - y0)))));
    for (int step = 0; step <= steps; ++step) {
        const double share = step / static_cast<double>(steps);
        dot(picture, static_cast<int>(std::lround(x0 + (x1 - x0) * share)),
            static_cast<int>(std::lround(y0 + (y1 - y0) * share)), rgb, thickness / 2);
    }
}

Bitmap CurvePlot::draw() const {
    Bitmap picture = Bitmap::filled(_width, _height, WHITE);
    // The slack keeps the line at 1 even if repeated additions round slightly above it.
    for (double rate = 0; rate <= 1 + 1e-9; rate += GRID_STEP) {
        line(picture, MARGIN, yOf(rate), _width - MARGIN, yOf(rate), GRID, 1);
    }
    const std::size_t count = _series.empty() ? 0 : _series.front().rates.size();
    for (const int start : _episodeStarts) {
        // Halfway between the levels on either side: start 10 falls between indices 9 and 10,
        // start 0 on the left margin.
        const double x = (xOf(start, count) + xOf(std::max(start - 1, 0), count)) / 2;
        line(picture, x, MARGIN / 2.0, x, _height - MARGIN / 2.0, EPISODE, 1);
    }
    for (const Series& series : _series) {
        for (std::size_t index = 0; index < series.rates.size(); ++index) {
            const double x = xOf(index, series.rates.size());
            const double y = yOf(series.rates[index]);
            if (index > 0) {
                line(picture, xOf(index - 1, series.rates.size()), yOf(series.rates[index - 1]), x, y, series.rgb, 3);
            }
            dot(picture, static_cast<int>(x), static_cast<int>(y), series.rgb, 3);
        }
    }
    return picture;
}

} // namespace skyrowan
