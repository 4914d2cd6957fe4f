#pragma once

#include "engine/core/EventDispatcher.h"
#include "engine/core/Geometry.h"
#include "engine/display/Align.h"
#include "engine/render/BlendMode.h"
#include "engine/render/DrawState.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

class PixelRegion;

class DisplayObjectContainer;
class Filter;
class FilterCache;
struct KeptPainting;
struct WalkedSubtree;
class Painter;
class Stage;
class TouchEvent;
struct Camera;
struct Matrix3D;

/// Anything that has a place in the display tree.
class DisplayObject : public EventDispatcher {
public:
    /// These two bubble.
    static constexpr auto ADDED = EventName{"added"};
    static constexpr auto REMOVED = EventName{"removed"};
    static constexpr auto ADDED_TO_STAGE = EventName{"addedToStage"};
    static constexpr auto REMOVED_FROM_STAGE = EventName{"removedFromStage"};
    /// Sent at every step to listening objects on the stage; its data is the seconds passed.
    static constexpr auto ENTER_FRAME = EventName{"enterFrame"};

    const Property* findProperty(std::string_view name) const override;

    DisplayObject();
    ~DisplayObject() override;
    /// Drops listeners, filter and mask. The object stays in its parent.
    virtual void dispose();

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    DisplayObjectContainer* parent() const { return _parent; }
    /// The topmost ancestor, or the object itself.
    const DisplayObject* base() const;
    /// None while the object is not on the stage.
    Stage* stage() const;
    void removeFromParent(bool dispose = false);

    // Overriding these changes what callers see; drawing uses the values that this class was given.
    virtual double x() const { return _x; }
    virtual void setX(double x) { place(_x, x); }
    virtual double y() const { return _y; }
    virtual void setY(double y) { place(_y, y); }
    /// The size in the parent's space. Setting it scales the object.
    virtual double width() const;
    virtual void setWidth(double width);
    virtual double height() const;
    virtual void setHeight(double height);
    void moveTo(double x, double y);
    void setSize(double width, double height);

    double pivotX() const { return _pivotX; }
    void setPivotX(double x) { place(_pivotX, x); }
    double pivotY() const { return _pivotY; }
    void setPivotY(double y) { place(_pivotY, y); }
    /// Puts the pivot on the edge or the middle of the object's own bounds.
    virtual void alignPivot(std::string_view horizontal = Align::CENTER, std::string_view vertical = Align::CENTER);

    double scaleX() const { return _scaleX; }
    virtual void setScaleX(double scale) { place(_scaleX, scale); }
    double scaleY() const { return _scaleY; }
    virtual void setScaleY(double scale) { place(_scaleY, scale); }
    double scale() const { return _scaleX; }
    void setScale(double scale);
    /// Angles are clockwise radians, and read back within −π…π.
    double rotation() const { return _rotation; }
    void setRotation(double angle);
    double skewX() const { return _skewX; }
    void setSkewX(double angle);
    double skewY() const { return _skewY; }
    void setSkewY(double angle);

    /// From the object's space into its parent's.
    const Matrix& transformationMatrix() const;
    /// Sets position, scale, skew and rotation to match, and the pivot to 0.
    void setTransformationMatrix(const Matrix& matrix);

