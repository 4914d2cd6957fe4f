#pragma once

#include "engine/render/DrawState.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace skyrowan {

class Surface;

/// The draws and clears of one part of a target as they wait, and what tells them from those of any other: the target
/// and its size, and each step's kind, state and vertices, with every surface sampled as it then stood. A step clipped
/// to the part alone is told as such, since it sets the same pixels in any part where both are painted.
struct PartPainting {
    /// A clear, or one quad of a draw: the pixels may be kept after any quad.
    struct Step {
        /// For a clear, its area is the clip.
        DrawState state;
        PackedColor color;
        bool isClear = false;
        /// The quad's draw began at an earlier step, with which it is drawn at once.
        bool continuesDraw = false;
        std::size_t firstVertex = 0;
        /// The length of the key, and the pixels shaded, up to the end of this step.
        std::size_t keyEnd = 0;
        std::int64_t shadedUpTo = 0;
    };

    bool isOpen = false;
    Surface* target = nullptr;
    PixelRect part;
    std::vector<Step> steps;
    std::vector<Vertex> vertices;
    std::vector<std::byte> key;
    std::vector<std::uint64_t> hashes;

    void open(Surface* target, const PixelRect& part, int width, int height);
    /// `shaded` tells the pixels that quads reach within a clip.
    using Shaded = std::int64_t (*)(const PixelRect& clip, std::span<const Vertex> quads);
    void addDraw(const DrawState& state, std::span<const Vertex> quads, Shaded shaded);
    void addClear(PackedColor color, const PixelRect& area);
    /// What tells the steps up to the end of each.
    std::span<const std::byte> keyUpTo(const Step& step) const { return std::span(key).first(step.keyEnd); }
    /// A hash of the key up to the end of each step, in their order.
    std::span<const std::uint64_t> hashesOfSteps();
};

/// The pixels of parts whose first steps were painted alike before, so that a later painting within such a part whose
/// steps begin alike puts them back in place of those steps and does only the rest: a loop that shows a few pictures in
/// turn, as a shiver of less than a pixel does, is then drawn only twice for each of them, while what changes over it
/// at every step, such as falling snow, is drawn as ever. Those least lately used make room for others within
/// `MOST_PIXELS` and `MOST_PARTS`.
class KeptParts {
public:
    /// A larger part is painted as it comes: what changes over much of the screen seldom comes back alike.
    static constexpr std::int64_t MOST_PIXELS_A_PART = std::int64_t{1} << 15;
    /// A smaller one is not kept: a strip beside a change saves less than the surface that would keep it costs.
    static constexpr std::int64_t LEAST_PIXELS_A_PART = 32 * 32;
    static constexpr std::size_t MOST_PARTS = 64;
    static constexpr std::int64_t MOST_PIXELS = std::int64_t{1} << 18;
    /// How many beginnings of paintings are remembered as seen.
    static constexpr std::size_t MOST_SEEN = 4096;
    /// Only a beginning seen again within so many parts is kept: a loop whose pictures come back later than that, as
    /// a long idle's do, would take more room than is kept, and each copy would be made in vain.
    static constexpr std::uint64_t MOST_PARTS_BETWEEN_SIGHTINGS = 256;

    struct Found {
        const Surface* pixels = nullptr;
        /// Where the kept pixels lie in the target.
        PixelRect part;
    };
    /// The pixels of a part holding `part` whose steps began as `key` tells, if they are kept.
    std::optional<Found> find(std::span<const std::byte> key, std::uint64_t hash, const PixelRect& part);
    /// True when a part of the same place began as `hash` tells within the last parts seen. A place whose part
    /// changes from painting to painting, as around a loop that moves, is seldom painted alike there again before
    /// what was kept for it gives way, and keeps nothing.
    bool wasSeenLately(std::uint64_t hash, const PixelRect& part) const;
    void see(std::uint64_t hash, const PixelRect& part);
    /// Counts a part painted.
    void endPart() { ++_parts; }
    /// Keeps the pixels of `part`, in place of any kept for the same beginning.
    void keep(std::span<const std::byte> key, std::uint64_t hash, std::unique_ptr<Surface> pixels,
              const PixelRect& part);
    /// Lets go of everything, as its surfaces become void.
    void clear();

private:
    struct Kept {
        std::vector<std::byte> key;
        std::unique_ptr<Surface> pixels;
        PixelRect part;
        std::int64_t area = 0;
        std::uint64_t lastUse = 0;
    };

    std::unordered_map<std::uint64_t, Kept> _kept;
    /// The part in which each was last seen.
    std::unordered_map<std::uint64_t, std::uint64_t> _seen;
    std::uint64_t _parts = 0;
    /// The order in which they were seen, the oldest to go first.
    std::vector<std::uint64_t> _seenInTurn;
    std::size_t _nextSeen = 0;
    std::int64_t _pixels = 0;
    std::uint64_t _uses = 0;
};

} // namespace skyrowan
