/*
 * Stands between the game's drawing calls and the virtual methods that carry them out, counting
 * the work and raising the revision of each surface drawn into. Between `beginPart` and `endPart`,
 * draws and clears of the part's target wait as steps. `endPart` then looks for kept pixels of
 * their longest beginning, and either puts those back or paints and perhaps copies them, before it
 * runs the remaining steps. Whatever cannot wait has the waiting steps done first, so the order of
 * drawing holds.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Error.h"
#include "engine/render/KeptParts.h"
#include "engine/render/null/NullRenderer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <limits>
#include <utility>

namespace skyrowan {
namespace {

/// The generation of every renderer that holds no pixels, until it loses its context.
constexpr std::uint32_t SURFACELESS = 1;
// The first renderer that holds pixels gets 2, so it never shares the number of the surfaceless
// ones.
std::uint32_t lastGeneration = SURFACELESS;
Renderer* inUse = nullptr;
/// Surfaces are made on the file threads too.
std::atomic<std::uint64_t> lastSerial = 0;

/// What the bounds of each quad of `vertices` hold of `clip`.
std::int64_t pixelsWithin(const PixelRect& clip, std::span<const Vertex> vertices) {
    // Works on each quad's bounding box, so a slanted quad counts for more than it covers. Between
    // x = 10.5 and 20.2 it counts 21 - 10 = 11 columns, if the clip holds them.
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
        // Clamping in double keeps far or infinite corners from overflowing an integer.
        const auto from = [](float at, int edge) { return std::max<double>(std::floor(at), edge); };
        const auto to = [](float at, int edge) { return std::min<double>(std::ceil(at), edge); };
        const double width = to(right, clip.x + clip.width) - from(left, clip.x);
        const double height = to(bottom, clip.y + clip.height) - from(top, clip.y);
        // Both sides are tested, as two negative ones would multiply to a positive area.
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

// Counting before use makes the first serial 1, which leaves 0 free to mean no surface in the keys
// of parts.
Surface::Surface() : _serial(++lastSerial) {}

Renderer::Renderer() : _generation(++lastGeneration) {}

Renderer::~Renderer() = default;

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

// Rows that are never given stay transparent, as the buffer starts at zero. A renderer that draws
// no pixels gets a bitmap of the right size without any, and `rows` is not called.
std::unique_ptr<Surface> Renderer::createSurface(int width, int height, const GiveRows& rows) {
    Bitmap whole{width, height, {}};
    if (drawsPixels()) {
        const std::size_t rowBytes = std::size_t{4} * static_cast<std::size_t>(width);
        whole.pixels.resize(rowBytes * static_cast<std::size_t>(height), 0);
        rows([&](const Bitmap& part, int top) {
            // `top` is known not to be negative before it is subtracted, so the test cannot
            // overflow as a sum could. On a picture 100 high, 10 rows from 90 fit and 11 throw.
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

void Renderer::clear(Surface* target, PackedColor color) {
    // What waits came earlier, and run after the clear it would show on top of it.
    flushPart();
    if (target) {
        ++target->_revision;
    }
    clearSurface(target, color);
}

void Renderer::draw(Surface* target, const DrawState& state, std::span<const Vertex> vertices) {
    // Counts draws that wait too, even if kept pixels later replace them.
    ++_drawCalls;
    if (_part && _part->isOpen) {
        // What a mask's steps leave in the stencil, and what a shading reads beside the vertices, no key tells.
        if (target == _part->target && !state.shading && state.maskStep == DrawState::MaskStep::None &&
            state.maskDepth == 0) {
            _part->addDraw(state, vertices, pixelsWithin);
            return;
        }
        // This must come before the new drawing, which may change a surface that waiting steps
        // sample. It also closes the part, so later draws go straight through.
        flushPart();
    }
    drawNow(target, state, vertices);
}

void Renderer::drawNow(Surface* target, const DrawState& state, std::span<const Vertex> vertices) {
    if (drawsPixels()) {
        _shadedPixels += pixelsWithin(state.clip, vertices);
    }
    if (target) {
        // Part keys hold this number, so raising it is what stops pixels painted from the older
        // content from matching.
        ++target->_revision;
    }
    drawQuads(target, state, vertices);
}

void Renderer::clearArea(Surface* target, PackedColor color, const PixelRect& area) {
    if (_part && _part->isOpen) {
        if (target == _part->target) {
            _part->addClear(color, area);
            return;
        }
        flushPart();
    }
    clearAreaNow(target, color, area);
}

void Renderer::clearAreaNow(Surface* target, PackedColor color, const PixelRect& area) {
    _clearedPixels += static_cast<std::int64_t>(area.width) * area.height;
    if (target) {
        ++target->_revision;
    }
    clearPixels(target, color, area);
}

// A part still open is finished first. One outside the limits is left closed, so its draws are
// done as they come: 256 x 128 is the most that waits, and 32 x 32 the least.
void Renderer::beginPart(Surface* target, const PixelRect& part, int width, int height) {
    flushPart();
    const std::int64_t area = std::int64_t{part.width} * part.height;
    if (!drawsPixels() || area < KeptParts::LEAST_PIXELS_A_PART || area > KeptParts::MOST_PIXELS_A_PART) {
        return;
    }
    if (!_part) {
        _part = std::make_unique<PartPainting>();
    }
    _part->open(target, part, width, height);
}

void Renderer::flushPart() {
    // Tests and closes in one, so a second call does nothing.
    if (_part && std::exchange(_part->isOpen, false)) {
        runSteps(0, _part->steps.size());
    }
}

// A range may start or end inside a draw, since each step has the whole state. A draw of three
// quads cut after the second runs as steps 0 to 2, vertices 0 to 8, and then as step 2 alone.
void Renderer::runSteps(std::size_t first, std::size_t end) {
    const std::vector<PartPainting::Step>& steps = _part->steps;
    for (std::size_t at = first; at < end;) {
        const PartPainting::Step& step = steps[at];
        if (step.isClear) {
            clearAreaNow(_part->target, step.color, step.state.clip);
            ++at;
            continue;
        }
        // The quads of one draw are drawn at once, as they came.
        std::size_t past = at + 1;
        while (past < end && steps[past].continuesDraw) {
            ++past;
        }
        const std::size_t vertexEnd = steps[past - 1].firstVertex + 4;
        drawNow(_part->target, step.state,
                std::span(_part->vertices).subspan(step.firstVertex, vertexEnd - step.firstVertex));
        at = past;
    }
}

// When the same steps come back at the same place, the first painting notes them, the second keeps
// the pixels and the third puts them back.
void Renderer::endPart() {
    if (!_part || !_part->isOpen) {
        return;
    }
    _part->isOpen = false;
    if (!_keptParts) {
        _keptParts = std::make_unique<KeptParts>();
    }
    // Counted before the sightings are read and written, so that all of this painting's bear the
    // same number.
    _keptParts->endPart();
    PartPainting& part = *_part;
    const std::vector<PartPainting::Step>& steps = part.steps;
    const std::span<const std::uint64_t> hashes = part.hashesOfSteps();
    // Pixels are kept only where putting them back saves at least the pixels of the part.
    const std::int64_t area = std::int64_t{part.part.width} * part.part.height;
    // A part of 100 x 100 needs steps that shade 20000 pixels: putting it back shades 10000 and so
    // saves as many. `shadedUpTo` never falls from step to step, so the loops below may stop at
    // the first end that is not worth it.
    const auto isWorthKeeping = [&](std::size_t end) { return end > 0 && steps[end - 1].shadedUpTo >= 2 * area; };
    // The longest beginning is tried first, as it leaves the fewest steps to run.
    for (std::size_t end = steps.size(); isWorthKeeping(end); --end) {
        if (const auto kept = _keptParts->find(part.keyUpTo(steps[end - 1]), hashes[end - 1], part.part)) {
            ++_partsPutBack;
            putBack(*kept);
            runSteps(end, steps.size());
            return;
        }
    }
    // The pixels are kept where the longest beginning of the steps seen lately ends.
    std::size_t keptEnd = 0;
    for (std::size_t end = steps.size(); isWorthKeeping(end) && keptEnd == 0; --end) {
        if (_keptParts->wasSeenLately(hashes[end - 1], part.part)) {
            keptEnd = end;
        }
    }
    // Noted only after the search above, which would otherwise find every beginning as just seen.
    for (std::size_t end = steps.size(); isWorthKeeping(end); --end) {
        _keptParts->see(hashes[end - 1], part.part);
    }
    // The copy has to be taken between these steps and the later ones, which would paint over what
    // is to be kept. If `copyPart` gives none, the painting goes on and nothing is kept.
    runSteps(0, keptEnd);
    if (keptEnd > 0) {
        if (std::unique_ptr<Surface> pixels = copyPart(part.target, part.part)) {
            _keptParts->keep(part.keyUpTo(steps[keptEnd - 1]), hashes[keptEnd - 1], std::move(pixels), part.part);
        }
    }
    runSteps(keptEnd, steps.size());
}

void Renderer::putBack(const KeptParts::Found& kept) {
    const PixelRect& area = _part->part;
    const auto left = static_cast<float>(area.x);
    const auto top = static_cast<float>(area.y);
    const auto right = static_cast<float>(area.x + area.width);
    const auto bottom = static_cast<float>(area.y + area.height);
    // The texels of the part within the kept pixels.
    const auto width = static_cast<float>(kept.part.width);
    const auto height = static_cast<float>(kept.part.height);
    // The kept surface may be larger than the part. With kept pixels from x = 100, 200 wide, a
    // part from 150, 50 wide, reads u from 50 / 200 = 0.25 to 100 / 200 = 0.5.
    const float fromU = static_cast<float>(area.x - kept.part.x) / width;
    const float toU = static_cast<float>(area.x + area.width - kept.part.x) / width;
    const float fromV = static_cast<float>(area.y - kept.part.y) / height;
    const float toV = static_cast<float>(area.y + area.height - kept.part.y) / height;
    const PackedColor white{255, 255, 255, 255};
    const std::array<Vertex, 4> quad = {
        Vertex{left, top, 1, fromU, fromV, white}, Vertex{right, top, 1, toU, fromV, white},
        Vertex{left, bottom, 1, fromU, toV, white}, Vertex{right, bottom, 1, toU, toV, white}};
    // Unblended and unsmoothed, each texel replaces one pixel. Going through `drawNow` counts the
    // pixels as shaded and raises the target's revision, but adds no draw call.
    drawNow(_part->target, {.texture = kept.pixels, .clip = area, .blendMode = BlendMode::None, .smooth = false}, quad);
}

void Renderer::loseContext() {
    // What waits draws surfaces that the context takes along.
    if (_part) {
        // The steps are dropped, not run, and the next `open` clears them.
        _part->isOpen = false;
    }
    if (_keptParts) {
        // The kept surfaces are destroyed before `resetContext` runs.
        _keptParts->clear();
    }
    resetContext();
    // Even a surfaceless renderer gets a number of its own here and leaves the shared one.
    _generation = ++lastGeneration;
}

} // namespace skyrowan