    double alpha() const { return _alpha; }
    virtual void setAlpha(double alpha);
    bool visible() const { return _visible; }
    virtual void setVisible(bool visible);
    /// A rule reads where this stands and how large it is, as a jigsaw's pieces are joined and laid by their places:
    /// tweens then set its place at every step, also where nobody sees it. Told before it is tweened, since a tween
    /// that has left its place once leaves it until its end.
    bool isPlaceRead() const { return _isPlaceRead; }
    void setPlaceRead(bool read) { _isPlaceRead = read; }
    bool touchable() const { return _touchable; }
    virtual void setTouchable(bool touchable) { _touchable = touchable; }
    bool useHandCursor() const { return _useHandCursor; }
    void setUseHandCursor(bool use) { _useHandCursor = use; }
    BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode mode);

    const Ref<Filter>& filter() const { return _filter; }
    void setFilter(Ref<Filter> filter);
    /// Only what the mask's shapes cover is drawn and touched; see also `Quad::setMaskThreshold`. A mask in the same
    /// tree masks where it stands, any other lies in this object's space. It is not drawn, and may be hidden.
    const Ref<DisplayObject>& mask() const { return _mask; }
    virtual void setMask(Ref<DisplayObject> mask);
    bool isMask() const { return !_maskedObjects.empty(); }

    // A space is any display object; none, or one of another tree, stands for the space that holds the whole tree.
    /// Leaves tilts out.
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    virtual Rectangle getBounds(const DisplayObject* targetSpace) const;
    /// In the parent's space.
    Rectangle bounds() const;
    /// Whether all that the object and the filters over it may draw lies beyond the bounds of a mask of its own or of
    /// a holder, or beyond the stage's edges, so that none of it shows. Not for an object off the stage or one whose
    /// bounds are empty, which tell nothing of where it draws.
    bool liesBeyondWhatShows() const;
    Point localToGlobal(Point point) const;
    /// Each of the points as `localToGlobal` gives it, the way to the stage worked out once for all of them.
    void pointsToGlobal(std::span<Point> points) const;
    Point globalToLocal(Point point) const;
    Point localToSpace(Point point, const DisplayObject* targetSpace) const;
    /// True when the object or an ancestor is a `Sprite3D`.
    virtual bool is3D() const;
    /// Whether the object or something in it is tilted: its bounds in its parent's space then pass through the
    /// perspective, and move with where the parent stands on the stage.
    bool isTiltedWithin() const;
    /// Itself when it holds children: `as<DisplayObjectContainer>` asks this instead of searching the hierarchy of
    /// classes, since walks of the display tree ask it of every object.
    virtual DisplayObjectContainer* asContainer() { return nullptr; }
    const DisplayObjectContainer* asContainer() const { return const_cast<DisplayObject*>(this)->asContainer(); }

    /// The topmost touchable object under a point of this object's space.
    virtual DisplayObject* hitTest(Point localPoint);
    /// True without a mask.
    bool hitTestMask(Point localPoint) const;

    /// Draws the object's contents in its own space. It is not called without a renderer, so it must decide nothing.
    virtual void render(Painter& painter);
    /// While on, a painting that finds nothing changed inside the object since it was last painted hands over the quads
    /// of that painting, moved as far as the object moved, instead of walking what it holds again. A change of its
    /// scale, turn, alpha or blend mode into the target walks it again, and what holds a mask, a filter or a tilt is
    /// always walked. For a settled piece that is painted often, like a map's marker while the map scrolls.
    bool keepsPainting() const { return _keepsPainting; }
    void setKeepsPainting(bool keeps);
    /// Starts reading the pixels that `render` will draw (`TexturePage::prefetch`); called for a shown object as a
    /// painting begins (`PixelReadAhead`), ahead of its drawing.
    virtual void prefetchPixels() const {}
    /// To be called whenever `render` would draw something else.
    void setRequiresRedraw();
    bool requiresRedraw() const { return _requiresRedraw; }
    /// Marks the object as holding a change, up to the first ancestor that already knows of one, without listing it
    /// as changed itself. Setters call it for every change, and the object that already holds one is the usual case.
    void holdsChange() {
        if (!_requiresRedraw) {
            holdChangeOnward();
        }
    }

    /// While on, each object whose own look or place changes is listed, so that a display that keeps what it drew can
    /// draw again only where such objects were and are. Off by default: a game that draws nothing lists nothing.
    static void setListsChanges(bool lists);
    /// Gives `into` the objects listed since the last call, each once, and starts the list anew in the room that `into`
    /// held: a frame in which thousands of objects move then lists them without growing a list from nothing.
    static void takeChanged(std::vector<DisplayObject*>& into);
    /// Where a listed object that has since been destroyed was painted, and in which painting.
    struct Vacated {
        PixelRect pixels;
        std::uint64_t painting = 0;
    };
    /// Gives `into` the places of the listed objects destroyed since the last call: a row taken out of a list and
    /// dropped at once is no longer there to be asked where it was, and what it showed must still be painted over.
    static void takeVacated(std::vector<Vacated>& into);
    /// The pixels that the object and everything in it covered when a painter that records them last painted it, and
    /// the number of that painting; nothing while it has not been so painted.
    std::optional<PixelRect> paintedPixels(std::uint64_t painting) const;
    /// Where the upright rectangles that mask its holders let it show in that painting, in the target's pixels, so
    /// that a change of it beyond them shows nothing; nothing where that painting did not paint it itself.
    std::optional<PixelRect> paintedWithin(std::uint64_t painting) const {
        return _painting == painting ? _paintedWithin : std::nullopt;
    }
    /// Its place in the order of a painting that noted what opaque pictures hide, from 1; 0 when it has none there.
    std::uint64_t paintOrder(std::uint64_t painting) const { return _orderedIn == painting ? _paintOrder : 0; }
    /// Adds to `region` the pixels of `painted`, where a painting showed the object, that may look different: since
    /// then, or when `isPaintedAgain`, in that painting from the one before it. By default all of them, or, where the
    /// painting drew one quad alone, those that the quad covers.
    virtual void addChangedPixels(std::uint64_t painting, bool isPaintedAgain, const PixelRect& painted,
                                  PixelRegion& region) const;

    /// How far, in pixels of the target, the object's look moved from the painting before `painting` to that one,
    /// where it covered `before`: the farthest that an edge of what it covered went, or, where it can tell them apart,
    /// a corner of one of its pictures. A change of colour counts a pixel for every `LEVELS_A_PIXEL` levels. Infinite
    /// where it cannot tell. A window steps a loop that changes the object only as often as that motion needs.
    virtual double pixelsMoved(std::uint64_t painting, const PixelRect& before) const;
    static constexpr double LEVELS_A_PIXEL = 12;
    /// Turns between two steps of a loop that changes only this object's look, as a window paces it; 1 for an object
    /// that has not been seen to move slowly.
    int loopPace() const { return _loopPace; }

    /// Sends `ENTER_FRAME` to the listening objects on a stage, in the order in which they began to listen.
    static void broadcastEnterFrame(const Stage& stage, double seconds);
    /// True when an object on the stage listens for `ENTER_FRAME` and needs every turn for it (`needsEveryTurn`).
    static bool hasFrameListeners(const Stage& stage);
    /// Whether this object, while it listens for `ENTER_FRAME`, keeps a window that is otherwise at rest taking a turn
    /// at every step. One whose listener only follows what it moves itself says no while nothing moves: it still hears
    /// every turn taken, as at each paced step of a loop, an input or a timer.
    virtual bool needsEveryTurn() const { return true; }

