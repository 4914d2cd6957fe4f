/*
 * Keeps a picture in an RGBA8 texture that can be sampled and drawn into. The constructors
 * allocate and fill the texture, while the frame buffer and the stencil buffer wait until
 * `bindAsTarget` needs them. The private helpers work on whatever is bound, so binding comes
 * first. A surface made on another context carries a fence, which its first binding waits for.
 */
#include "engine/render/gles/GlesSurface.h"

#include "engine/core/Error.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

namespace skyrowan {
namespace {

/// Down to one texel, each level half the one before, as `Bitmap::halved` makes them.
int levelCount(int width, int height) {
    // A 5 x 3 picture has sides 5, 2, 1 and so 3 levels, the most that `glTexStorage2D` accepts
    // for that size.
    int count = 1;
    for (int side = std::max(width, height); side > 1; side /= 2) {
        ++count;
    }
    return count;
}

} // namespace

GlesSurface::GlesSurface(const Bitmap& bitmap, bool mipmaps, std::weak_ptr<void> context)
    : _context(std::move(context)), _width(bitmap.width), _height(bitmap.height),
      _mipmaps(mipmaps && !bitmap.pixels.empty()) {
    makeTexture(_mipmaps ? levelCount(_width, _height) : 1);
    // Without pixels the texture has storage but undefined content, which the caller must clear or
    // draw over.
    if (!bitmap.pixels.empty() && _width > 0 && _height > 0) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    }
    if (_mipmaps) {
        uploadSmallerLevels(bitmap);
    }
    applyFilter(true);
}

GlesSurface::GlesSurface(int width, int height, const GiveRows& rows, std::weak_ptr<void> context)
    : _context(std::move(context)), _width(width), _height(height), _mipmaps(false) {
    makeTexture(1);
    applyFilter(true);
    try {
        rows([this](const Bitmap& part, int top) {
            // Parts must span the full width. Subtracting `top` instead of adding it to the height
            // cannot overflow: at height 100, a part of 20 rows at 90 fails because 20 > 10.
            if (part.width != _width || top < 0 || part.height <= 0 || part.height > _height - top ||
                part.pixels.size() != std::size_t{4} * static_cast<std::size_t>(part.width) * part.height) {
                throw Error("rows of {} x {} do not lie on a picture of {} x {}", part.width, part.height, _width,
                            _height);
            }
            // Bound again for each part, so that the upload does not depend on what `rows` leaves
            // bound.
            glBindTexture(GL_TEXTURE_2D, _texture);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE,
                            part.pixels.data());
        });
    } catch (...) {
        // No destructor runs for what a constructor left.
        glDeleteTextures(1, &_texture);
        throw;
    }
}

void GlesSurface::makeTexture(int levels) {
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    // `glTexStorage2D` refuses a side of 0, which `glTexImage2D` accepts.
    if (_width <= 0 || _height <= 0) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    } else {
        // Every level at once: a level given after the first makes a software driver allocate, clear and copy the
        // whole texture again.
        glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, _width, _height);
    }
    // The blur samples beyond the edges, where clamping repeats the border texel instead of
    // wrapping to the opposite side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// A software driver makes mipmaps by drawing each level with a shader that it first compiles, which took longer than
// all the pages' uploads at the start; halving the pixels here costs a few milliseconds a page.
void GlesSurface::uploadSmallerLevels(const Bitmap& bitmap) {
    const auto isLast = [](const Bitmap& level) { return level.width == 1 && level.height == 1; };
    if (isLast(bitmap)) {
        return;
    }
    // Level 0 is already uploaded. The end is tested after the upload, so the 1 x 1 level is
    // filled as well: 4 x 2 gives 2 x 1 as level 1 and 1 x 1 as level 2.
    for (auto [index, level] = std::pair(1, bitmap.halved());; ++index, level = level.halved()) {
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, level.width, level.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        level.pixels.data());
        if (isLast(level)) {
            return;
        }
    }
}

GlesSurface::~GlesSurface() {
    // The names went with their context, and in a newer one the same numbers may belong to other
    // objects.
    if (_context.expired()) {
        return;
    }
    if (_made) {
        glDeleteSync(static_cast<GLsync>(_made));
    }
    // Names still 0 are ignored. Frame buffers, unlike textures, are not shared between contexts,
    // so a surface that has been a target must be destroyed with its drawing context current.
    glDeleteFramebuffers(1, &_frameBuffer);
    glDeleteRenderbuffers(1, &_stencil);
    glDeleteTextures(1, &_texture);
}

void GlesSurface::fenceForOtherContexts() {
    _made = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Another context can wait for a fence only once the driver has it.
    glFlush();
}

void GlesSurface::awaitMaking() const {
    if (_made) {
        // Holds back the GPU's later commands, not this thread. The fence is then dropped, so
        // later bindings skip the wait and the destructor does not delete it twice.
        glWaitSync(static_cast<GLsync>(_made), 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(static_cast<GLsync>(std::exchange(_made, nullptr)));
    }
}

void GlesSurface::bindAsTexture(bool smooth) const {
    // The wait must precede the binding: a context is only sure to see another's changes to a
    // texture that it binds after they are complete.
    awaitMaking();
    glBindTexture(GL_TEXTURE_2D, _texture);
    // The filter is stored in the texture, so it is set only on a change.
    if (smooth != _smooth) {
        applyFilter(smooth);
    }
}

void GlesSurface::bindAsTarget(bool needsStencil) {
    awaitMaking();
    const bool isNew = _frameBuffer == 0;
    if (isNew) {
        glGenFramebuffers(1, &_frameBuffer);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _frameBuffer);
    if (isNew) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    }
    if (needsStencil && _stencil == 0) {
        attachStencil();
    }
}

// Reads from the frame buffer that the caller has bound, from its corner at 0, 0. Only the texture
// is bound here, since binding this surface as a target would replace the source.
void GlesSurface::copyBoundTarget() {
    glBindTexture(GL_TEXTURE_2D, _texture);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, _width, _height);
}

void GlesSurface::applyFilter(bool smooth) const {
    const GLint smoothShrinking = _mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? smoothShrinking : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    _smooth = smooth;
}

void GlesSurface::attachStencil() {
    glGenRenderbuffers(1, &_stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, _stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _width, _height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencil);
    // Clearing obeys the scissor, and a rectangle left from an earlier draw would leave undefined
    // stencil values outside it. Masks count up from the 0 written here.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_STENCIL_BUFFER_BIT);
}

} // namespace skyrowan
