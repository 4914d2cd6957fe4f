#include "engine/render/gles/GlesRenderer.h"

#include "engine/core/Error.h"
#include "engine/render/gles/GlesPrograms.h"
#include "engine/render/gles/GlesSurface.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <exception>
#include <vector>

namespace skyrowan {
namespace {

struct BlendFactors {
    GLenum source;
    GLenum destination;
};

/// In the order of `BlendMode`, for premultiplied colours.
constexpr BlendFactors BLEND_FACTORS[] = {
    {GL_ONE, GL_ONE_MINUS_SRC_ALPHA},       // Auto
    {GL_ONE, GL_ONE_MINUS_SRC_ALPHA},       // Normal
    {GL_ONE, GL_ONE},                       // Add
    {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA}, // Multiply
    {GL_ONE, GL_ONE_MINUS_SRC_COLOR},       // Screen
    {GL_ZERO, GL_ONE_MINUS_SRC_ALPHA},      // Erase
    {GL_ZERO, GL_SRC_ALPHA},                // Mask
    {GL_ONE, GL_ZERO},                      // None
};

/// In the order of `DrawState::MaskStep`.
constexpr GLenum STENCIL_OPERATIONS[] = {GL_KEEP, GL_INCR, GL_DECR};

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

void setColorWrites(bool enabled) {
    glColorMask(enabled, enabled, enabled, enabled);
}

bool usesStencil(const DrawState& state) {
    return state.maskDepth > 0 || state.maskStep != DrawState::MaskStep::None;
}

void applyBlending(BlendMode mode) {
    const BlendFactors& factors = BLEND_FACTORS[static_cast<std::size_t>(mode)];
    setEnabled(GL_BLEND, mode != BlendMode::None);
    glBlendFunc(factors.source, factors.destination);
}

void applyStencil(const DrawState& state) {
    setEnabled(GL_STENCIL_TEST, usesStencil(state));
    setColorWrites(state.maskStep == DrawState::MaskStep::None);
    if (usesStencil(state)) {
        glStencilFunc(GL_EQUAL, state.maskDepth, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, STENCIL_OPERATIONS[static_cast<std::size_t>(state.maskStep)]);
    }
}

const Shading COLOR_MATRIX{Shading::Kind::ColorMatrix};
const Shading BLUR{Shading::Kind::Blur};
const Shading SILHOUETTE{Shading::Kind::Silhouette};

/// What a drawing made ahead samples.
enum class Sampled : std::uint8_t { Nothing, Page, Picture };

/// A drawing that the screens meet after the start's, for which a software driver makes a shader of its own: the
/// driver makes one for each program, blend, mask step, sampling and kind of target that it meets.
struct DrawnAhead {
    /// On a page that has a stencil buffer, as a page that was once masked keeps.
    bool isOnMaskedPage = false;
    Sampled sampled = Sampled::Page;
    DrawState state;
};

/// A filter's passes, a picture with mipmaps, what is drawn unsmoothed or untextured, on a page without a stencil
/// buffer and on one with it; a mask's steps and what is drawn within a mask.
constexpr DrawnAhead DRAWN_AHEAD[] = {
    {false, Sampled::Page, {.shading = &COLOR_MATRIX, .blendMode = BlendMode::None}},
    {false, Sampled::Page, {.shading = &BLUR, .blendMode = BlendMode::None}},
    {false, Sampled::Page, {.shading = &SILHOUETTE, .blendMode = BlendMode::None}},
    {false, Sampled::Picture, {}},
    {false, Sampled::Page, {.smooth = false}},
    {false, Sampled::Nothing, {}},
    {true, Sampled::Page, {.alphaThreshold = 0, .maskStep = DrawState::MaskStep::Raise}},
    {true, Sampled::Page, {.alphaThreshold = 0, .maskStep = DrawState::MaskStep::Lower, .maskDepth = 1}},
    {true, Sampled::Page, {.maskDepth = 1}},
    {true, Sampled::Nothing, {.maskDepth = 1}},
    {true, Sampled::Page, {.shading = &COLOR_MATRIX, .blendMode = BlendMode::None}},
    {true, Sampled::Page, {.shading = &BLUR, .blendMode = BlendMode::None}},
    {true, Sampled::Page, {.shading = &SILHOUETTE, .blendMode = BlendMode::None}},
    {true, Sampled::Page, {}},
    {true, Sampled::Picture, {}},
    {true, Sampled::Page, {.smooth = false}},
    {true, Sampled::Nothing, {}},
};

void flipRows(Bitmap& bitmap) {
    const std::ptrdiff_t stride = std::ptrdiff_t{bitmap.width} * 4;
    for (int row = 0; row < bitmap.height / 2; ++row) {
        const auto upper = bitmap.pixels.begin() + row * stride;
        std::swap_ranges(upper, upper + stride, bitmap.pixels.end() - (row + 1) * stride);
    }
}

/// The vertex buffer's least size: a screen's worth of small draws.
constexpr std::size_t LEAST_VERTEX_BYTES = std::size_t{64} << 10;

/// The buffers through which quads reach the GPU.
class QuadStream {
public:
    QuadStream() {
        glGenVertexArrays(1, &_layout);
        glBindVertexArray(_layout);
        glGenBuffers(2, _buffers);
        glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
        describe(GlesPrograms::POSITION, 3, GL_FLOAT, offsetof(Vertex, x));
        describe(GlesPrograms::TEX_COORDS, 2, GL_FLOAT, offsetof(Vertex, u));
        describe(GlesPrograms::COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    }

    QuadStream(const QuadStream&) = delete;
    QuadStream& operator=(const QuadStream&) = delete;

    ~QuadStream() {
        glDeleteVertexArrays(1, &_layout);
        glDeleteBuffers(2, _buffers);
    }

    void draw(std::span<const Vertex> vertices) {
        const std::size_t quads = vertices.size() / 4;
        if (quads > _indexedQuads) {
            writeIndices(std::bit_ceil(quads));
        }
        if (vertices.size_bytes() > _vertexBytes) {
            growVertices(vertices.size_bytes());
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data());
        glDrawRangeElements(GL_TRIANGLES, 0, static_cast<GLuint>(vertices.size() - 1), static_cast<GLsizei>(quads * 6),
                            GL_UNSIGNED_INT, nullptr);
    }

private:
    static void describe(GLuint attribute, GLint size, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    }

    /// The buffer is sized for the largest draw so far and then written in place: given each draw's vertices at their
    /// own size, the software driver made its storage anew whenever the size changed, in fresh pages.
    void growVertices(std::size_t bytes) {
        _vertexBytes = std::max(LEAST_VERTEX_BYTES, std::bit_ceil(bytes));
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertexBytes), nullptr, GL_STREAM_DRAW);
    }