protected:
    /// What an object that draws by itself covers in its own space; it gives the default bounds and hit test.
    virtual Rectangle localBounds() const { return {}; }
    /// The box around a rectangle of this object's space, in another space.
    Rectangle boundsIn(const DisplayObject* targetSpace, const Rectangle& local) const;
    /// False when the object is hidden or untouchable, or its mask leaves the point out.
    bool acceptsTouchAt(Point localPoint) const { return _visible && _touchable && hitTestMask(localPoint); }

    /// From the object's space into its parent's, with depth.
    virtual Matrix3D transformationMatrix3D() const;
    void setTilted(bool tilted);
    /// Redraws what holds the object, whose own contents are unchanged.
    void placementChanged();
    /// Like `setRequiresRedraw`, for a change that `addChangedPixels` tells apart by itself.
    void setContentChanged();
    /// True after a change other than `setContentChanged` since the last call, which starts anew.
    bool takeChangedAsWhole();
    bool hasChangedAsWhole() const { return _hasChangedAsWhole; }

    /// Sees a touch event on its way, before this object's listeners do.
    virtual void followTouches(TouchEvent&) {}

    EventDispatcher* eventParent() const override;
    void onListeningChanged(EventName name) override;

private:
    friend class CullingSprite;
    friend class Display;
    friend class DisplayObjectContainer;
    friend class Filter;
    friend class Painter;
    friend class TouchProcessor;

    void place(double& member, double value);
    /// Off, as in a game that draws nothing, this costs every setter only a test.
    void listChanged() {
        if (_listsChanges && !_isListedChanged) {
            listNow();
        }
    }
    void listNow();
    void holdChangeOnward();
    const DisplayObject* keeperThatReplayed() const;
    /// Notes where the object lies when an ancestor handed over what it kept, before it leaves that ancestor.
    void settlePaintedPixels();
    const DisplayObject* commonAncestor(const DisplayObject* other) const;
    Matrix matrixUpTo(const DisplayObject* ancestor) const;
    bool isTiltedBelow(const DisplayObject* ancestor) const;
    std::optional<Matrix> flatMatrixTo(const DisplayObject* targetSpace) const;
    Matrix3D globalMatrix3D() const;
    Camera camera() const;
    Matrix maskPlacement() const;
    void releaseMask();
    void releaseFilter();

    static inline bool _listsChanges = false;

    DisplayObjectContainer* _parent = nullptr;
    double _x = 0;
    double _y = 0;
    double _pivotX = 0;
    double _pivotY = 0;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    double _skewX = 0;
    double _skewY = 0;
    double _alpha = 1;
    mutable Matrix _matrix;
    mutable bool _isMatrixStale = false;
    /// Cleared by drawing, so changes inside a hidden object stop at it and cost no frame.
    bool _requiresRedraw = true;
    bool _isListedChanged = false;
    bool _hasChangedAsWhole = true;
    PixelRect _paintedPixels;
    /// The one quad that the painting drew, where it drew no other, so that a turning picture repaints no more.
    std::optional<std::array<Point, 4>> _paintedQuad;
    std::optional<PixelRect> _paintedWithin;
    std::uint64_t _painting = 0;
    std::uint64_t _paintOrder = 0;
    std::uint64_t _orderedIn = 0;
    /// The still layers on a page of their own that hold this object's painting (`Painter::Layers`).
    std::uint64_t _layersMark = 0;
    bool _visible = true;
    bool _isPlaceRead = false;
    bool _touchable = true;
    bool _useHandCursor = false;
    bool _isTilted = false;
    bool _isLeaving = false;
    BlendMode _blendMode = BlendMode::Auto;
    Ref<DisplayObject> _mask;
    Ref<Filter> _filter;
    std::vector<DisplayObject*> _maskedObjects;
    /// The `CullingSprite` that holds the object, also while it is culled and has no parent.
    DisplayObjectContainer* _culler = nullptr;
    std::unique_ptr<FilterCache> _filterCache;
    bool _keepsPainting = false;
    /// What the display paced its loops by: the turns between their steps, and the turn and the alpha of the object's
    /// last painting that measured its motion.
    std::uint8_t _loopPace = 1;
    float _pacedAlpha = 1;
    std::int64_t _pacedTurn = -1;
    std::unique_ptr<KeptPainting> _keptPainting;
    /// What the first walk of the last painting noted of it and all it holds, for a container.
    std::unique_ptr<WalkedSubtree> _walkedSubtree;
    std::string _name;
};

} // namespace skyrowan
