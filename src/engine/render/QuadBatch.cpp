/*
 * Gathers quads into a ring of waiting runs, one state to a run, and draws them as late as it can
 * without changing the picture. `add` asks `runFor` for a run that the quad may join; failing
 * that, it opens a new one at the end, drawing the oldest first when the ring is full. `flush`
 * draws the rest in order, while `begin` drops it. A waiting run shares ownership of its page, so
 * the texture its state points to lasts until the draw.
 */
#include "engine/render/QuadBatch.h"

#include "engine/render/Renderer.h"
#include "engine/render/TexturePage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace skyrowan {
namespace {

/// A run of more quads than this stands in the way by the area of them all, not by each quad's.
constexpr std::size_t MOST_COUNTED_QUADS = 32;

} // namespace

void QuadBatch::Area::add(const Area& other) {
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
}

bool QuadBatch::Run::overlaps(const Area& area) const {
    if (!whole.overlaps(area)) {
        return false;
    }
    return !isCounted || std::ranges::any_of(areas, [&](const Area& quad) { return quad.overlaps(area); });
}

void QuadBatch::Run::add(std::span<const Vertex, 4> quad, const Area& area) {
    // A reused run still has the bounds of its last use, since `draw` empties only the vertices
    // and the page.
    if (vertices.empty()) {
        whole = area;
        isCounted = true;
        areas.clear();
    } else {
        whole.add(area);
    }
    vertices.insert(vertices.end(), quad.begin(), quad.end());
    // From the 33rd quad on, `areas` is incomplete, so `isCounted` stays false and `overlaps` goes
    // by `whole` alone.
    if (isCounted && areas.size() < MOST_COUNTED_QUADS) {
        areas.push_back(area);
    } else {
        isCounted = false;
    }
}

QuadBatch::Area QuadBatch::areaOf(std::span<const Vertex, 4> quad) {
    constexpr float FAR = std::numeric_limits<float>::infinity();
    // The edges start inside out, so the first corner sets all four. Corners from (10, 20) to (30,
    // 40) give 9, 19, 31, 41 with the margin.
    Area area{FAR, FAR, -FAR, -FAR};
    for (const Vertex& corner : quad) {
        const float x = corner.x / corner.w;
        const float y = corner.y / corner.w;
        if (corner.w <= 0 || !std::isfinite(x) || !std::isfinite(y)) {
            return Area::around(0, 0, 0, 0, true);
        }
        area.add({x, y, x, y});
    }
    return Area::around(area.left, area.top, area.right, area.bottom, false);
}

void QuadBatch::begin(std::shared_ptr<TexturePage> target) {
    _target = std::move(target);
    for (std::size_t index = 0; index < _waiting; ++index) {
        waiting(index).vertices.clear();
        waiting(index).page.reset();
    }
    _oldest = 0;
    _waiting = 0;
}

void QuadBatch::add(const DrawState& state, const std::shared_ptr<TexturePage>& page, std::span<const Vertex, 4> quad,
                    const Area& area) {
    Run* run = runFor(state, area);
    if (!run) {
        if (_waiting == MOST_WAITING_RUNS) {
            draw(waiting(0));
            // With `_oldest` at 7 it wraps to 0, and the new run takes slot (0 + 7) % 8 = 7, the
            // one just emptied.
            _oldest = (_oldest + 1) % MOST_WAITING_RUNS;
            --_waiting;
        }
        run = &waiting(_waiting++);
        run->state = state;
        run->page = page;
    }
    run->add(quad, area);
}

// A run that stencils changes what the quads after it may touch, so no quad passes it, and a quad that stencils
// joins only the last run.
QuadBatch::Run* QuadBatch::runFor(const DrawState& state, const Area& area) {
    if (_waiting == 0) {
        return nullptr;
    }
    // Nothing was drawn after the last run, so no overlap needs checking.
    if (Run& last = waiting(_waiting - 1); last.state == state) {
        return &last;
    }
    if (state.maskStep != DrawState::MaskStep::None) {
        return nullptr;
    }
    for (std::size_t index = _waiting; index-- > 0;) {
        Run& run = waiting(index);
        // The state is compared before the overlap, since a quad may cover those of its own run:
        // it is drawn after them anyway. With runs A, B and C waiting, a quad of A's state joins A
        // only if it overlaps neither C nor B.
        if (index + 1 < _waiting && run.state == state) {
            return &run;
        }
        if (run.state.maskStep != DrawState::MaskStep::None || run.overlaps(area)) {
            return nullptr;
        }
    }
    return nullptr;
}

void QuadBatch::flush() {
    for (std::size_t index = 0; index < _waiting; ++index) {
        draw(waiting(index));
    }
    _oldest = 0;
    _waiting = 0;
}

void QuadBatch::draw(Run& run) {
    if (!run.vertices.empty()) {
        Renderer::current().draw(_target ? &_target->surface() : nullptr, run.state, run.vertices);
    }
    run.vertices.clear();
    run.page.reset();
}

} // namespace skyrowan
