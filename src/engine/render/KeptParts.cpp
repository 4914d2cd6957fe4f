/*
 * Turns the steps of a waiting part into a byte key, and stores painted pixels under hashes of
 * that key's beginnings. `open` starts a painting, and `addDraw` and `addClear` then extend the
 * steps and the key together, so that each step knows where its own beginning ends.
 * `hashesOfSteps` gives one hash for each of those beginnings. `KeptParts` holds two tables over
 * them: sightings, which are bound to a place, and kept pixels, which may also serve a smaller
 * part within theirs.
 */
#include "engine/render/KeptParts.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <utility>

namespace skyrowan {
namespace {

// Takes the bytes as they lie in memory, padding included, so it suits only types without any.
// Floats are told apart by their bits: 0 and -0 differ, which costs no more than a missed match.
template <typename T>
void append(std::vector<std::byte>& bytes, const T& value) {
    const auto* first = reinterpret_cast<const std::byte*>(&value);
    bytes.insert(bytes.end(), first, first + sizeof(T));
}

void appendRect(std::vector<std::byte>& bytes, const PixelRect& rect) {
    for (const int edge : {rect.x, rect.y, rect.width, rect.height}) {
        append(bytes, edge);
    }
}

enum class StepKind : std::uint8_t { Draw, Clear };

/// A beginning of a part's steps at its place.
std::uint64_t sightingOf(std::uint64_t hash, const PixelRect& part) {
    constexpr std::uint64_t PRIME = 1099511628211ULL;
    for (const int edge : {part.x, part.y, part.width, part.height}) {
        // Through 32 bits a negative edge is not sign-extended over the upper half of the hash.
        hash = (hash ^ static_cast<std::uint32_t>(edge)) * PRIME;
    }
    return hash;
}

bool contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

} // namespace

// The part's place stays out of the key, which lets `find` serve a part that lies within a larger
// kept one. Serial 0 stands for the screen, as surfaces count from 1.
void PartPainting::open(Surface* into, const PixelRect& area, int width, int height) {
    isOpen = true;
    target = into;
    part = area;
    steps.clear();
    vertices.clear();
    key.clear();
    append(key, into ? into->serial() : std::uint64_t{0});
    append(key, width);
    append(key, height);
}

// Each quad becomes a step with the full state in the key, so two quads give the same bytes
// whether they came in one draw or in two. The texture's revision makes a surface drawn into since
// then a different one. Shading and mask are not recorded, so the caller must hold back draws that
// use them.
void PartPainting::addDraw(const DrawState& state, std::span<const Vertex> quads, Shaded shaded) {
    // What each quad's steps begin with.
    const std::size_t drawnFrom = key.size();
    std::vector<std::byte>& drawn = key;
    append(drawn, StepKind::Draw);
    append(drawn, state.texture ? state.texture->serial() : std::uint64_t{0});
    append(drawn, state.texture ? state.texture->revision() : std::uint64_t{0});
    // A draw clipped to the part alone sets the same pixels in any part where both are drawn.
    const bool isClippedToPart = state.clip == part;
    append(drawn, isClippedToPart);
    if (!isClippedToPart) {
        appendRect(drawn, state.clip);
    }
    append(drawn, state.alphaThreshold);
    append(drawn, state.blendMode);
    append(drawn, state.smooth);
    const std::size_t drawnBytes = key.size() - drawnFrom;
    for (std::size_t first = 0; first + 4 <= quads.size(); first += 4) {
        const std::span<const Vertex> quad = quads.subspan(first, 4);
        if (first > 0) {
            // The key grows first and is copied within itself afterwards, because growing may move
            // its bytes and void iterators taken earlier.
            key.insert(key.end(), drawnBytes, std::byte{});
            std::copy_n(key.begin() + static_cast<std::ptrdiff_t>(drawnFrom), drawnBytes,
                        key.end() - static_cast<std::ptrdiff_t>(drawnBytes));
        }
        for (const Vertex& vertex : quad) {
            for (const float value : {vertex.x, vertex.y, vertex.w, vertex.u, vertex.v}) {
                append(key, value);
            }
            append(key, vertex.color);
        }
        const std::int64_t before = steps.empty() ? 0 : steps.back().shadedUpTo;
        // `firstVertex` is read before the vertices go in: the second quad of a first draw gets 4.
        steps.push_back({state, {}, false, first > 0, vertices.size(), key.size(), before + shaded(state.clip, quad)});
        vertices.insert(vertices.end(), quad.begin(), quad.end());
    }
}

void PartPainting::addClear(PackedColor color, const PixelRect& area) {
    append(key, StepKind::Clear);
    append(key, color);
    appendRect(key, area);
    const std::int64_t before = steps.empty() ? 0 : steps.back().shadedUpTo;
    steps.push_back(
        {{.clip = area}, color, true, false, 0, key.size(), before + std::int64_t{area.width} * area.height});
}

// `at` runs on from step to step, so the key is read once however many steps there are. The span
// shows `hashes` and holds until the next call.
std::span<const std::uint64_t> PartPainting::hashesOfSteps() {
    // FNV-1a, taken at the end of each step.
    constexpr std::uint64_t OFFSET = 14695981039346656037ULL;
    constexpr std::uint64_t PRIME = 1099511628211ULL;
    hashes.clear();
    std::uint64_t hash = OFFSET;
    std::size_t at = 0;
    for (const Step& step : steps) {
        for (; at < step.keyEnd; ++at) {
            hash = (hash ^ static_cast<std::uint64_t>(key[at])) * PRIME;
        }
        hashes.push_back(hash);
    }
    return hashes;
}

// The hash only picks a candidate; the bytes decide, so a collision is a miss. The pixels found
// still belong to the table and last until `keep` or `clear` drops them.
std::optional<KeptParts::Found> KeptParts::find(std::span<const std::byte> key, std::uint64_t hash,
                                                const PixelRect& part) {
    const auto found = _kept.find(hash);
    if (found == _kept.end() || !std::ranges::equal(found->second.key, key) || !contains(found->second.part, part)) {
        return std::nullopt;
    }
    found->second.lastUse = ++_uses;
    return Found{found->second.pixels.get(), found->second.part};
}

// A beginning seen at part 10 still counts at part 266, but not at 267.
bool KeptParts::wasSeenLately(std::uint64_t hash, const PixelRect& part) const {
    const auto found = _seen.find(sightingOf(hash, part));
    return found != _seen.end() && _parts - found->second <= MOST_PARTS_BETWEEN_SIGHTINGS;
}

void KeptParts::see(std::uint64_t beginning, const PixelRect& part) {
    const std::uint64_t hash = sightingOf(beginning, part);
    // A known beginning gets a new time but keeps its turn in the ring, so each hash stands there
    // once.
    if (const auto [seen, isNew] = _seen.try_emplace(hash, _parts); !isNew) {
        seen->second = _parts;
        return;
    }
    if (_seenInTurn.size() < MOST_SEEN) {
        _seenInTurn.push_back(hash);
        return;
    }
    // The new hash takes the slot of the one that entered first, which leaves the table too.
    _seen.erase(std::exchange(_seenInTurn[_nextSeen], hash));
    _nextSeen = (_nextSeen + 1) % MOST_SEEN;
}

void KeptParts::keep(std::span<const std::byte> key, std::uint64_t hash, std::unique_ptr<Surface> pixels,
                     const PixelRect& part) {
    const std::int64_t area = std::int64_t{part.width} * part.height;
    // An entry with the same hash goes first, or its area would be counted twice in `_pixels`.
    if (const auto known = _kept.find(hash); known != _kept.end()) {
        _pixels -= known->second.area;
        _kept.erase(known);
    }
    // Eight parts of 32768 pixels fill `MOST_PIXELS`, so a ninth pushes out the least lately used.
    while (!_kept.empty() && (_pixels + area > MOST_PIXELS || _kept.size() >= MOST_PARTS)) {
        const auto oldest = std::ranges::min_element(_kept, {}, [](const auto& entry) { return entry.second.lastUse; });
        _pixels -= oldest->second.area;
        _kept.erase(oldest);
    }
    _pixels += area;
    _kept[hash] = {{key.begin(), key.end()}, std::move(pixels), part, area, ++_uses};
}

void KeptParts::clear() {
    _kept.clear();
    _seen.clear();
    _seenInTurn.clear();
    // `_parts` may restart only because the sightings measured against it are gone as well.
    _parts = 0;
    _nextSeen = 0;
    _pixels = 0;
}

} // namespace skyrowan
