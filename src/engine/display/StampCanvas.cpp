/*
 * Turns images into finished geometry once, when they are stamped, so that drawing only hands the
 * kept patches to the painter, in the order they came.
 */
#include "engine/display/StampCanvas.h"

#include "engine/display/Painter.h"
#include "engine/display/Quad.h"

namespace skyrowan {

void StampCanvas::dispose() {
    _stamps.clear();
    setRequiresRedraw();
    DisplayObject::dispose();
}

void StampCanvas::stamp(const Quad& image, double alpha) {
    stamp(image, image.transformationMatrix(), alpha);
}

void StampCanvas::stamp(const Quad& image, const Matrix& placement, double alpha) {
    const std::span<const Patch> source = image.patches();
    Stamp copy{image.texture(), {source.begin(), source.end()}, image.blendMode(), image.textureSmoothing()};
    for (Patch& patch : copy.patches) {
        patch.transform(placement);
        // Baked in, since `render` passes no alpha: an image at 0.5 stamped with 0.5 has each
        // corner's alpha scaled by 0.25.
        for (Patch::Corner& corner : patch.corners) {
            corner.alpha *= static_cast<float>(image.alpha() * alpha);
        }
    }
    // Measured in the image's own space, so that its own transformation does not come on top of
    // `placement`.
    _bounds = _bounds.united(placement.transformBounds(image.getBounds(&image)));
    _stamps.push_back(std::move(copy));
    setRequiresRedraw();
}

void StampCanvas::clear() {
    _stamps.clear();
    _bounds = {};
    setRequiresRedraw();
}

void StampCanvas::render(Painter& painter) {
    for (const Stamp& stamp : _stamps) {
        painter.draw(stamp.patches, {stamp.texture, stamp.blendMode, stamp.smooth});
    }
}

void StampCanvas::prefetchPixels() const {
    for (const Stamp& stamp : _stamps) {
        if (stamp.texture) {
            stamp.texture->prefetch();
        }
    }
}

} // namespace skyrowan
