#include "engine/display/Painter.h"

#include "engine/core/Numbers.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/PixelRegion.h"
#include "engine/display/Quad.h"
#include "engine/display/filters/Filter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TexturePage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace skyrowan {
namespace {

using MaskStep = DrawState::MaskStep;

bool isOpaque(std::span<const Patch> patches) {
    return std::ranges::all_of(patches, [](const Patch& patch) {
        return std::ranges::all_of(patch.corners, [](const Patch::Corner& corner) { return corner.alpha >= 1; });
    });
}

/// The box on the screen of corners divided by their depth, and whether any of them lies at no finite place.
struct DividedBox {
    float left = std::numeric_limits<float>::max();
    float top = left;
    float right = -left;
    float bottom = -left;
    bool isUnbounded = false;

    void add(const Vertex& vertex) { add(vertex.x / vertex.w, vertex.y / vertex.w); }
    void add(float x, float y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        isUnbounded = isUnbounded || !std::isfinite(x) || !std::isfinite(y);
    }
};

/// Sets `area` to the batch's area around the box, and tells whether the box reaches into the clip.
bool reachesClip(const DividedBox& box, const PixelRect& clip, QuadBatch::Area& area) {
    area = QuadBatch::Area::around(box.left, box.top, box.right, box.bottom, box.isUnbounded);
    return box.right > static_cast<float>(clip.x) && box.left < static_cast<float>(clip.x + clip.width) &&
           box.bottom > static_cast<float>(clip.y) && box.top < static_cast<float>(clip.y + clip.height);
}

} // namespace

void Painter::begin(Target target) {
    _isOnScreen = !target.page || target.isShownAsScreen;
    _pendingClear = target.clears;
    _layers = target.layers;
    _target = target.page;
    _batch.begin(std::move(target.page));
    _state = {target.transform};
    _camera = target.camera;
    _clip = target.clip;
    _pixelsPerPoint = target.pixelsPerPoint;
    if (target.painting != _orderedPainting) {
        _order = 0;
        _orderedPainting = target.painting;
    }
    if (target.painting && target.covers && target.painting != _endsPainting) {
        _lastEndsOfOrders.swap(_endsOfOrders);
        _lastWalked.swap(_walked);
        _lastEndsPainting = _endsPainting;
        _endsOfOrders.clear();
        _walked.clear();
        _endsPainting = target.painting;
    }
    _lastCovers = target.covers ? target.lastCovers : nullptr;
    _lastCoversPainting = _lastCovers ? target.lastCoversPainting : 0;
    _covers = target.painting ? target.covers : nullptr;
    // A walk that no other follows keeps nothing: the walks of other parts find an object wholly beside them by it.
    if (_covers && !target.isWalkedAgain) {
        _walked.clear();
    }
    _keepsWalked = _covers && target.isWalkedAgain;
    _coverBounds = target.coverBounds;
    _coverClip = target.coverBounds;
    _hiding = target.painting && !target.covers && target.hiding && !target.hiding->empty() ? target.hiding : nullptr;
    _drawnUpTo = UNORDERED;
    _maskClips = 0;
    _painting = target.painting;
    _cover = {};
    _maskStep = MaskStep::None;
    _maskDepth = 0;
}

void Painter::finish() {
    clearIfPending();
    _batch.flush();
    _batch.begin(nullptr);
    _target = nullptr;
}

void Painter::paint(DisplayObject& object) {
    if (!object._visible || object._alpha == 0 || object._scaleX == 0 || object._scaleY == 0 || object.isMask()) {
        return;
    }
    if (object._isTilted) {
        paintTilted(object);
    } else {
        paint(object, object.transformationMatrix());
    }
}

void Painter::paint(DisplayObject& object, const Matrix& placement, double alpha) {
    const State outer = _state;
    _state.transform = outer.transform * placement;
    inherit(object, alpha);
    paintPlaced(object);
    _state = outer;
}

void Painter::paintContents(DisplayObject& object) {
    // Painted by other means, what was kept of it may no longer be what it shows.
    if (object._keptPainting && object._keptPainting.get() != _recording) {
        object._keptPainting->isValid = false;
    }
    object.render(*this);
    object._requiresRedraw = false;
}

void Painter::inherit(const DisplayObject& object, double alpha) {
    _state.alpha *= object._alpha * alpha;
    if (object._blendMode != BlendMode::Auto) {
        _state.blendMode = object._blendMode;
    }
}

void Painter::paintTilted(DisplayObject& object) {
    spoilRecording();
    ++_uncarried;
    const State outer = _state;
    Matrix3D plane = object.transformationMatrix3D().then(Matrix3D::from(outer.transform));
    if (outer.plane) {
        plane = plane.then(*outer.plane);
    }
    _state.plane = &plane;
    _state.transform = {};
    inherit(object, 1);
    paintPlaced(object);
    _state = outer;
}

