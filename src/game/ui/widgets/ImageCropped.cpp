/*
 * Narrows an image's texture coordinates to a rectangle and resizes it to match; no rectangle
 * changes nothing.
 */
#include "game/ui/widgets/ImageCropped.h"

namespace skyrowan {

void ImageCropped::crop(const std::optional<Rectangle>& area) {
    if (!area) {
        return;
    }
    // Divides by the size before setSize changes it: 50 in a width of 200 gives 0.25.
    const double left = area->left() / width();
    const double right = area->right() / width();
    const double top = area->top() / height();
    const double bottom = area->bottom() / height();
    setTexCoords(TOP_LEFT, left, top);
    setTexCoords(TOP_RIGHT, right, top);
    setTexCoords(BOTTOM_LEFT, left, bottom);
    setTexCoords(BOTTOM_RIGHT, right, bottom);
    setSize(area->width, area->height);
}

} // namespace skyrowan
