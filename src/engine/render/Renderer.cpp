#include "engine/render/Renderer.h"

#include "engine/core/Error.h"
#include "engine/render/null/NullRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace skyrowan {
namespace {

/// The generation of every renderer that holds no pixels, until it loses its context.
constexpr std::uint32_t SURFACELESS = 1;
std::uint32_t lastGeneration = SURFACELESS;
Renderer* inUse = nullptr;

/// What the bounds of each quad of `vertices` hold of `clip`.
std::int64_t pixelsWithin(const PixelRect& clip, std::span<const Vertex> vertices) {
    std::int64_t pixels = 0;
    for (std::size_t first = 0; first + 4 <= vertices.size(); first += 4) {
        float left = std::numeric_limits<float>::max();
        float top = left;
        float right = std::numeric_limits<float>::lowest();
        float bottom = right;
        for (const Vertex& corner : vertices.subspan(first, 4)) {
            const float x = corner.x / corner.w;
            const float y = corner.y / corner.w;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        const auto from = [](float at, int edge) { return std::max<double>(std::floor(at), edge); };
        const auto to = [](float at, int edge) { return std::min<double>(std::ceil(at), edge); };
        const double width = to(right, clip.x + clip.width) - from(left, clip.x);
        const double height = to(bottom, clip.y + clip.height) - from(top, clip.y);
        if (width > 0 && height > 0) {
            pixels += static_cast<std::int64_t>(width * height);
        }
    }
    return pixels;
}

Renderer& processRenderer() {
    static NullRenderer renderer;
    return renderer;
}

} // namespace

Renderer::Renderer() : _generation(++lastGeneration) {}

Renderer::Renderer(Surfaceless) : _generation(SURFACELESS) {}

Renderer& Renderer::current() {
    return inUse ? *inUse : processRenderer();
}

void Renderer::setInUse(Renderer* renderer) {
    inUse = renderer;
}

std::uint32_t Renderer::generation() {
    return current()._generation;
}

std::unique_ptr<Surface> Renderer::createSurface(int width, int height, const GiveRows& rows) {
    Bitmap whole{width, height, {}};
    if (drawsPixels()) {
        const std::size_t rowBytes = std::size_t{4} * static_cast<std::size_t>(width);
        whole.pixels.resize(rowBytes * static_cast<std::size_t>(height), 0);
        rows([&](const Bitmap& part, int top) {
            if (part.width != width || top < 0 || part.height < 0 || part.height > height - top ||
                part.pixels.size() != rowBytes * static_cast<std::size_t>(part.height)) {
                throw Error("rows of {} x {} do not lie on a picture of {} x {}", part.width, part.height, width,
                            height);
            }
            std::ranges::copy(part.pixels, whole.pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * top));
        });
    }
    return createSurface(whole, false);
}

void Renderer::draw(Surface* target, const DrawState& state, std::span<const Vertex> vertices) {
    ++_drawCalls;
    if (drawsPixels()) {
        _shadedPixels += pixelsWithin(state.clip, vertices);
    }
    drawQuads(target, state, vertices);
}

void Renderer::clearArea(Surface* target, PackedColor color, const PixelRect& area) {
    _clearedPixels += static_cast<std::int64_t>(area.width) * area.height;
    clearPixels(target, color, area);
}

void Renderer::loseContext() {
    resetContext();
    _generation = ++lastGeneration;
}

} // namespace skyrowan
