/*
 * Makes textures as views onto shared pages: each holds a size in points and a matrix from its
 * points to 0…1 on the page. Cutting a region from a texture shares the parent's page and chains
 * another matrix, so no pixels are copied.
 */
#include "engine/render/Texture.h"

#include "engine/core/Error.h"
#include "engine/render/TexturePage.h"

namespace skyrowan {
namespace {

/// From the upright picture's points to those of the texture that it was packed into.
Matrix packing(const TextureRegion& region) {
    const Rectangle& area = region.area;
    switch (region.turn) {
    case TextureRegion::Turn::Clockwise:
        // For an area at 10, 20 that is 30 wide and 50 high, the upright picture is 50 by 30: its
        // point 0, 0 lands at 40, 20, and 50, 0 at 40, 70.
        return {0, 1, -1, 0, area.right(), area.y};
    case TextureRegion::Turn::CounterClockwise:
        return {0, -1, 1, 0, area.x, area.bottom()};
    case TextureRegion::Turn::None:
        break;
    }
    return Matrix::translation(area.x, area.y);
}

} // namespace

Ref<Texture> Texture::fromBitmap(Bitmap bitmap, TextureOptions options) {
    const bool hasSize = bitmap.width > 0 && bitmap.height > 0 && options.scale > 0;
    // Missing pixels pass, but present ones must be exactly four bytes each. Starting the product
    // with a size_t keeps it from overflowing int.
    if (!hasSize || (!bitmap.pixels.empty() && bitmap.pixels.size() != std::size_t{4} * bitmap.width * bitmap.height)) {
        throw Error("A bitmap of {} x {} with {} bytes makes no texture", bitmap.width, bitmap.height,
                    bitmap.pixels.size());
    }
    // Taken before the bitmap is moved into the page: 200 texels at scale 2 make 100 points.
    const double width = bitmap.width / options.scale;
    const double height = bitmap.height / options.scale;
    auto page = std::make_shared<TexturePage>(std::move(bitmap), options.mipmaps, std::move(options.restore));
    if (options.readWhenDrawn) {
        page->readOnlyWhenDrawn();
    }
    if (options.restoreInParts) {
        page->restoreInParts(std::move(options.restoreInParts));
    }
    Ref<Texture> texture = make<Texture>(std::move(page), width, height);
    texture->_scale = options.scale;
    return texture;
}

Ref<Texture> Texture::fromColor(double width, double height, std::uint32_t rgb, double alpha) {
    return make<Texture>(std::make_shared<TexturePage>(Bitmap::filled(1, 1, rgb, alpha)), width, height);
}

Ref<Texture> Texture::fromTexture(const Texture& parent, const TextureRegion& region) {
    return make<Texture>(parent, region);
}

Ref<Texture> Texture::empty(double width, double height) {
    return make<Texture>(std::make_shared<TexturePage>(Bitmap{1, 1, {}}), width, height);
}

void Texture::construct(std::shared_ptr<TexturePage> page, double width, double height) {
    _page = std::move(page);
    _width = width;
    _height = height;
    _trimmedBounds = {0, 0, width, height};
    // A side of zero gets factor 0, which avoids a division by zero.
    _toPage = Matrix::scaling(width > 0 ? 1 / width : 0, height > 0 ? 1 / height : 0);
}

void Texture::construct(const Texture& parent, const TextureRegion& region) {
    const bool isTurned = region.turn != TextureRegion::Turn::None;
    const double width = isTurned ? region.area.height : region.area.width;
    const double height = isTurned ? region.area.width : region.area.height;
    const Rectangle frame = region.frame.value_or(Rectangle{0, 0, width, height});
    // The right-hand matrix applies first: with a frame x of -5, the texture's x of 5 is the first
    // packed column.
    const Matrix toParent = packing(region) * Matrix::translation(frame.x, frame.y);

    _page = parent._page;
    _scale = parent._scale;
    _width = frame.width;
    _height = frame.height;
    _toPage = parent._toPage * toParent;
    // Clipped to the parent's pixels, then mapped back: an untrimmed parent and a frame at -5, -3
    // put the bounds' corner at 5, 3.
    _trimmedBounds = toParent.inverted().transformBounds(region.area.intersection(parent._trimmedBounds));
    if (region.opaque && !region.opaque->isEmpty()) {
        // Moves the origin from the trimmed corner to the frame's.
        const Rectangle opaque{region.opaque->x - frame.x, region.opaque->y - frame.y, region.opaque->width,
                               region.opaque->height};
        _opaqueBounds = opaque.intersection(_trimmedBounds);
    }
}

void Texture::prefetch() const {
    if (_page) {
        _page->prefetch();
    }
}

} // namespace skyrowan
