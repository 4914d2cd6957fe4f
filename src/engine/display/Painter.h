#pragma once

#include "engine/core/Geometry.h"
#include "engine/display/KeptPainting.h"
#include "engine/display/Patch.h"
#include "engine/display/Perspective.h"
#include "engine/display/PixelRegion.h"
#include "engine/render/QuadBatch.h"

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <span>

namespace skyrowan {

class DisplayObject;
class Texture;

/// What patches are filled with. Consecutive patches with one page and one blend mode take one draw call.
struct Brush {
    /// None fills with the corners' colours alone.
    const Texture* texture = nullptr;
    /// `Auto` is the mode of the object being drawn.
    BlendMode blendMode = BlendMode::Auto;
    bool smooth = true;
    /// Texels whose alpha is not above this are left out; a negative value keeps all.
    double alphaThreshold = -1;
    const Shading* shading = nullptr;
};

/// A screen's still layers painted once on a page of their own, which its later paintings show in place of them:
/// `Keeps` paints only what the walk meets before `cut`, marking each object so met with `id`; `Skips` leaves out
/// what it meets before the first object not so marked, which the page already shows.
struct StillLayers {
    enum class Step : std::uint8_t { None, Keeps, Skips };
    Step step = Step::None;
    std::uint64_t id = 0;
    const DisplayObject* cut = nullptr;
    /// The walk of the stage before has met the cut already.
    bool isPastCut = false;
};

/// Walks display objects and turns them into batches of quads on the screen or a page.
class Painter {
public:
    struct Clear {
        PackedColor color;
        PixelRect pixels;
    };
    struct Target {
        /// None is the screen.
        std::shared_ptr<TexturePage> page;
        PixelRect clip;
        /// From points to the target's pixels.
        Matrix transform;
        /// Its centre is in pixels.
        Camera camera;
        /// What filters measure their sizes by.
        double pixelsPerPoint = 1;
        /// When not zero, each object painted notes the pixels that it covers under this number of painting.
        std::uint64_t painting = 0;
        /// A page whose colours are shown as they are and whose alpha nobody reads, like the screen's.
        bool isShownAsScreen = false;
        /// When given, while `painting` is not zero, each object painted takes its place in the painting's order, and
        /// what opaque pictures fill within `coverBounds` is added here. Targets of one painting share the order.
        std::vector<OpaqueCover>* covers = nullptr;
        PixelRect coverBounds = {};
        /// What an earlier walk of the same painting noted in `covers`: a quad whose pixels within the clip all lie
        /// under a cover drawn after the object that draws it would be painted over, and is left out.
        const std::vector<OpaqueCover>* hiding = nullptr;
        /// While `covers` are noted: other walks of the painting follow, which pass over what this one finds beside
        /// their clips, so what each object covers is kept for them.
        bool isWalkedAgain = false;
        /// Pixels first set to a colour, unless the first picture drawn replaces every one of them, as an opaque
        /// backdrop does, on a tilted plane too: what it replaces would not show.
        std::optional<Clear> clears = std::nullopt;
        StillLayers layers = {};
        /// While `covers` are noted: what the first walk of the painting before noted in its covers, and that
        /// painting's number, so that a container in which nothing changed carries its part of them forward.
        const std::vector<OpaqueCover>* lastCovers = nullptr;
        std::uint64_t lastCoversPainting = 0;
    };

    /// Covers smaller than this many pixels are not worth noting.
    static constexpr std::int64_t LEAST_COVER = 32 * 32;

    /// True when every one of the pixels lies under covers drawn after the place `after` in the painting's order.
    static bool isHiddenBy(std::span<const OpaqueCover> covers, std::uint64_t after, const PixelRect& pixels);

    /// The pixels whose centres lie in an area.
    static PixelRect pixelsOf(const Rectangle& area);
    static Rectangle rectangleOf(const PixelRect& pixels);

    void begin(Target target);
    /// Hands over the quads that wait.
    void flush() { _batch.flush(); }
    void finish();

    /// Draws a child where it stands, unless it is hidden or serves as a mask.
    void paint(DisplayObject& object);
    /// Draws an object, even a hidden one, through `placement` in place of its own transformation.
    void paint(DisplayObject& object, const Matrix& placement, double alpha = 1);
    /// Draws what the object holds in the present space, without its own alpha, blend mode, mask and filter.
    void paintContents(DisplayObject& object);

    // For `DisplayObject::render`: these draw in the object's space, with its alpha.
    void draw(std::span<const Patch> patches, const Brush& brush);
    void draw(const Patch& patch, const Brush& brush) { draw({&patch, 1}, brush); }
    /// The same with a bare page in place of the brush's texture.
    void draw(std::span<const Patch> patches, const std::shared_ptr<TexturePage>& page, const Brush& brush = {});
    /// Draws a texture at its natural size, its top left corner at the origin of `placement`.
    void drawTexture(const Texture& texture, const Matrix& placement, std::uint32_t color = 0xffffff, double alpha = 1,
                     BlendMode blendMode = BlendMode::Auto);

