#pragma once

#include "engine/render/DrawState.h"

#include <array>
#include <limits>
#include <memory>
#include <span>
#include <vector>

namespace skyrowan {

class TexturePage;

/// Collects quads that share a state and hands them to the renderer in one call. A quad whose state differs from the
/// last one's may join an earlier run of its own state when it overlaps nothing drawn since, which leaves every pixel
/// as it would be in the order given: markers of a map, each a plate, stars and a number from three pages, then take
/// three calls however many there are.
class QuadBatch {
public:
    /// Where a quad lands in the target's pixels, widened by a pixel against rounding.
    struct Area {
        float left;
        float top;
        float right;
        float bottom;

        /// Rasterising may reach a pixel past the corners.
        static constexpr float MARGIN = 1;

        /// What a quad whose corners lie between these covers; one behind the eye or not a number, everything.
        static Area around(float left, float top, float right, float bottom, bool isUnbounded) {
            constexpr float FAR = std::numeric_limits<float>::infinity();
            if (isUnbounded) {
                return {-FAR, -FAR, FAR, FAR};
            }
            return {left - MARGIN, top - MARGIN, right + MARGIN, bottom + MARGIN};
        }

        bool overlaps(const Area& other) const {
            return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
        }
        void add(const Area& other);
    };

    /// Drops whatever waits. No page means the screen.
    void begin(std::shared_ptr<TexturePage> target);
    /// Takes a quad's four vertices; `page` owns the state's texture.
    void add(const DrawState& state, const std::shared_ptr<TexturePage>& page, std::span<const Vertex, 4> quad) {
        add(state, page, quad, areaOf(quad));
    }
    /// The same, for a caller that has already found the quad's area.
    void add(const DrawState& state, const std::shared_ptr<TexturePage>& page, std::span<const Vertex, 4> quad,
             const Area& area);
    void flush();

private:
    /// Quads drawn in one call, in their order.
    struct Run {
        DrawState state;
        std::shared_ptr<TexturePage> page;
        std::vector<Vertex> vertices;
        /// Each quad's area while there are few; beyond that only `whole` is kept.
        std::vector<Area> areas;
        Area whole{};
        bool isCounted = true;

        bool overlaps(const Area& area) const;
        void add(std::span<const Vertex, 4> quad, const Area& area);
    };

    static Area areaOf(std::span<const Vertex, 4> quad);
    /// The run that the quad joins: the last one of its state that nothing drawn after it stands in the way of.
    Run* runFor(const DrawState& state, const Area& area);
    void draw(Run& run);

    /// How many runs wait before the oldest is drawn, which bounds how far back a quad looks for its own.
    static constexpr std::size_t MOST_WAITING_RUNS = 8;

    /// The run that waits at this place, counted from the oldest.
    Run& waiting(std::size_t index) { return _runs[(_oldest + index) % MOST_WAITING_RUNS]; }

    std::shared_ptr<TexturePage> _target;
    /// A ring of the runs that wait, from `_oldest` on; those that have been drawn stay empty for reuse.
    std::array<Run, MOST_WAITING_RUNS> _runs;
    std::size_t _oldest = 0;
    std::size_t _waiting = 0;
};

} // namespace skyrowan
