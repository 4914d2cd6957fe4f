#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Bitmap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace skyrowan {

class TexturePage;

/// How a bitmap becomes a texture.
struct TextureOptions {
    /// Texels to a point.
    double scale = 1;
    /// Worth its cost for what is drawn at under half its size, such as fonts.
    bool mipmaps = false;
    /// Gives the pixels again after a lost context; without it the texture keeps a copy of them.
    std::function<Bitmap()> restore = {};
    /// With `restore` and no pixels: read only when first drawn, never ahead of that
    /// (`TexturePage::readOnlyWhenDrawn`).
    bool readWhenDrawn = false;
    /// With `restore` and without mipmaps: the same pixels a part at a time (`TexturePage::restoreInParts`).
    GiveRows restoreInParts = {};
};

/// A part of a texture, in that texture's points.
struct TextureRegion {
    /// The quarter turn that the picture was given when it was packed.
    enum class Turn { None, Clockwise, CounterClockwise };

    /// Where the pixels lie, as packed: for a turned picture `area.width` is the picture's height.
    Rectangle area;
    /// The whole picture before trimming, measured from the upright pixels: its x and y are 0 or negative.
    std::optional<Rectangle> frame = {};
    Turn turn = Turn::None;
    /// Where every texel is opaque, measured like `frame` from the upright picture's trimmed top left corner.
    std::optional<Rectangle> opaque = {};
};

/// A picture that can be drawn: a view of pixels that stay alive as long as any texture shows them.
class Texture : public Object {
public:
    /// A bitmap that has a size but no pixels will do under the null renderer.
    static Ref<Texture> fromBitmap(Bitmap bitmap, TextureOptions options = {});
    static Ref<Texture> fromColor(double width, double height, std::uint32_t rgb = 0xffffff, double alpha = 1);
    static Ref<Texture> fromTexture(const Texture& parent, const TextureRegion& region);
    /// Transparent; it takes no memory.
    static Ref<Texture> empty(double width, double height);

    /// Stretches a whole page over a size in points.
    void construct(std::shared_ptr<TexturePage> page, double width, double height);
    void construct(const Texture& parent, const TextureRegion& region);

    /// Frees nothing that others may show: the pixels go with the last reference to them.
    virtual void dispose() {}

    /// The size in points, trimmed margins included.
    double width() const { return _width; }
    double height() const { return _height; }
    /// The part of that size that has pixels.
    const Rectangle& trimmedBounds() const { return _trimmedBounds; }
    /// A part of the texture in which every texel is opaque, or an empty rectangle when none is known.
    const Rectangle& opaqueBounds() const { return _opaqueBounds; }
    /// Texels to a point.
    double scale() const { return _scale; }

    const std::shared_ptr<TexturePage>& page() const { return _page; }
    /// Starts reading the page's pixels ahead of its first drawing (`TexturePage::prefetch`).
    void prefetch() const;
    /// Where a point of the texture lies on its page, in 0…1.
    Point toPage(double x, double y) const {
        return {_toPage.a * x + _toPage.c * y + _toPage.tx, _toPage.b * x + _toPage.d * y + _toPage.ty};
    }

private:
    std::shared_ptr<TexturePage> _page;
    Matrix _toPage;
    Rectangle _trimmedBounds;
    Rectangle _opaqueBounds;
    double _width = 0;
    double _height = 0;
    double _scale = 1;
};

} // namespace skyrowan