void Painter::paintPlaced(DisplayObject& object) {
    if (_maskStep != MaskStep::None) {
        paintContents(object);
        return;
    }
    if (_layers.step != StillLayers::Step::None && !_layers.isPastCut) {
        meetForLayers(object);
    }
    // Only a change inside tells that the kept painting is out of date, so it holds nothing from elsewhere.
    if (_recording && _recorded != &object && !isInside(object, *_recorded)) {
        spoilRecording();
    }
    if (!_painting) {
        paintWhole(object);
        return;
    }
    // The walks after the first of a painting pass over what lies beside their parts, keeping what it noted.
    // Still layers that are kept hold everything before the cut, beside the window too, so that every object that a
    // first walk meets before it is marked.
    if (!_covers && _layers.step != StillLayers::Step::Keeps && passesBy(object)) {
        Cover own = _walked[object._paintOrder].cover;
        own.add(_cover);
        _cover = own;
        return;
    }
    // An object met twice in a walk has a cover for each place, and the later walks do not tell them apart.
    const bool isMetAgain = object._orderedIn == _painting;
    const std::uint64_t uncarriedBefore = _uncarried;
    _uncarried += isMetAgain || _recording != nullptr;
    if (_covers && !isMetAgain && carriesForward(object)) {
        return;
    }
    const WalkedSubtree::Key key = _covers ? walkKey() : WalkedSubtree::Key{};
    const std::size_t coversBefore = _covers ? _covers->size() : 0;
    if (_covers) {
        object._paintOrder = ++_order;
        object._orderedIn = _painting;
        _endsOfOrders.resize(_order + 1);
        if (_keepsWalked) {
            _walked.resize(_order + 1);
        }
    }
    const std::uint64_t outerUpTo =
        std::exchange(_drawnUpTo, _hiding && _endsPainting == _painting && object._orderedIn == _painting &&
                                          object._paintOrder < _endsOfOrders.size()
                                      ? _endsOfOrders[object._paintOrder]
                                      : UNORDERED);
    const Cover outer = std::exchange(_cover, {});
    const std::size_t firstQuad = recording() ? recording()->quads.size() : 0;
    paintWhole(object);
    _drawnUpTo = outerUpTo;
    if (_covers) {
        _endsOfOrders[object._paintOrder] = _order;
        if (_keepsWalked) {
            _walked[object._paintOrder] = {_cover, !isMetAgain && !_recording};
        }
        noteWalked(object, key, uncarriedBefore, coversBefore);
    }
    object._paintedPixels = _cover.pixels();
    object._paintedQuad = _cover.onlyQuad();
    object._paintedWithin = _coverClip;
    object._painting = _painting;
    if (KeptPainting* kept = recording()) {
        kept->notes.push_back({&object, boxOf(*kept, firstQuad)});
    }
    _cover.add(outer);
}

bool Painter::passesBy(const DisplayObject& object) const {
    if (_recording || _endsPainting != _painting || object._orderedIn != _painting ||
        object._paintOrder >= _walked.size()) {
        return false;
    }
    const Walked& walked = _walked[object._paintOrder];
    return walked.isOnly && isBesideClip(walked.cover);
}

bool Painter::isBesideClip(const Cover& cover) const {
    // Culled contents may reach past the culling area by the rounding that `skipsOutsideClip` allows for, and a
    // quad's smoothing a pixel past its corners: the margin takes in both. A cover that is no number is everywhere.
    constexpr double MARGIN = 4;
    return !cover.isEmpty && (cover.right < _clip.x - MARGIN || cover.left > _clip.x + _clip.width + MARGIN ||
                              cover.bottom < _clip.y - MARGIN || cover.top > _clip.y + _clip.height + MARGIN);
}

void Painter::paintWhole(DisplayObject& object) {
    if (object._mask) {
        spoilRecording();
        paintMasked(object, *object._mask);
    } else if (object._keepsPainting && !object._filter && !_recording) {
        paintKept(object);
    } else {
        paintUnmasked(object);
    }
}

/// A change inside an object marks it up to the first ancestor that already knows of one, and only painting clears
/// the mark; so an object still clear since the painting that was kept shows what that painting drew.
void Painter::paintKept(DisplayObject& object) {
    ++_uncarried;
    if (!object._keptPainting) {
        object._keptPainting = std::make_unique<KeptPainting>();
    }
    KeptPainting& kept = *object._keptPainting;
    const KeptPainting::Key key = keyFor();
    const bool isChanged = object._requiresRedraw;
    const bool wasChanged = std::exchange(kept.wasChanged, isChanged);
    if (!isChanged && kept.isValid && kept.key == key) {
        replay(kept);
    } else if (isChanged && wasChanged) {
        // Changing from painting to painting, it would be kept for nothing.
        paintContents(object);
    } else {
        record(object, kept, key);
    }
}

