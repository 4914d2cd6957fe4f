#pragma once

#include "engine/render/Renderer.h"

#include <memory>

namespace skyrowan {

/// A GL texture, which gains a frame buffer when it is first drawn into and a stencil when it is first masked.
class GlesSurface : public Surface {
public:
    /// The GL objects are deleted only while `context` lives: otherwise they went with it.
    GlesSurface(const Bitmap& bitmap, bool mipmaps, std::weak_ptr<void> context);
    /// Of a picture without mipmaps that `rows` gives a part at a time, each uploaded as it comes.
    GlesSurface(int width, int height, const GiveRows& rows, std::weak_ptr<void> context);
    GlesSurface(const GlesSurface&) = delete;
    GlesSurface& operator=(const GlesSurface&) = delete;
    ~GlesSurface() override;

    int width() const { return _width; }
    int height() const { return _height; }

    void bindAsTexture(bool smooth) const;
    void bindAsTarget(bool needsStencil);
    /// Takes the pixels of the frame buffer that is bound, from its bottom left, as texels from the first.
    void copyBoundTarget();

    /// For a surface made on another context of the share group: marks the end of what that context asked of the
    /// driver, which the context that draws it waits for at its first use, rather than the maker waiting for all.
    void fenceForOtherContexts();

private:
    /// The driver's waiting, on the context that binds the surface, for the maker's fence.
    void awaitMaking() const;

    /// Makes the texture with its levels' storage and its wrapping, bound.
    void makeTexture(int levels);
    void uploadSmallerLevels(const Bitmap& bitmap);
    void applyFilter(bool smooth) const;
    void attachStencil();

    std::weak_ptr<void> _context;
    int _width;
    int _height;
    bool _mipmaps;
    mutable bool _smooth = true;
    unsigned _texture = 0;
    /// The maker's fence, until the surface is first bound.
    mutable void* _made = nullptr;
    unsigned _frameBuffer = 0;
    unsigned _stencil = 0;
};

} // namespace skyrowan
