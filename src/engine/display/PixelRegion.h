#pragma once

#include "engine/render/DrawState.h"

#include <vector>

namespace skyrowan {

bool isEmpty(const PixelRect& rect);
PixelRect intersection(const PixelRect& a, const PixelRect& b);
/// The smallest rectangle around both; an empty one adds nothing.
PixelRect united(const PixelRect& a, const PixelRect& b);
bool contains(const PixelRect& outer, const PixelRect& inner);

/// Pixels as a few rectangles, so that things changing far apart are painted again apart rather than with all that
/// lies between them. Rectangles that overlap, or whose common rectangle would cost little more than both, are joined.
class PixelRegion {
public:
    /// More parts than this are joined where that adds the fewest pixels.
    static constexpr std::size_t MOST_PARTS = 8;

    PixelRegion() = default;
    explicit PixelRegion(const PixelRect& rect) { add(rect); }

    void add(const PixelRect& rect);
    void clipTo(const PixelRect& bounds);
    bool isEmpty() const { return _parts.empty(); }
    /// True when one part holds all of `rect`.
    bool contains(const PixelRect& rect) const;
    PixelRect bounds() const;
    /// No two of them overlap.
    const std::vector<PixelRect>& parts() const { return _parts; }

private:
    void joinNeighbours();

    std::vector<PixelRect> _parts;
};

} // namespace skyrowan