KeptPainting::Key Painter::keyFor() const {
    const Matrix& toPixels = _state.transform;
    return {
        .linear = {toPixels.a, toPixels.b, toPixels.c, toPixels.d, 0, 0},
        .alpha = _state.alpha,
        .blendMode = _state.blendMode,
        .maskDepth = _maskDepth,
        .isOnScreen = _isOnScreen,
        .isTilted = _state.plane != nullptr,
        .notes = _painting != 0,
    };
}

void Painter::record(DisplayObject& object, KeptPainting& kept, const KeptPainting::Key& key) {
    kept.clear();
    kept.key = key;
    kept.x = _state.transform.tx;
    kept.y = _state.transform.ty;
    kept.recordedIn = _painting;
    kept.isValid = true;
    _recording = &kept;
    _recorded = &object;
    struct Ending {
        Painter& painter;
        ~Ending() {
            painter._recording = nullptr;
            painter._recorded = nullptr;
        }
    } ending{*this};
    paintContents(object);
    kept.box = boxOf(kept, 0);
}

PaintedCover Painter::boxOf(const KeptPainting& kept, std::size_t firstQuad) {
    PaintedCover box;
    for (std::size_t index = firstQuad; index < kept.quads.size(); ++index) {
        for (const KeptPainting::Corner& corner : kept.quads[index].corners) {
            box.add(corner.x, corner.y);
        }
    }
    return box;
}

/// Hands over the quads as a walk would make them, in the same order and each in its own state, so that they join
/// the same runs of the batch; on a tilted plane they are projected anew, unless they stand where the last handing
/// over placed them, as in the next part of the same frame. What lies inside notes where it is only when asked
/// (`DisplayObject::paintedPixels`), and an object that lies wholly outside the clip draws nothing.
void Painter::replay(KeptPainting& kept) {
    const double dx = _state.transform.tx - kept.x;
    const double dy = _state.transform.ty - kept.y;
    const bool isPlaced = kept.isPlacedAs(dx, dy, _state.plane, _camera);
    if (!isPlaced) {
        kept.dx = dx;
        kept.dy = dy;
        kept.plane = _state.plane ? std::optional(*_state.plane) : std::nullopt;
        kept.camera = _camera;
        kept.seen = kept.projected(kept.box);
        kept.isPlaced = false;
    }
    kept.replayedIn = _painting;
    if (_painting && !_state.plane) {
        _pieceCovers.clear();
        for (const Rectangle& cover : kept.covers) {
            _pieceCovers.push_back({cover.x + dx, cover.y + dy, cover.width, cover.height});
        }
        noteCovers(_pieceCovers);
    }
    const Cover& seen = kept.seen;
    if (_painting) {
        _cover.add(seen);
    }
    // A pixel more on each side, against rounding: the quads' own corners are rounded to floats.
    const double left = static_cast<double>(_clip.x) - 1;
    const double top = static_cast<double>(_clip.y) - 1;
    if (seen.isEmpty || seen.right <= left || seen.left >= left + _clip.width + 2 || seen.bottom <= top ||
        seen.top >= top + _clip.height + 2) {
        return;
    }
    if (!isPlaced) {
        placeKept(kept);
    }
    _replayedStates.clear();
    for (const KeptPainting::Run& run : kept.runs) {
        std::optional<DrawState>& state = _replayedStates.emplace_back();
        // A page that has gone blank since draws nothing, as in a walk.
        if (run.needsPage && run.page->isBlank()) {
            continue;
        }
        state = run.state;
        state->clip = _clip;
        state->texture = run.needsPage ? &run.page->surface() : nullptr;
    }
    // As `isInClip` finds it.
    const float clipLeft = static_cast<float>(_clip.x);
    const float clipTop = static_cast<float>(_clip.y);
    const float clipRight = static_cast<float>(_clip.x + _clip.width);
    const float clipBottom = static_cast<float>(_clip.y + _clip.height);
    for (std::size_t index = 0; index < kept.quads.size(); ++index) {
        const std::uint32_t run = kept.quads[index].run;
        const std::optional<DrawState>& state = _replayedStates[run];
        const KeptPainting::Placed& quad = kept.placed[index];
        if (state && (quad.isBehindEye || (quad.right > clipLeft && quad.left < clipRight && quad.bottom > clipTop &&
                                           quad.top < clipBottom))) {
            add(*state, kept.runs[run].page, quad.vertices, quad.area);
        }
    }
}

