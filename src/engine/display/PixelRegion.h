#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/DrawState.h"

#include <array>
#include <cstdint>
#include <vector>

namespace skyrowan {

bool isEmpty(const PixelRect& rect);
PixelRect intersection(const PixelRect& a, const PixelRect& b);
/// The smallest rectangle around both; an empty one adds nothing.
PixelRect united(const PixelRect& a, const PixelRect& b);
bool contains(const PixelRect& outer, const PixelRect& inner);

/// Pixels that an opaque picture fills wholly, with the place in the painting's order of the last object begun before
/// it was drawn: whatever an earlier object painted there does not show.
struct OpaqueCover {
    PixelRect pixels;
    std::uint64_t order = 0;
};

/// Pixels as a few rectangles, so that things changing far apart are painted again apart rather than with all that
/// lies between them. Two rectangles are joined where their common rectangle costs little more than painting both;
/// two that overlap only a little, as the bands of a turning picture where it was and where it is, stay apart.
class PixelRegion {
public:
    /// More parts than this are joined where that adds the fewest pixels. A screen at rest changes in a dozen places
    /// at once (petals, a marker's ring, the heroine's limbs, pulsing buttons): at eight, the joins took in as much
    /// again of what lay between them, which a software driver pays for in every layer drawn there; the walks of the
    /// scene for the parts more cost the game's thread less than those pixels cost the driver.
    static constexpr std::size_t MOST_PARTS = 16;

    PixelRegion() = default;
    explicit PixelRegion(const PixelRect& rect) { add(rect); }

    void add(const PixelRect& rect);
    /// The pixels that a convex quad may touch within `bounds`, as a few bands across it; corners go round it.
    void addQuad(const std::array<Point, 4>& corners, const PixelRect& bounds);
    void clipTo(const PixelRect& bounds);
    bool isEmpty() const { return _parts.empty(); }
    /// True when one part holds all of `rect`.
    bool contains(const PixelRect& rect) const;
    PixelRect bounds() const;
    /// They may overlap, where that paints fewer pixels than joining them would.
    const std::vector<PixelRect>& parts() const { return _parts; }

private:
    void joinNeighbours();

    std::vector<PixelRect> _parts;
};

} // namespace skyrowan
