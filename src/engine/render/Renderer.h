#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/DrawState.h"
#include "engine/render/KeptParts.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace skyrowan {

/// Pixels that a renderer holds, to be drawn from or into.
class Surface {
public:
    Surface();
    virtual ~Surface() = default;

    /// Never the same for two surfaces that the process made.
    std::uint64_t serial() const { return _serial; }
    /// Counts the drawings and clears that reached its pixels since it was made.
    std::uint64_t revision() const { return _revision; }

private:
    friend class Renderer;
    std::uint64_t _serial;
    std::uint64_t _revision = 0;
};

/// Makes surfaces from pixels on a thread other than the game's, through a context of its own that shares the
/// renderer's surfaces, so that a picture decoded there goes to the renderer there too. Safe on any thread.
class SurfaceMaker {
public:
    virtual ~SurfaceMaker() = default;
    /// None when it cannot make one here, as once its context is gone: the game's thread then makes the surface. What
    /// it makes may be drawn on the game's thread once it has been handed there.
    virtual std::unique_ptr<Surface> make(const Bitmap& bitmap, bool mipmaps) = 0;
    /// The same from a picture of `width` by `height` without mipmaps, given a part at a time, so that no whole copy
    /// of it is held; none where it cannot.
    virtual std::unique_ptr<Surface> make(int width, int height, const GiveRows& rows) = 0;
    /// Lets go of a surface that it made and that no one takes, on the thread that calls it.
    virtual void discard(std::unique_ptr<Surface> surface) = 0;
};

/// What draws quads. Each host has its own, a null one until it is given another (`Host::installRenderer`), and
/// puts it in use with itself.
class Renderer {
public:
    /// The longest side of a surface.
    static constexpr int MAX_SURFACE_SIZE = 4096;

    /// The renderer of the host in use; a null one of the process's while no host is.
    static Renderer& current();
    /// For a host as it is put in use or given a renderer; none puts the process's null one in use.
    static void setInUse(Renderer* renderer);
    /// The generation of the renderer in use, which changes whenever its surfaces become void: as it is made and on
    /// `loseContext`. No two renderers that draw have one in common, so that a surface is only ever drawn by the one
    /// that made it; those that draw nothing share one, since their surfaces are all alike.
    static std::uint32_t generation();

    Renderer();
    virtual ~Renderer();

    /// False for the null renderer: loaders then need only a picture's size.
    virtual bool drawsPixels() const = 0;
    virtual std::string driverInfo() const = 0;

    /// A bitmap without pixels gives a transparent surface of its size.
    virtual std::unique_ptr<Surface> createSurface(const Bitmap& bitmap, bool mipmaps) = 0;
    /// A surface without mipmaps of a picture of `width` by `height` that `rows` gives a part at a time: one that
    /// draws pixels takes each part as it comes, so that no whole copy of the picture is held. By default the parts
    /// are put together first; one that draws no pixels does not ask for them.
    virtual std::unique_ptr<Surface> createSurface(int width, int height, const GiveRows& rows);
    /// What makes surfaces from pixels on the host's file threads; none where only the game's thread can.
    virtual std::shared_ptr<SurfaceMaker> surfaceMaker() { return nullptr; }
    virtual void setScreenSize(int width, int height) = 0;

    // In these five, no target means the screen.
    void clear(Surface* target, PackedColor color);
    /// Sets the pixels of `area` alone, which lies within the target, to `color`, as a quad of that colour drawn
    /// without blending would, but without a shader of the game's: on a software driver, a frame's first drawing of an
    /// untextured quad compiles one. A software driver still fills such an area pixel by pixel, as it shades a quad.
    void clearArea(Surface* target, PackedColor color, const PixelRect& area);
    virtual Bitmap read(Surface* target) = 0;
    /// A surface of `width` by `height`, the size of `source`, with what `source` holds now, that is only ever drawn
    /// from: to the driver it is a texture like an uploaded one, which it need not watch as a target still drawn into.
    virtual std::unique_ptr<Surface> copy(Surface& source, int width, int height) = 0;
    /// Draws, reaching no pixel, the next of the drawings that screens meet after the start's; false when none is left.
    /// A software driver makes a shader at the first drawing that needs it and brings its compiler library back into
    /// memory to do so: made ahead while a screen holds little, it is not made in an opening that holds much.
    virtual bool makeShaderAhead() { return false; }
    /// Takes four vertices to a quad: top left, top right, bottom left, bottom right.
    void draw(Surface* target, const DrawState& state, std::span<const Vertex> vertices);

    /// Until `endPart`, the draws and clears of `part` of `target`, of `width` by `height` pixels, wait; together they
    /// must leave no pixel of it as it was before them. Where they begin as those of an earlier part at that place
    /// did, sampling the same surfaces as they then stood, and the pixels after those first steps were kept, the
    /// pixels are put back in place of them, and only the rest is drawn (`KeptParts`). A drawing of anything else, a
    /// mask's steps or a shading has all that waits done at once, and the rest of the part as it comes; a part too
    /// large does not wait.
    void beginPart(Surface* target, const PixelRect& part, int width, int height);
    void endPart();

    /// Drops everything that the GPU holds and starts afresh, as a phone may force at any time.
    void loseContext();
    /// Calls of `draw` so far.
    std::int64_t drawCalls() const { return _drawCalls; }
    /// The pixels that the quads drawn so far reach within their clips, counted by each quad's bounds: with layers
    /// over each other, more than the pixels that changed, and what a software driver pays for.
    std::int64_t shadedPixels() const { return _shadedPixels; }
    /// The pixels that `clearArea` set so far.
    std::int64_t clearedPixels() const { return _clearedPixels; }
    /// The parts whose kept pixels were put back in place of their draws so far.
    std::int64_t partsPutBack() const { return _partsPutBack; }

protected:
    struct Surfaceless {};
    /// For a renderer whose surfaces hold nothing, which any other such renderer may draw.
    explicit Renderer(Surfaceless);

    virtual void drawQuads(Surface* target, const DrawState& state, std::span<const Vertex> vertices) = 0;
    virtual void clearPixels(Surface* target, PackedColor color, const PixelRect& area) = 0;
    virtual void clearSurface(Surface* target, PackedColor color) = 0;
    virtual void resetContext() = 0;
    /// A surface of the part's size that holds what the part of the target holds now, its top row first; none where
    /// parts are not kept.
    virtual std::unique_ptr<Surface> copyPart(Surface* /*target*/, const PixelRect& /*part*/) { return nullptr; }

private:
    /// Draws and counts what it shades.
    void drawNow(Surface* target, const DrawState& state, std::span<const Vertex> vertices);
    void clearAreaNow(Surface* target, PackedColor color, const PixelRect& area);
    /// Does the draws and clears of the part that wait, and waits for no more of them.
    void flushPart();
    /// Does the part's steps from `first` up to `end`.
    void runSteps(std::size_t first, std::size_t end);
    /// Sets every pixel of the part to the kept pixels.
    void putBack(const KeptParts::Found& kept);

    std::uint32_t _generation;
    std::int64_t _drawCalls = 0;
    std::int64_t _shadedPixels = 0;
    std::int64_t _clearedPixels = 0;
    std::int64_t _partsPutBack = 0;
    std::unique_ptr<PartPainting> _part;
    std::unique_ptr<KeptParts> _keptParts;
};

} // namespace skyrowan