/// Places the kept quads as `place` and `land` would, moved by the kept offset: each corner rounded to a float on
/// the plane, then projected, and divided once for both the clip and the batch.
void Painter::placeKept(KeptPainting& kept) const {
    const std::size_t count = kept.quads.size();
    kept.placed.resize(count);
    kept.isPlaced = true;
    // Copies of the plane, the eye and the move, which nothing written below can change. A flat target has a loop of
    // its own, so that the tilted one, which a scroll runs for every marker in sight, tests nothing at each corner.
    const double dx = kept.dx;
    const double dy = kept.dy;
    const KeptPainting::Quad* pieces = kept.quads.data();
    KeptPainting::Placed* placed = kept.placed.data();
    const auto finish = [](KeptPainting::Placed& quad, const DividedBox& box, bool isBehindEye) {
        quad.left = box.left;
        quad.top = box.top;
        quad.right = box.right;
        quad.bottom = box.bottom;
        quad.isBehindEye = isBehindEye;
        quad.area = QuadBatch::Area::around(box.left, box.top, box.right, box.bottom, isBehindEye || box.isUnbounded);
    };
    if (!_state.plane) {
        for (std::size_t index = 0; index < count; ++index) {
            const KeptPainting::Quad& piece = pieces[index];
            KeptPainting::Placed& quad = placed[index];
            DividedBox box;
            for (std::size_t corner = 0; corner < quad.vertices.size(); ++corner) {
                const KeptPainting::Corner& from = piece.corners[corner];
                Vertex& vertex = quad.vertices[corner];
                vertex = {
                    static_cast<float>(from.x + dx), static_cast<float>(from.y + dy), 1, from.u, from.v, from.color};
                box.add(vertex);
            }
            finish(quad, box, false);
        }
        return;
    }
    const Matrix3D plane = *_state.plane;
    const Camera camera = _camera;
    for (std::size_t index = 0; index < count; ++index) {
        const KeptPainting::Quad& piece = pieces[index];
        KeptPainting::Placed& quad = placed[index];
        DividedBox box;
        bool isBehindEye = false;
        for (std::size_t corner = 0; corner < quad.vertices.size(); ++corner) {
            const KeptPainting::Corner& from = piece.corners[corner];
            Vertex& vertex = quad.vertices[corner];
            vertex = {static_cast<float>(from.x + dx), static_cast<float>(from.y + dy), 1, from.u, from.v, from.color};
            project(vertex, plane, camera);
            box.add(vertex);
            isBehindEye = isBehindEye || vertex.w <= 0;
        }
        finish(quad, box, isBehindEye);
    }
}

bool Painter::isInside(const DisplayObject& object, const DisplayObject& container) {
    for (const DisplayObject* holder = object._parent; holder; holder = holder->_parent) {
        if (holder == &container) {
            return true;
        }
    }
    return false;
}

void Painter::paintUnmasked(DisplayObject& object) {
    if (object._filter) {
        spoilRecording();
        ++_uncarried;
        object._filter->paint(*this, object);
    } else {
        paintContents(object);
    }
}

void Painter::paintMasked(DisplayObject& object, DisplayObject& mask) {
    ++_uncarried;
    const Matrix placement = object.maskPlacement();
    if (const std::optional<PixelRect> clip = clipFor(mask, placement)) {
        const PixelRect outer = std::exchange(_clip, *clip);
        // What the mask lets through of an opaque picture covers what lies under it, in the parts beside this one too.
        const PixelRect outerCovers = std::exchange(
            _coverClip,
            intersection(_coverClip, pixelsOf((_state.transform * placement).transformBounds(mask.localBounds()))));
        mask._requiresRedraw = false;
        ++_maskClips;
        paintUnmasked(object);
        --_maskClips;
        _clip = outer;
        _coverClip = outerCovers;
        return;
    }
    stencil(mask, placement, MaskStep::Raise);
    ++_maskDepth;
    paintUnmasked(object);
    stencil(mask, placement, MaskStep::Lower);
    --_maskDepth;
}

void Painter::stencil(DisplayObject& mask, const Matrix& placement, MaskStep step) {
    _maskStep = step;
    paint(mask, placement);
    _maskStep = MaskStep::None;
}

/// An upright rectangle masks by clipping, which draws nothing.
std::optional<PixelRect> Painter::clipFor(const DisplayObject& mask, const Matrix& placement) const {
    const Matrix toPixels = _state.transform * placement;
    const auto* quad = as<Quad>(&mask);
    if (!quad || quad->texture() || _state.plane || toPixels.b != 0 || toPixels.c != 0) {
        return std::nullopt;
    }
    return pixelsOf(toPixels.transformBounds(mask.localBounds()).intersection(rectangleOf(_clip)));
}

