/*
 * Builds patches corner by corner: positions come from a rectangle, and page coordinates from a
 * texture or the unit square, both in the same corner order so that equal indices belong together.
 * Colour and alpha keep their defaults until `tint` sets them.
 */
#include "engine/display/Patch.h"

#include "engine/display/Extent.h"
#include "engine/render/Texture.h"

namespace skyrowan {
namespace {

// An odd index lies on the right and an index from 2 up on the bottom: for x 10, y 20, width 30,
// height 40, corner 2 is (10, 60).
Point cornerOf(const Rectangle& area, std::size_t corner) {
    return {corner % 2 == 0 ? area.x : area.right(), corner < 2 ? area.y : area.bottom()};
}

void moveCorner(Patch::Corner& corner, Point position) {
    corner.x = static_cast<float>(position.x);
    corner.y = static_cast<float>(position.y);
}

} // namespace

Patch Patch::covering(const Rectangle& area) {
    Patch patch;
    for (std::size_t i = 0; i < patch.corners.size(); ++i) {
        moveCorner(patch.corners[i], cornerOf(area, i));
    }
    return patch;
}

Patch Patch::showing(const Texture& texture) {
    Patch patch = covering(texture.trimmedBounds());
    for (Corner& corner : patch.corners) {
        corner.show(texture.toPage(corner.x, corner.y));
    }
    return patch;
}

std::optional<Patch> Patch::showing(const Texture& texture, const Rectangle& part, const Rectangle& area) {
    const Rectangle shown = part.intersection(texture.trimmedBounds());
    // A part without width or height leaves nothing shown, so this also keeps zero out of the
    // divisions below.
    if (shown.isEmpty() || area.isEmpty()) {
        return std::nullopt;
    }
    const double stretchX = area.width / part.width;
    const double stretchY = area.height / part.height;
    // The area shrinks by what was trimmed: if 20 of a part's 100 units are cut off at the left
    // and the area is 200 wide, the patch starts 40 in and is 160 wide.
    Patch patch = covering({area.x + (shown.x - part.x) * stretchX, area.y + (shown.y - part.y) * stretchY,
                            shown.width * stretchX, shown.height * stretchY});
    for (std::size_t i = 0; i < patch.corners.size(); ++i) {
        const Point point = cornerOf(shown, i);
        patch.corners[i].show(texture.toPage(point.x, point.y));
    }
    return patch;
}

Patch Patch::showingPage(const Rectangle& area) {
    Patch patch = covering(area);
    for (std::size_t i = 0; i < patch.corners.size(); ++i) {
        patch.corners[i].show(cornerOf({0, 0, 1, 1}, i));
    }
    return patch;
}

Patch Patch::triangle(Point a, Point b, Point c) {
    Patch patch;
    moveCorner(patch.corners[0], a);
    moveCorner(patch.corners[1], b);
    moveCorner(patch.corners[2], c);
    // The repeated corner gives the second half of the patch no surface.
    moveCorner(patch.corners[3], c);
    return patch;
}

Rectangle Patch::boundsOf(std::span<const Patch> patches) {
    Extent extent;
    for (const Patch& patch : patches) {
        for (const Corner& corner : patch.corners) {
            extent.include(corner.position());
        }
    }
    return extent.rectangle();
}

void Patch::tint(std::uint32_t color, double alpha) {
    for (Corner& corner : corners) {
        corner.color = color;
        corner.alpha = static_cast<float>(alpha);
    }
}

// Moves positions only; each corner keeps its place on the page.
void Patch::transform(const Matrix& matrix) {
    for (Corner& corner : corners) {
        moveCorner(corner, matrix.transformPoint(corner.position()));
    }
}

} // namespace skyrowan