    void writeIndices(std::size_t quads) {
        std::vector<GLuint> indices;
        for (GLuint first = 0; first < quads * 4; first += 4) {
            indices.insert(indices.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                     GL_STATIC_DRAW);
        _indexedQuads = quads;
    }

    GLuint _layout = 0;
    GLuint _buffers[2] = {};
    std::size_t _indexedQuads = 0;
    std::size_t _vertexBytes = 0;
};

/// Makes textures through a shared context, on whichever thread asks.
class GlesSurfaceMaker : public SurfaceMaker {
public:
    GlesSurfaceMaker(std::shared_ptr<SharedGlContext> shared, std::weak_ptr<void> context)
        : _shared(std::move(shared)), _context(std::move(context)) {}

    std::unique_ptr<Surface> make(const Bitmap& bitmap, bool mipmaps) override {
        if (bitmap.pixels.empty() || _context.expired()) {
            return nullptr;
        }
        std::unique_ptr<Surface> surface;
        _shared->run([&] { surface = finishedHere(std::make_unique<GlesSurface>(bitmap, mipmaps, _context)); });
        return surface;
    }

    std::unique_ptr<Surface> make(int width, int height, const GiveRows& rows) override {
        if (_context.expired()) {
            return nullptr;
        }
        std::unique_ptr<Surface> surface;
        // A part that cannot be read ends the making, but the context must still be given back.
        std::exception_ptr failure;
        _shared->run([&] {
            try {
                surface = finishedHere(std::make_unique<GlesSurface>(width, height, rows, _context));
            } catch (...) {
                failure = std::current_exception();
            }
        });
        if (failure) {
            std::rethrow_exception(failure);
        }
        return surface;
    }