void Painter::draw(std::span<const Patch> patches, const Brush& brush) {
    static const std::shared_ptr<TexturePage> noPage;
    draw(patches, brush.texture ? brush.texture->page() : noPage, brush);
}

void Painter::draw(std::span<const Patch> patches, const std::shared_ptr<TexturePage>& page, const Brush& brush) {
    const bool isMasking = _maskStep != MaskStep::None;
    const bool needsPage = page && (!isMasking || brush.alphaThreshold >= 0);
    if (needsPage && page->isBlank()) {
        // A page still to come draws nothing now, and something later.
        spoilRecording();
        return;
    }
    if (brush.shading) {
        spoilRecording();
    }
    DrawState state{
        .texture = needsPage ? &page->surface() : nullptr,
        .shading = brush.shading,
        .clip = _clip,
        .alphaThreshold = static_cast<float>(brush.alphaThreshold),
        .blendMode = brush.blendMode == BlendMode::Auto ? _state.blendMode : brush.blendMode,
        .smooth = brush.smooth,
        .maskStep = _maskStep,
        .maskDepth = _maskDepth,
    };
    // A premultiplied colour without alpha adds under normal blending, so glows need no batch of their own.
    const bool adds = state.blendMode == BlendMode::Add && _isOnScreen;
    if (adds) {
        state.blendMode = BlendMode::Normal;
    } else if (needsPage && page->isBackdrop() && state.blendMode == BlendMode::Normal && _state.alpha >= 1 &&
               isOpaque(patches)) {
        state.blendMode = BlendMode::None;
    }
    KeptPainting* kept = recording();
    const bool mayBeHidden = _hiding && _drawnUpTo != UNORDERED && !kept && !isMasking;
    const std::uint32_t run = kept ? kept->runFor(state, page, needsPage) : 0;
    // On a tilted plane no picture hides what lies under it exactly (`coverOf`).
    const bool notesCovers = _painting && (_covers || kept) && !adds && !_state.plane && brush.texture &&
                             !brush.texture->opaqueBounds().isEmpty();
    _pieceCovers.clear();
    for (const Patch& patch : patches) {
        if (notesCovers) {
            if (const std::optional<Rectangle> cover = coverOf(patch, brush, state)) {
                _pieceCovers.push_back(*cover);
                if (kept) {
                    kept->covers.push_back(*cover);
                }
            }
        }
        std::array<Vertex, 4> quad;
        QuadBatch::Area area;
        KeptPainting::Quad* keptQuad = kept ? &kept->quads.emplace_back(KeptPainting::Quad{run, {}}) : nullptr;
        if (place(patch, adds, quad.data(), keptQuad, area) && !(mayBeHidden && isHidden(area))) {
            add(state, page, quad, area);
        }
    }
    noteCovers(_pieceCovers);
}

/// The still layers are all that the walk meets before the cut, in the order of the walk, so a painting that leaves
/// them out from the first object that they do not hold draws over their page what a whole walk would.
void Painter::meetForLayers(DisplayObject& object) {
    if (_layers.step == StillLayers::Step::Keeps) {
        if (&object == _layers.cut) {
            _layers.isPastCut = true;
        } else {
            object._layersMark = _layers.id;
        }
    } else if (object._layersMark != _layers.id) {
        _layers.isPastCut = true;
    }
}

void Painter::add(const DrawState& state, const std::shared_ptr<TexturePage>& page, std::span<const Vertex, 4> quad,
                  const QuadBatch::Area& area) {
    // Kept, only what lies before the cut is drawn; left out, only what lies after it.
    if (_layers.step != StillLayers::Step::None && (_layers.step == StillLayers::Step::Keeps) == _layers.isPastCut) {
        return;
    }
    if (_pendingClear && replaces(state, quad, _pendingClear->pixels)) {
        _pendingClear.reset();
    }
    clearIfPending();
    _batch.add(state, page, quad, area);
}

void Painter::clearIfPending() {
    if (const std::optional<Clear> clear = std::exchange(_pendingClear, std::nullopt)) {
        Renderer::current().clearArea(_target ? &_target->surface() : nullptr, clear->color, clear->pixels);
    }
}