    /// True when an area of the present space lands wholly outside the clip, in front of the eye, where nothing that
    /// lies inside it would show: the area is then noted as what the object being painted covers, in place of what
    /// it holds, so that an object may leave its pictures out. False while a painting is kept or a mask drawn.
    bool skipsOutsideClip(const Rectangle& area);
    /// From the present space to the target's pixels; inside a tilted container, just its scale.
    Matrix pixelTransform() const;

    /// Where a rectangle lands in the target's pixels: its corners, going round it, and the pixels that a quad drawn
    /// there may touch, with one more on each side for whatever the driver rounds.
    struct Landed {
        std::array<Point, 4> corners;
        PixelRect pixels;
    };
    /// How the present space is taken to the target's pixels: by a transformation, and on a tilted plane through the
    /// plane and the eye after it. Two paintings placed alike put every point of the space on the same pixel.
    struct Placement {
        /// Into pixels, or into the plane when there is one.
        Matrix transform;
        std::optional<Matrix3D> plane;
        /// The eye, only on a plane.
        Camera camera;

        /// Where a rectangle of a space placed by `within` in the present one lands, as the painter would draw it;
        /// none when a corner lies behind the eye or at no finite place.
        std::optional<Landed> land(const Matrix& within, const Rectangle& area) const;
        bool operator==(const Placement&) const = default;
    };
    Placement placement() const;
    /// The number of the painting whose pixels each object notes, while it notes them and draws no mask; else 0.
    std::uint64_t notedPainting() const {
        ++_uncarried;
        return _maskStep == DrawState::MaskStep::None ? _painting : 0;
    }
    const Camera& camera() const { return _camera; }
    /// While still layers are kept or left out: the walk has met the first object that they do not hold.
    bool isPastCut() const { return _layers.isPastCut; }
    /// Pixels to a point of the stage.
    double pixelsPerPoint() const { return _pixelsPerPoint; }

private:
    struct State {
        /// Into pixels, or into `plane` when there is one.
        Matrix transform;
        const Matrix3D* plane = nullptr;
        double alpha = 1;
        BlendMode blendMode = BlendMode::Normal;
    };

    void inherit(const DisplayObject& object, double alpha);
    void paintPlaced(DisplayObject& object);
    void paintWhole(DisplayObject& object);
    void paintKept(DisplayObject& object);
    KeptPainting::Key keyFor() const;
    void record(DisplayObject& object, KeptPainting& kept, const KeptPainting::Key& key);
    void replay(KeptPainting& kept);
    void placeKept(KeptPainting& kept) const;
    static PaintedCover boxOf(const KeptPainting& kept, std::size_t firstQuad);
    static bool isInside(const DisplayObject& object, const DisplayObject& container);
    /// The painting being kept, while it can still be handed over.
    KeptPainting* recording() const { return _recording && _recording->isValid ? _recording : nullptr; }
    /// Leaves the painting being kept unused, since it holds what cannot be replayed.
    void spoilRecording() {
        if (_recording) {
            _recording->isValid = false;
        }
    }
    void paintTilted(DisplayObject& object);
    void paintMasked(DisplayObject& object, DisplayObject& mask);
    void paintUnmasked(DisplayObject& object);
    void stencil(DisplayObject& mask, const Matrix& placement, DrawState::MaskStep step);
    std::optional<PixelRect> clipFor(const DisplayObject& mask, const Matrix& placement) const;
    /// False when the quad lies wholly outside the clip; else `area` is where it lands, for the batch.
    bool place(const Patch& patch, bool adds, Vertex* vertices, KeptPainting::Quad* kept, QuadBatch::Area& area);
    /// Where a patch of an opaque picture hides what lies under it, in the target's pixels; none where that cannot be
    /// told exactly: a tint that lets through, another blend, a tilt, a turn, a mask or a shading.
    std::optional<Rectangle> coverOf(const Patch& patch, const Brush& brush, const DrawState& state) const;
    /// True when every pixel that a quad landing on `area` may touch within the clip lies under a cover drawn after
    /// the object being painted.
    bool isHidden(const QuadBatch::Area& area) const;
    /// Notes where the pieces of one picture hide what lies under them, those that meet edge to edge as one cover.
    void noteCovers(std::span<const Rectangle> pieces);
    /// How the walk stands as it meets an object, for `WalkedSubtree`.
    WalkedSubtree::Key walkKey() const;
    /// In the first walk of a painting: when the first walk of the painting before noted the container and all it
    /// holds, nothing inside changed since, it stands as it stood then and lies wholly beside the clip, gives every
    /// object inside the notes of that walk, moved to their places in this one's order, instead of walking it.
    bool carriesForward(DisplayObject& object);
    /// After the first walk of a painting met a container: what it noted there, for the next painting.
    void noteWalked(DisplayObject& object, const WalkedSubtree::Key& key, std::uint64_t uncarriedBefore,
                    std::size_t coversBefore);
    /// Notes an object that the walk meets while still layers are kept or left out.
    void meetForLayers(DisplayObject& object);
    /// Hands a quad to the batch, after the pixels that are first cleared, unless the quad replaces all of them.
    void add(const DrawState& state, const std::shared_ptr<TexturePage>& page, std::span<const Vertex, 4> quad,
             const QuadBatch::Area& area);
    /// Clears the pixels that are first cleared, if that is still to be done.
    void clearIfPending();
    /// True when a quad so drawn sets every one of `pixels` to what it draws, whatever lay there before.
    bool replaces(const DrawState& state, std::span<const Vertex, 4> quad, const PixelRect& pixels) const;
    bool land(std::span<Vertex, 4> quad, PaintedCover* cover, QuadBatch::Area& area) const;
    bool landUpright(std::span<const Vertex, 4> quad, PaintedCover* cover, QuadBatch::Area& area) const;
    bool isInClip(std::span<const Vertex, 4> quad, QuadBatch::Area& area) const;
    /// What the vertices of the object being painted cover, in the target's pixels.
    using Cover = PaintedCover;
    static void project(Vertex& vertex, const Matrix3D& plane, const Camera& camera);