    void discard(std::unique_ptr<Surface> surface) override {
        // Without the context current the texture's name would stay taken; a context that is gone took it along.
        _shared->run([&] { surface.reset(); });
    }

private:
    /// On the shared context, which then lets go of the surface for the drawing context to take.
    static std::unique_ptr<Surface> finishedHere(std::unique_ptr<GlesSurface> made) {
        // Another context may use the texture once the driver has done what this one asked of it. The drawing
        // context waits for that: a finish here held this thread and its context for 5-10 ms in the software
        // driver while the window's context was drawing.
        made->fenceForOtherContexts();
        // Bound here, the texture would outlive its deletion by the drawing context for as long as this context
        // makes no other: a page let go would keep its pixels in the driver.
        glBindTexture(GL_TEXTURE_2D, 0);
        return made;
    }

    std::shared_ptr<SharedGlContext> _shared;
    std::weak_ptr<void> _context;
};

/// Draws with OpenGL ES 3.0. Surfaces keep their top row first, so only the screen is drawn upside down.
class GlesRenderer : public Renderer {
public:
    explicit GlesRenderer(std::shared_ptr<SharedGlContext> shared) : _shared(std::move(shared)) {
        glDisable(GL_DITHER);
        _context->programs.use(DrawState{}, {});
    }

    bool drawsPixels() const override { return true; }

    std::string driverInfo() const override {
        return std::string("OpenGL ES (") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ")";
    }

    std::unique_ptr<Surface> createSurface(const Bitmap& bitmap, bool mipmaps) override {
        auto surface = std::make_unique<GlesSurface>(bitmap, mipmaps, _context);
        if (bitmap.pixels.empty()) {
            clear(surface.get(), {});
        }
        return surface;
    }

    std::unique_ptr<Surface> createSurface(int width, int height, const GiveRows& rows) override {
        return std::make_unique<GlesSurface>(width, height, rows, _context);
    }

    std::unique_ptr<Surface> copy(Surface& source, int width, int height) override {
        bind(&source, false);
        auto surface = std::make_unique<GlesSurface>(Bitmap{width, height, {}}, false, _context);
        surface->copyBoundTarget();
        return surface;
    }

    std::shared_ptr<SurfaceMaker> surfaceMaker() override {
        if (!_shared || !_shared->isReady()) {
            return nullptr;
        }
        if (!_maker) {
            _maker = std::make_shared<GlesSurfaceMaker>(_shared, _context);
        }
        return _maker;
    }

    bool makeShaderAhead() override {
        if (_drawnAhead == std::size(DRAWN_AHEAD)) {
            _scratch = {};
            return false;
        }
        if (!_scratch.page) {
            const Bitmap blank{SCRATCH_SIDE, SCRATCH_SIDE, {}};
            const Bitmap picture{SCRATCH_SIDE, SCRATCH_SIDE,
                                 PixelBytes(std::size_t{4} * SCRATCH_SIDE * SCRATCH_SIDE, 0)};
            _scratch = {createSurface(blank, false), createSurface(blank, false), createSurface(picture, true),
                        createSurface(blank, false)};
        }
        const DrawnAhead& drawing = DRAWN_AHEAD[_drawnAhead++];
        DrawState state = drawing.state;
        state.texture = drawing.sampled == Sampled::Page      ? _scratch.sampledPage.get()
                        : drawing.sampled == Sampled::Picture ? _scratch.picture.get()
                                                              : nullptr;
        state.clip = {0, 0, SCRATCH_SIDE, SCRATCH_SIDE};
        if (drawing.isOnMaskedPage) {
            // A page keeps the stencil buffer of its first masked drawing.
            static_cast<GlesSurface&>(*_scratch.maskedPage).bindAsTarget(true);
        }
        // Four vertices at one point make a quad without area, which the driver takes through its shaders whole.
        const Vertex point{0, 0, 1, 0, 0, {}};
        drawQuads(drawing.isOnMaskedPage ? _scratch.maskedPage.get() : _scratch.page.get(), state,
                  std::array{point, point, point, point});
        return true;
    }

    void setScreenSize(int width, int height) override { _screen = {0, 0, width, height}; }

    Bitmap read(Surface* target) override {
        const PixelRect area = bind(target, false);
        return readBound(target != nullptr, area, area);
    }

protected:
    void clearSurface(Surface* target, PackedColor color) override {
        bind(target, false);
        glDisable(GL_SCISSOR_TEST);
        setColorWrites(true);
        glClearColor(color.red / 255.0F, color.green / 255.0F, color.blue / 255.0F, color.alpha / 255.0F);
        glClear(GL_COLOR_BUFFER_BIT);
        _isScreenStencilClean = _isScreenStencilClean && target;
    }

