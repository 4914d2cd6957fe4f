#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/display/Perspective.h"
#include "engine/render/BlendMode.h"
#include "engine/render/DrawState.h"
#include "engine/render/QuadBatch.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace skyrowan {

class DisplayObject;
class TexturePage;

/// What the vertices of an object cover in a target's pixels.
struct PaintedCover {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    bool isEmpty = true;
    /// The corners, going round, of the quad that made the cover while it was the only one.
    std::array<Point, 4> quad{};
    /// The quads and boxes that made it.
    int shapes = 0;

    void add(double x, double y);
    /// The corners as a patch has them: top left, top right, bottom left, bottom right.
    void addQuad(const std::array<Point, 4>& corners);
    void add(const PaintedCover& other);
    PixelRect pixels() const;
    std::optional<std::array<Point, 4>> onlyQuad() const;
};

/// The quads that a painting of an object made, in the target's pixels, so that the next painting that finds nothing
/// changed inside the object hands them over again, moved as far as the object moved, instead of walking its contents.
struct KeptPainting {
    /// What must be as it was for the quads to stand: the object's scale, turn and skew into pixels, and all that
    /// colours and blends them.
    struct Key {
        /// Into pixels or onto the plane, without the move, which the quads follow.
        Matrix linear;
        double alpha = 1;
        BlendMode blendMode = BlendMode::Normal;
        std::uint8_t maskDepth = 0;
        bool isOnScreen = true;
        bool isTilted = false;
        bool notes = false;

        bool operator==(const Key&) const = default;
    };
    /// A state that quads were drawn with, whose texture and clip are taken anew at each painting.
    struct Run {
        DrawState state;
        std::shared_ptr<TexturePage> page;
        bool needsPage = false;
    };
    struct Corner {
        /// In the target's pixels when the painting was made, or on the tilted plane before projection; unrounded.
        double x;
        double y;
        float u;
        float v;
        PackedColor color;
    };
    struct Quad {
        std::uint32_t run;
        std::array<Corner, 4> corners;
    };
    /// A quad as it was last handed over: its vertices for the batch, where its corners landed in pixels, and the
    /// batch's area around them.
    struct Placed {
        std::array<Vertex, 4> vertices;
        float left;
        float top;
        float right;
        float bottom;
        QuadBatch::Area area;
        bool isBehindEye;
    };
    /// What an object painted then covered, in the corners' space, so that it is found where it is drawn again.
    struct Note {
        Weak<DisplayObject> object;
        PaintedCover box;
    };

    /// Forgets the quads, keeping the room they took.
    void clear();
    /// What a box of the corners' space covers in pixels where the quads were last handed over: on a tilted plane, the
    /// box around its projected corners, which holds all that lies inside it.
    PaintedCover projected(const PaintedCover& box) const;
    /// Whether a handing over moved by these onto this plane places every quad where the last one did.
    bool isPlacedAs(double movedX, double movedY, const Matrix3D* onto, const Camera& seenBy) const;
    /// Where an object painted when the quads were kept lay when they were last handed over; none for another.
    std::optional<PixelRect> pixelsOf(const DisplayObject& object) const;
    /// The index of a run with this state and page, added when there is none.
    std::uint32_t runFor(const DrawState& state, const std::shared_ptr<TexturePage>& page, bool needsPage);

    Key key;
    /// Where the object's origin landed, in pixels or on the plane.
    double x = 0;
    double y = 0;
    std::vector<Run> runs;
    std::vector<Quad> quads;
    std::vector<Note> notes;
    /// Where opaque pictures among the quads hide what lies under them, in the corners' space.
    std::vector<Rectangle> covers;
    /// What all the quads cover in the corners' space.
    PaintedCover box;
    /// The numbers of the paintings that made the quads and that last handed them over, when they note pixels.
    std::uint64_t recordedIn = 0;
    std::uint64_t replayedIn = 0;
    /// How the last handing over placed the quads: moved by these, then projected onto the plane when there is one.
    double dx = 0;
    double dy = 0;
    std::optional<Matrix3D> plane;
    Camera camera;
    /// The quads as that handing over placed them, one for each of `quads`, and what they all cover there; they stand
    /// only while `isPlaced`, and keep their room for the next placement.
    std::vector<Placed> placed;
    bool isPlaced = false;
    PaintedCover seen;
    /// False while there is nothing to hand over: never painted, painted since by other means, or holding what cannot
    /// be replayed (a mask, a filter, a tilt, a shading, a page not yet there, an object from elsewhere).
    bool isValid = false;
    /// True when the object held a change at its last painting, so that one which changes at every painting is walked
    /// without being kept.
    bool wasChanged = false;
};

/// What the first walk of a painting noted of a container and everything in it, so that the first walk of the next
/// painting, which finds nothing changed inside and the container placed as it was, carries those notes forward
/// instead of walking it again (`Painter::carriesForward`).
struct WalkedSubtree {
    /// How the walk stood as it met the container: all that its notes follow from.
    struct Key {
        Matrix transform;
        Camera camera;
        double alpha = 1;
        double pixelsPerPoint = 1;
        PixelRect coverClip;
        PixelRect coverBounds;
        const TexturePage* target = nullptr;
        int maskClips = 0;
        BlendMode blendMode = BlendMode::Normal;
        std::uint8_t maskDepth = 0;
        /// Still layers that the walk still meets, before their cut; none past it.
        std::uint8_t layersStep = 0;
        std::uint64_t layersId = 0;

        bool operator==(const Key&) const = default;
    };
    Key key;
    /// The painting, and the places in its order of the container and of the last thing inside it.
    std::uint64_t painting = 0;
    std::uint64_t order = 0;
    std::uint64_t end = 0;
    /// The covers that the walk noted inside it, as places in that painting's list.
    std::size_t firstCover = 0;
    std::size_t endOfCovers = 0;
    PaintedCover cover;
    /// The walk kept what each object covered for the walks after it.
    bool keptWalked = false;
    /// The walk met still layers' cut inside it.
    bool isPastCutAfter = false;
    /// Nothing inside made what it noted hang on more than the key: no mask, filter, tilt, kept painting, area left
    /// out by the clip, picture that notes by the painting's number, or object met twice.
    bool carries = false;
};

} // namespace skyrowan
