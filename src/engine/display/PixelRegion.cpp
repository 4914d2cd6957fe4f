#include "engine/display/PixelRegion.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace skyrowan {
namespace {

/// Joining two parts is worth this many pixels more than they cover apart: each painting walks the whole scene.
constexpr std::int64_t PIXELS_A_PAINTING = 64 * 64;

std::int64_t areaOf(const PixelRect& rect) {
    return static_cast<std::int64_t>(rect.width) * rect.height;
}

/// The pixels that joining the two would paint in excess of painting them apart.
std::int64_t costOfJoining(const PixelRect& a, const PixelRect& b) {
    const PixelRect common = intersection(a, b);
    return areaOf(united(a, b)) - (areaOf(a) + areaOf(b) - areaOf(common));
}

bool overlap(const PixelRect& a, const PixelRect& b) {
    return !isEmpty(intersection(a, b));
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

/// Joins the cheapest pair while it overlaps, costs little or the parts are too many; a join may make the new part
/// reach others, so it goes on until no pair qualifies.
void PixelRegion::joinNeighbours() {
    for (;;) {
        std::size_t first = 0;
        std::size_t second = 0;
        std::int64_t cheapest = std::numeric_limits<std::int64_t>::max();
        bool mustJoin = false;
        for (std::size_t i = 0; i < _parts.size(); ++i) {
            for (std::size_t j = i + 1; j < _parts.size(); ++j) {
                const std::int64_t cost = costOfJoining(_parts[i], _parts[j]);
                const bool qualifies = overlap(_parts[i], _parts[j]) || cost <= PIXELS_A_PAINTING;
                if ((qualifies && !mustJoin) || (qualifies == mustJoin && cost < cheapest)) {
                    first = i;
                    second = j;
                    cheapest = cost;
                    mustJoin = qualifies;
                }
            }
        }
        if (!mustJoin && _parts.size() <= MOST_PARTS) {
            return;
        }
        _parts[first] = united(_parts[first], _parts[second]);
        _parts.erase(_parts.begin() + static_cast<std::ptrdiff_t>(second));
    }
}

} // namespace skyrowan