    /// Read back as `read` reads, and made a texture of.
    std::unique_ptr<Surface> copyPart(Surface* target, const PixelRect& part) override {
        const PixelRect area = bind(target, false);
        return std::make_unique<GlesSurface>(readBound(target != nullptr, area, part), false, _context);
    }

    void drawQuads(Surface* target, const DrawState& state, std::span<const Vertex> vertices) override {
        const PixelRect area = bind(target, usesStencil(state));
        const PixelRect& clip = state.clip;
        setEnabled(GL_SCISSOR_TEST, clip != area);
        glScissor(clip.x, target ? clip.y : area.height - clip.y - clip.height, clip.width, clip.height);
        applyBlending(state.blendMode);
        applyStencil(state);
        if (state.texture) {
            static_cast<const GlesSurface*>(state.texture)->bindAsTexture(state.smooth);
        }
        const float down = target ? 1 : -1;
        _context->programs.use(state, {2.0F / area.width, down * 2 / area.height, -1, -down});
        _context->quads.draw(vertices);
    }

    void clearPixels(Surface* target, PackedColor color, const PixelRect& part) override {
        const PixelRect area = bind(target, false);
        setEnabled(GL_SCISSOR_TEST, part != area);
        glScissor(part.x, target ? part.y : area.height - part.y - part.height, part.width, part.height);
        setColorWrites(true);
        glClearColor(color.red / 255.0F, color.green / 255.0F, color.blue / 255.0F, color.alpha / 255.0F);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    void resetContext() override {
        _scratch = {};
        _context = std::make_shared<Context>();
        _maker = nullptr;
        _drawnAhead = 0;
    }

private:
    struct Context {
        GlesPrograms programs;
        QuadStream quads;
    };

    /// What the drawings made ahead draw into and sample.
    struct Scratch {
        std::unique_ptr<Surface> page;
        std::unique_ptr<Surface> sampledPage;
        std::unique_ptr<Surface> picture;
        std::unique_ptr<Surface> maskedPage;
    };

    /// Of a side that is no power of two, as a filter's or a mask's page mostly is: the driver makes another shader
    /// for a texture whose sides are.
    static constexpr int SCRATCH_SIDE = 3;

    /// The pixels of `part` of the target bound, of `area`, its top row first.
    static Bitmap readBound(bool isSurface, const PixelRect& area, const PixelRect& part) {
        Bitmap bitmap{part.width, part.height, PixelBytes(std::size_t{4} * part.width * part.height)};
        // The screen is drawn upside down.
        glReadPixels(part.x, isSurface ? part.y : area.height - part.y - part.height, part.width, part.height, GL_RGBA,
                     GL_UNSIGNED_BYTE, bitmap.pixels.data());
        if (!isSurface) {
            flipRows(bitmap);
        }
        return bitmap;
    }

    PixelRect bind(Surface* target, bool needsStencil) {
        PixelRect area = _screen;
        if (auto* surface = static_cast<GlesSurface*>(target)) {
            surface->bindAsTarget(needsStencil);
            area = {0, 0, surface->width(), surface->height()};
        } else {
            bindScreen(needsStencil);
        }
        glViewport(0, 0, area.width, area.height);
        return area;
    }

    /// Most frames have no mask, and a software driver pays for every cleared pixel.
    void bindScreen(bool needsStencil) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (needsStencil && !_isScreenStencilClean) {
            glDisable(GL_SCISSOR_TEST);
            glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            _isScreenStencilClean = true;
        }
    }

    std::shared_ptr<Context> _context = std::make_shared<Context>();
    std::shared_ptr<SharedGlContext> _shared;
    /// Made at its first use, for the context as it then is.
    std::shared_ptr<SurfaceMaker> _maker;
    PixelRect _screen;
    bool _isScreenStencilClean = false;
    std::size_t _drawnAhead = 0;
    Scratch _scratch;
};

} // namespace

std::unique_ptr<Renderer> createGlesRenderer(std::shared_ptr<SharedGlContext> shared) {
    if (!glGetString(GL_VERSION)) {
        throw Error("There is no OpenGL ES context to draw with.");
    }
    return std::make_unique<GlesRenderer>(std::move(shared));
}

} // namespace skyrowan
