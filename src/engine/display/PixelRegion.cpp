#include "engine/display/PixelRegion.h"

#include "engine/core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace skyrowan {
namespace {

/// Joining two parts is worth this many pixels more than they cover apart: each painting walks the whole scene.
constexpr std::int64_t PIXELS_A_PAINTING = 64 * 64;

/// A turned quad is covered by this many bands at most, each at least `LEAST_BAND` rows high.
constexpr int MOST_BANDS = 4;
constexpr int LEAST_BAND = 16;
/// A quad that fills this much of its box is all but upright: bands would save little.
constexpr double UPRIGHT_FILL = 0.9;

std::int64_t areaOf(const PixelRect& rect) {
    return static_cast<std::int64_t>(rect.width) * rect.height;
}

/// The pixels that joining the two would paint in excess of painting each of them, what they share twice; below 0
/// where they share more than the join adds.
std::int64_t costOfJoining(const PixelRect& a, const PixelRect& b) {
    return areaOf(united(a, b)) - (areaOf(a) + areaOf(b));
}

struct Extent {
    double least = std::numeric_limits<double>::infinity();
    double most = -std::numeric_limits<double>::infinity();
};

/// Where a convex polygon lies between two rows: its sides cut to them reach farthest left and right.
std::optional<Extent> extentBetween(const std::array<Point, 4>& corners, double top, double bottom) {
    Extent extent;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point& from = corners[i];
        const Point& to = corners[(i + 1) % corners.size()];
        double start = 0;
        double end = 1;
        const double rise = to.y - from.y;
        if (rise == 0) {
            if (from.y < top || from.y > bottom) {
                continue;
            }
        } else {
            const double atTop = (top - from.y) / rise;
            const double atBottom = (bottom - from.y) / rise;
            start = std::max(start, std::min(atTop, atBottom));
            end = std::min(end, std::max(atTop, atBottom));
            if (start > end) {
                continue;
            }
        }
        for (const double along : {start, end}) {
            const double x = from.x + along * (to.x - from.x);
            extent.least = std::min(extent.least, x);
            extent.most = std::max(extent.most, x);
        }
    }
    return extent.least <= extent.most ? std::optional(extent) : std::nullopt;
}

double areaOf(const std::array<Point, 4>& corners) {
    double twice = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point& from = corners[i];
        const Point& to = corners[(i + 1) % corners.size()];
        twice += from.x * to.y - to.x * from.y;
    }
    return std::abs(twice) / 2;
}

} // namespace

bool isEmpty(const PixelRect& rect) {
    return rect.width <= 0 || rect.height <= 0;
}

PixelRect intersection(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

PixelRect united(const PixelRect& a, const PixelRect& b) {
    if (isEmpty(a) || isEmpty(b)) {
        return isEmpty(a) ? b : a;
    }
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left, std::max(a.y + a.height, b.y + b.height) - top};
}

bool contains(const PixelRect& outer, const PixelRect& inner) {
    return isEmpty(inner) || intersection(outer, inner) == inner;
}

void PixelRegion::add(const PixelRect& rect) {
    if (skyrowan::isEmpty(rect) || contains(rect)) {
        return;
    }
    _parts.push_back(rect);
    joinNeighbours();
}

/// Each band takes in the pixels that the quad's edges may touch, a pixel more on each side for smoothing.
void PixelRegion::addQuad(const std::array<Point, 4>& corners, const PixelRect& bounds) {
    const bool isFinite =
        std::ranges::all_of(corners, [](Point p) { return std::isfinite(p.x) && std::isfinite(p.y); });
    if (!isFinite || areaOf(corners) >= UPRIGHT_FILL * static_cast<double>(areaOf(bounds))) {
        add(bounds);
        return;
    }
    const int bands = std::clamp(bounds.height / LEAST_BAND, 1, MOST_BANDS);
    for (int band = 0; band < bands; ++band) {
        const int top = bounds.y + bounds.height * band / bands;
        const int bottom = bounds.y + bounds.height * (band + 1) / bands;
        const std::optional<Extent> extent = extentBetween(corners, top - 1, bottom + 1);
        if (!extent) {
            continue;
        }
        constexpr double LIMIT = 1 << 24;
        const int left = toInt32(std::floor(std::clamp(extent->least, -LIMIT, LIMIT))) - 1;
        const int right = toInt32(std::ceil(std::clamp(extent->most, -LIMIT, LIMIT))) + 1;
        add(intersection({left, top, right - left, bottom - top}, bounds));
    }
}

void PixelRegion::clipTo(const PixelRect& bounds) {
    std::vector<PixelRect> parts = std::exchange(_parts, {});
    for (const PixelRect& part : parts) {
        add(intersection(part, bounds));
    }
}

bool PixelRegion::contains(const PixelRect& rect) const {
    return std::ranges::any_of(_parts, [&](const PixelRect& part) { return skyrowan::contains(part, rect); });
}

PixelRect PixelRegion::bounds() const {
    PixelRect all;
    for (const PixelRect& part : _parts) {
        all = united(all, part);
    }
    return all;
}

/// Joins the cheapest pair while it costs little or the parts are too many; a join may make the new part cheap to
/// join with others, so it goes on until no pair qualifies.
void PixelRegion::joinNeighbours() {
    while (_parts.size() > 1) {
        std::size_t first = 0;
        std::size_t second = 0;
        std::int64_t cheapest = std::numeric_limits<std::int64_t>::max();
        for (std::size_t i = 0; i < _parts.size(); ++i) {
            for (std::size_t j = i + 1; j < _parts.size(); ++j) {
                const std::int64_t cost = costOfJoining(_parts[i], _parts[j]);
                if (cost < cheapest) {
                    first = i;
                    second = j;
                    cheapest = cost;
                }
            }
        }
        if (cheapest > PIXELS_A_PAINTING && _parts.size() <= MOST_PARTS) {
            return;
        }
        _parts[first] = united(_parts[first], _parts[second]);
        _parts.erase(_parts.begin() + static_cast<std::ptrdiff_t>(second));
    }
}

} // namespace skyrowan