/// Without blending every pixel whose centre the quad covers takes what the quad draws there; the corners of the
/// pixels lie half a pixel beyond their centres, more than a rasteriser's rounding of the quad's corners moves them.
bool Painter::replaces(const DrawState& state, std::span<const Vertex, 4> quad, const PixelRect& pixels) const {
    if (state.blendMode != BlendMode::None || state.shading || state.alphaThreshold >= 0 ||
        state.maskStep != MaskStep::None || state.maskDepth != 0 || _maskClips != 0 ||
        !skyrowan::contains(state.clip, pixels)) {
        return false;
    }
    std::array<Point, 4> round;
    // The corners go round: top left, top right, bottom right, bottom left.
    constexpr std::array<std::size_t, 4> ORDER = {0, 1, 3, 2};
    for (std::size_t index = 0; index < ORDER.size(); ++index) {
        const Vertex& vertex = quad[ORDER[index]];
        if (!(vertex.w > 0)) {
            return false;
        }
        round[index] = {static_cast<double>(vertex.x) / vertex.w, static_cast<double>(vertex.y) / vertex.w};
    }
    const auto cross = [](const Point& from, const Point& to, const Point& at) {
        return (to.x - from.x) * (at.y - from.y) - (to.y - from.y) * (at.x - from.x);
    };
    double turning = 0;
    for (std::size_t index = 0; index < round.size(); ++index) {
        turning += cross(round[0], round[index], round[(index + 1) % round.size()]);
    }
    if (turning == 0 || !std::isfinite(turning)) {
        return false;
    }
    // Convex, so that its two triangles fill it whichever way it is cut.
    for (std::size_t index = 0; index < round.size(); ++index) {
        const std::size_t next = (index + 1) % round.size();
        if (cross(round[index], round[next], round[(next + 1) % round.size()]) * turning <= 0) {
            return false;
        }
    }
    const double left = pixels.x;
    const double top = pixels.y;
    const double right = left + pixels.width;
    const double bottom = top + pixels.height;
    const std::array<Point, 4> clipCorners = {Point{left, top}, Point{right, top}, Point{right, bottom},
                                              Point{left, bottom}};
    for (std::size_t index = 0; index < round.size(); ++index) {
        const Point& from = round[index];
        const Point& to = round[(index + 1) % round.size()];
        for (const Point& corner : clipCorners) {
            // On the inner side of every edge, or on it.
            if (cross(from, to, corner) * turning < 0) {
                return false;
            }
        }
    }
    return true;
}

void Painter::drawTexture(const Texture& texture, const Matrix& placement, std::uint32_t color, double alpha,
                          BlendMode blendMode) {
    Patch patch = Patch::showing(texture);
    patch.transform(placement);
    patch.tint(color, alpha);
    draw(patch, {&texture, blendMode});
}