    QuadBatch _batch;
    State _state;
    Camera _camera;
    PixelRect _clip;
    double _pixelsPerPoint = 1;
    DrawState::MaskStep _maskStep = DrawState::MaskStep::None;
    std::uint8_t _maskDepth = 0;
    bool _isOnScreen = true;
    std::uint64_t _painting = 0;
    Cover _cover;
    /// The painting being kept while an object that keeps its painting is walked, and that object.
    KeptPainting* _recording = nullptr;
    const DisplayObject* _recorded = nullptr;
    std::vector<std::optional<DrawState>> _replayedStates;
    std::vector<OpaqueCover>* _covers = nullptr;
    /// What the pieces of the picture being drawn hide, kept for their room.
    std::vector<Rectangle> _pieceCovers;
    std::vector<PixelRect> _pieceCoverPixels;
    PixelRect _coverBounds;
    /// Where a cover may lie: the covers' bounds, within every mask that clips in force.
    PixelRect _coverClip;
    std::uint64_t _order = 0;
    std::uint64_t _orderedPainting = 0;
    const std::vector<OpaqueCover>* _hiding = nullptr;
    /// For each place in the order of the walk that noted the covers, the order when everything inside the object
    /// there had been begun: what was drawn after that lies above all of it.
    std::vector<std::uint64_t> _endsOfOrders;
    std::uint64_t _endsPainting = 0;
    /// For each place in that order, what the object there covered, while it was painted there alone.
    struct Walked {
        Cover cover;
        bool isOnly = false;
    };
    std::vector<Walked> _walked;
    bool _keepsWalked = false;
    /// What the first walk of the painting before noted of each place in its order, the number of that painting, and
    /// its covers (`Target::lastCovers`).
    std::vector<std::uint64_t> _lastEndsOfOrders;
    std::vector<Walked> _lastWalked;
    std::uint64_t _lastEndsPainting = 0;
    const std::vector<OpaqueCover>* _lastCovers = nullptr;
    std::uint64_t _lastCoversPainting = 0;
    /// Counts what makes a walk's notes hang on more than how it stands (`WalkedSubtree::carries`).
    mutable std::uint64_t _uncarried = 0;
    /// The objects of a container whose notes are carried forward, in a list whose room serves every painting.
    std::vector<DisplayObject*> _carried;
    /// True when the walk that noted the covers found the object wholly beside the clip: what it draws lies within
    /// what it covered then, so this walk would draw none of it, and it notes nothing new.
    bool passesBy(const DisplayObject& object) const;
    /// True when what a walk found an object to cover lies wholly beside the clip, where it draws nothing.
    bool isBesideClip(const PaintedCover& cover) const;
    /// The order up to which everything that the object being painted holds was begun, in the walk that noted the
    /// covers; none of them is known to lie above it while it is `UNORDERED`.
    static constexpr std::uint64_t UNORDERED = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t _drawnUpTo = UNORDERED;
    /// Masks that clip rather than stencil, in force.
    int _maskClips = 0;
    /// What is still to be cleared before anything is drawn, and the target's page.
    std::optional<Clear> _pendingClear;
    std::shared_ptr<TexturePage> _target;
    StillLayers _layers;
};

} // namespace skyrowan
