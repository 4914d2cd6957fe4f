#pragma once

#include "engine/render/Bitmap.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace skyrowan {

class Surface;

/// The pixels behind one or more textures; it lives as long as any of them and outlasts the loss of the context.
class TexturePage {
public:
    using Restore = std::function<Bitmap()>;

    /// Without `restore` the page keeps a copy of the pixels. Without either it starts transparent.
    explicit TexturePage(Bitmap bitmap, bool mipmaps = false, Restore restore = {});
    ~TexturePage();

    int width() const { return _source.width; }
    int height() const { return _source.height; }
    /// True for a large picture without transparency, which is cheaper to draw unblended.
    bool isBackdrop() const { return _isBackdrop; }
    /// True while there is nothing on the page to draw.
    bool isBlank() const;

    /// Brings the pixels back first when the context was lost.
    Surface& surface();

    /// Gives every page that can be restored its pixels back.
    static void restoreAll();
    /// How many pages there are, so that a leak of pixels shows.
    static std::size_t liveCount();

private:
    bool hasSource() const { return _restore || !_source.pixels.empty(); }
    Bitmap restoredPixels() const;
    void upload(const Bitmap& bitmap);

    Bitmap _source;
    Restore _restore;
    std::unique_ptr<Surface> _surface;
    std::uint32_t _generation = 0;
    bool _mipmaps;
    bool _isBackdrop = false;
};

} // namespace skyrowan