std::optional<Rectangle> Painter::coverOf(const Patch& patch, const Brush& brush, const DrawState& state) const {
    const Matrix& toPixels = _state.transform;
    const bool isPlain = (state.blendMode == BlendMode::Normal || state.blendMode == BlendMode::None) &&
                         !brush.shading && brush.alphaThreshold < 0 && _state.alpha >= 1 &&
                         _maskStep == MaskStep::None && _maskDepth == 0 && (_maskClips == 0 || !recording()) &&
                         !_state.plane && toPixels.b == 0 && toPixels.c == 0;
    if (!isPlain || !isOpaque({&patch, 1})) {
        return std::nullopt;
    }
    // Upright, and showing the page upright: u follows x alone and v follows y alone.
    const auto& [topLeft, topRight, bottomLeft, bottomRight] = patch.corners;
    const bool isUpright = topLeft.y == topRight.y && bottomLeft.y == bottomRight.y && topLeft.x == bottomLeft.x &&
                           topRight.x == bottomRight.x && topLeft.v == topRight.v && bottomLeft.v == bottomRight.v &&
                           topLeft.u == bottomLeft.u && topRight.u == bottomRight.u && topLeft.x != topRight.x &&
                           topLeft.y != bottomLeft.y && topLeft.u != topRight.u && topLeft.v != bottomLeft.v;
    if (!isUpright) {
        return std::nullopt;
    }
    // A texel in from the opaque edge on each side, so that smoothing there blends only opaque texels.
    const Texture& texture = *brush.texture;
    const Rectangle& opaque = texture.opaqueBounds();
    const double texel = 1 / texture.scale();
    const Point from = texture.toPage(opaque.x + texel, opaque.y + texel);
    const Point to = texture.toPage(opaque.right() - texel, opaque.bottom() - texel);
    const double u0 = std::max({std::min(from.x, to.x), 1.0 * std::min(topLeft.u, topRight.u)});
    const double u1 = std::min({std::max(from.x, to.x), 1.0 * std::max(topLeft.u, topRight.u)});
    const double v0 = std::max({std::min(from.y, to.y), 1.0 * std::min(topLeft.v, bottomLeft.v)});
    const double v1 = std::min({std::max(from.y, to.y), 1.0 * std::max(topLeft.v, bottomLeft.v)});
    if (!(u0 < u1 && v0 < v1)) {
        return std::nullopt;
    }
    const auto xAt = [&](double u) {
        return topLeft.x + (u - topLeft.u) / (1.0 * topRight.u - topLeft.u) * (1.0 * topRight.x - topLeft.x);
    };
    const auto yAt = [&](double v) {
        return topLeft.y + (v - topLeft.v) / (1.0 * bottomLeft.v - topLeft.v) * (1.0 * bottomLeft.y - topLeft.y);
    };
    const Point a = toPixels.transformPoint({xAt(u0), yAt(v0)});
    const Point b = toPixels.transformPoint({xAt(u1), yAt(v1)});
    return Rectangle{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

/// False when the quad lies wholly outside the clip, where the renderer would only cut it away.
bool Painter::place(const Patch& patch, bool adds, Vertex* vertices, KeptPainting::Quad* kept, QuadBatch::Area& area) {
    const Patch::Corner& first = patch.corners[0];
    const std::span<Vertex, 4> quad{vertices, 4};
    const PackedColor firstColor = PackedColor::of(first.color, first.alpha * _state.alpha);
    for (std::size_t index = 0; index < quad.size(); ++index) {
        const Patch::Corner& corner = patch.corners[index];
        const bool isLikeFirst = corner.color == first.color && corner.alpha == first.alpha;
        PackedColor color = isLikeFirst ? firstColor : PackedColor::of(corner.color, corner.alpha * _state.alpha);
        if (adds) {
            color.alpha = 0;
        }
        const Point point = _state.transform.transformPoint(corner.position());
        quad[index] = {static_cast<float>(point.x), static_cast<float>(point.y), 1, corner.u, corner.v, color};
        if (kept) {
            kept->corners[index] = {point.x, point.y, corner.u, corner.v, color};
        }
    }
    return land(quad, _painting && _maskStep == MaskStep::None ? &_cover : nullptr, area);
}

/// Projects the corners onto a tilted plane, notes what they cover, and tells whether the quad reaches the clip.
bool Painter::land(std::span<Vertex, 4> quad, Cover* cover, QuadBatch::Area& area) const {
    if (!_state.plane) {
        return landUpright(quad, cover, area);
    }
    bool isBehindEye = false;
    std::array<Point, 4> corners;
    for (std::size_t index = 0; index < quad.size(); ++index) {
        Vertex& vertex = quad[index];
        if (_state.plane) {
            project(vertex, *_state.plane, _camera);
        }
        const double w = vertex.w > 0 ? vertex.w : 0;
        corners[index] = {vertex.x / w, vertex.y / w};
        isBehindEye = isBehindEye || vertex.w <= 0;
    }
    if (cover) {
        cover->addQuad(corners);
    }
    if (isBehindEye) {
        area = QuadBatch::Area::around(0, 0, 0, 0, true);
        return true;
    }
    return isInClip(quad, area);
}

/// Off a tilted plane every corner's w is 1, so its place is its x and y as they stand: the divisions that a plane
/// needs, sixteen a quad, would give the same numbers.
bool Painter::landUpright(std::span<const Vertex, 4> quad, Cover* cover, QuadBatch::Area& area) const {
    if (cover) {
        cover->addQuad({Point{quad[0].x, quad[0].y}, Point{quad[1].x, quad[1].y}, Point{quad[2].x, quad[2].y},
                        Point{quad[3].x, quad[3].y}});
    }
    DividedBox box;
    for (const Vertex& vertex : quad) {
        box.add(vertex.x, vertex.y);
    }
    return reachesClip(box, _clip, area);
}

/// The corners divided once for both the clip and the batch's area.
bool Painter::isInClip(std::span<const Vertex, 4> quad, QuadBatch::Area& area) const {
    DividedBox box;
    for (const Vertex& vertex : quad) {
        box.add(vertex);
    }
    return reachesClip(box, _clip, area);
}

bool Painter::skipsOutsideClip(const Rectangle& area) {
    ++_uncarried;
    if (_recording || _maskStep != MaskStep::None) {
        return false;
    }
    const std::array<Point, 4> corners = {area.topLeft(), Point{area.right(), area.top()},
                                          Point{area.left(), area.bottom()}, area.bottomRight()};
    std::array<Vertex, 4> quad;
    DividedBox box;
    std::array<Point, 4> landed;
    for (std::size_t index = 0; index < quad.size(); ++index) {
        const Point point = _state.transform.transformPoint(corners[index]);
        Vertex& vertex = quad[index];
        vertex = {static_cast<float>(point.x), static_cast<float>(point.y), 1, 0, 0, {}};
        if (_state.plane) {
            project(vertex, *_state.plane, _camera);
        }
        // Behind the eye, the area's image is not the box of its corners.
        if (!(vertex.w > 0)) {
            return false;
        }
        box.add(vertex);
        landed[index] = {vertex.x / vertex.w, vertex.y / vertex.w};
    }
    // A plane's projection keeps what lies inside the area inside the image of its corners; the margin takes in
    // what the rounding of single floats may move.
    constexpr float MARGIN = 2;
    const bool isOutside = !box.isUnbounded && (box.right < static_cast<float>(_clip.x) - MARGIN ||
                                                box.left > static_cast<float>(_clip.x + _clip.width) + MARGIN ||
                                                box.bottom < static_cast<float>(_clip.y) - MARGIN ||
                                                box.top > static_cast<float>(_clip.y + _clip.height) + MARGIN);
    if (isOutside && _painting) {
        _cover.addQuad(landed);
    }
    return isOutside;
}

/// Leaves the division by w to the GPU, which keeps textures straight and cuts off what lies behind the eye.
void Painter::project(Vertex& vertex, const Matrix3D& plane, const Camera& camera) {
    // A point of the plane has no depth of its own, so the z axis adds nothing but the sign of a zero.
    const double x = vertex.x;
    const double y = vertex.y;
    const Point3D point{plane.origin.x + (plane.xAxis.x * x + plane.yAxis.x * y),
                        plane.origin.y + (plane.xAxis.y * x + plane.yAxis.y * y),
                        plane.origin.z + (plane.xAxis.z * x + plane.yAxis.z * y)};
    const double w = camera.shrinkageAt(point.z);
    vertex.x = static_cast<float>(point.x + camera.center.x * (w - 1));
    vertex.y = static_cast<float>(point.y + camera.center.y * (w - 1));
    vertex.w = static_cast<float>(w);
}

Matrix Painter::pixelTransform() const {
    if (!_state.plane) {
        return _state.transform;
    }
    const Point3D& axis = _state.plane->xAxis;
    const double scale = std::sqrt(std::abs(_state.transform.determinant())) * std::hypot(axis.x, axis.y, axis.z);
    return Matrix::scaling(scale, scale);
}

Painter::Placement Painter::placement() const {
    if (!_state.plane) {
        return {_state.transform, std::nullopt, {}};
    }
    return {_state.transform, *_state.plane, _camera};
}

/// Upright, the box is the rectangle's own box taken through the transformation; on a plane, the box of the corners
/// projected as `land` projects a quad's, which a convex quad in front of the eye stays within.
std::optional<Painter::Landed> Painter::Placement::land(const Matrix& within, const Rectangle& area) const {
    const Matrix toTarget = transform * within;
    const std::array<Point, 4> corners = {area.topLeft(), Point{area.right(), area.top()}, area.bottomRight(),
                                          Point{area.left(), area.bottom()}};
    Landed landed;
    Rectangle box;
    if (!plane) {
        for (std::size_t index = 0; index < corners.size(); ++index) {
            landed.corners[index] = toTarget.transformPoint(corners[index]);
        }
        box = toTarget.transformBounds(area);
    } else {
        for (std::size_t index = 0; index < corners.size(); ++index) {
            const Point point = toTarget.transformPoint(corners[index]);
            Vertex vertex{static_cast<float>(point.x), static_cast<float>(point.y), 1, 0, 0, {}};
            project(vertex, *plane, camera);
            if (!(vertex.w > 0)) {
                return std::nullopt;
            }
            landed.corners[index] = {1.0 * vertex.x / vertex.w, 1.0 * vertex.y / vertex.w};
        }
        const auto [left, right] =
            std::minmax({landed.corners[0].x, landed.corners[1].x, landed.corners[2].x, landed.corners[3].x});
        const auto [top, bottom] =
            std::minmax({landed.corners[0].y, landed.corners[1].y, landed.corners[2].y, landed.corners[3].y});
        box = {left, top, right - left, bottom - top};
    }
    // Far past any window, a box is no number of pixels.
    constexpr double FARTHEST = 1 << 28;
    if (!(std::abs(box.x) < FARTHEST && std::abs(box.y) < FARTHEST && box.width < FARTHEST && box.height < FARTHEST)) {
        return std::nullopt;
    }
    const PixelRect pixels = pixelsOf(box);
    landed.pixels = {pixels.x - 1, pixels.y - 1, pixels.width + 2, pixels.height + 2};
    return landed;
}

PixelRect Painter::pixelsOf(const Rectangle& area) {
    const int left = toInt32(std::round(area.x));
    const int top = toInt32(std::round(area.y));
    return {left, top, toInt32(std::round(area.right())) - left, toInt32(std::round(area.bottom())) - top};
}

Rectangle Painter::rectangleOf(const PixelRect& pixels) {
    return {1.0 * pixels.x, 1.0 * pixels.y, 1.0 * pixels.width, 1.0 * pixels.height};
}

} // namespace skyrowan
