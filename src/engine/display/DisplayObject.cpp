/*
 * Holds the place, look and change marks of a node in the display tree, and answers questions of
 * geometry, touch and repainting from them. The placement setters go through `place`, which marks
 * the cached matrix stale and calls `placementChanged`; that lists the object and tells its parent
 * and the objects it masks. Matrices, points and bounds are found by walking parents up to a
 * common ancestor, with a flat path for untilted objects and a camera for tilted ones. The lists
 * of changed objects, vacated places and frame listeners are shared by all objects of the program.
 * A painting's number tells whether the pixels noted in an object belong to the painting asked
 * about.
 */
#include "engine/display/DisplayObject.h"

#include "engine/display/PixelRegion.h"

#include "engine/core/Faults.h"
#include "engine/core/Numbers.h"
#include "engine/core/Property.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Extent.h"
#include "engine/display/KeptPainting.h"
#include "engine/display/Perspective.h"
#include "engine/display/Stage.h"
#include "engine/display/filters/Filter.h"
#include "engine/display/filters/FilterCache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <typeinfo>

namespace skyrowan {
namespace {

// Entries are weak, so one whose object is gone reads as null and is skipped until
// `onListeningChanged` prunes it.
std::vector<Weak<DisplayObject>>& frameListeners() {
    static std::vector<Weak<DisplayObject>> listeners;
    return listeners;
}

/// The remainder by a full turn. A turn or two away from the range, which a spinning tween passes at every set, the
/// remainder is a single subtraction, exact as the two lie within a factor of two; ties and zeros keep the library's
/// rounding and sign.
double normalizedAngle(double angle) {
    const double size = std::abs(angle);
    if (size <= PI) {
        return angle;
    }
    // For 3.5 this is 3.5 − 6.283 = −2.783, which is returned as it is, while −3.5 gives 2.783.
    // For 10 it is 3.717, still beyond π, so the library's remainder gives −2.566.
    const double within = size - 2 * PI;
    if (within < PI && within != 0) {
        return angle > 0 ? within : -within;
    }
    return std::remainder(angle, 2 * PI);
}

// Counts the object itself: a root has depth 1, and null has 0.
int depthOf(const DisplayObject* object) {
    int depth = 0;
    for (; object; object = object->parent()) {
        ++depth;
    }
    return depth;
}

/// The angle and the signed length of an axis, such that a mirrored axis keeps its angle.
std::pair<double, double> polarOf(double along, double across) {
    // An axis of (−2, 0) gives the angle 0 and the length −2, and one of (0, 3) gives π/2 and 3.
    // Dividing by whichever of cosine and sine is the larger there keeps the divisor away from
    // zero.
    const double angle = along == 0 && across == 0 ? 0 : std::atan(across / along);
    return {angle, std::abs(angle) < PI / 4 ? along / std::cos(angle) : across / std::sin(angle)};
}

/// What tweens of a view may leave until their ends where nobody sees it.
bool isOnlyLook(const Object& object) {
    // The cast is unchecked, so this condition belongs only on properties of display objects.
    return !static_cast<const DisplayObject&>(object).isPlaceRead();
}

} // namespace

const Property* DisplayObject::findProperty(std::string_view name) const {
    using Self = DisplayObject;
    // The names that set place or size carry the `isOnlyLook` condition; `alpha` and `visible`
    // carry none. Pointers to virtual members reach the overrides, so a subclass with its own
    // `setX` needs no entry of its own for it.
    static constexpr Property PROPERTIES[] = {
        Property::of<&Self::x, &Self::setX>("x").lookWhere<&isOnlyLook>(),
        Property::of<&Self::y, &Self::setY>("y").lookWhere<&isOnlyLook>(),
        Property::of<&Self::alpha, &Self::setAlpha>("alpha"),
        Property::of<&Self::scale, &Self::setScale>("scale").lookWhere<&isOnlyLook>(),
        Property::of<&Self::scaleX, &Self::setScaleX>("scaleX").lookWhere<&isOnlyLook>(),
        Property::of<&Self::scaleY, &Self::setScaleY>("scaleY").lookWhere<&isOnlyLook>(),
        Property::of<&Self::rotation, &Self::setRotation>("rotation").lookWhere<&isOnlyLook>(),
        Property::of<&Self::width, &Self::setWidth>("width").lookWhere<&isOnlyLook>(),
        Property::of<&Self::height, &Self::setHeight>("height").lookWhere<&isOnlyLook>(),
        Property::of<&Self::pivotX, &Self::setPivotX>("pivotX").lookWhere<&isOnlyLook>(),
        Property::of<&Self::pivotY, &Self::setPivotY>("pivotY").lookWhere<&isOnlyLook>(),
        Property::of<&Self::skewX, &Self::setSkewX>("skewX").lookWhere<&isOnlyLook>(),
        Property::of<&Self::skewY, &Self::setSkewY>("skewY").lookWhere<&isOnlyLook>(),
        Property::of<&Self::visible, &Self::setVisible>("visible"),
    };
    return Property::find(PROPERTIES, name, EventDispatcher::findProperty(name));
}

DisplayObject::DisplayObject() = default;

namespace {

// These are plain pointers, so a listed object must take itself out when it is destroyed.
std::vector<DisplayObject*>& changedObjects() {
    static std::vector<DisplayObject*> objects;
    return objects;
}

std::vector<DisplayObject::Vacated>& vacatedPlaces() {
    static std::vector<DisplayObject::Vacated> places;
    return places;
}

} // namespace

DisplayObject::~DisplayObject() {
    if (_isListedChanged) {
        std::erase(changedObjects(), this);
        // A painting number of 0 means that the object was never painted, so it leaves no pixels
        // to paint over.
        if (_painting != 0) {
            vacatedPlaces().push_back({_paintedPixels, _painting});
        }
    }
    // The mask and the filter hold plain pointers back to this object, which must go before it
    // does.
    releaseMask();
    releaseFilter();
}

void DisplayObject::dispose() {
    _keptPainting.reset();
    removeEventListeners();
    setFilter(nullptr);
    // Named with its class, the call skips any override of the virtual `setMask`.
    DisplayObject::setMask(nullptr);
}

const DisplayObject* DisplayObject::base() const {
    const DisplayObject* object = this;
    while (object->_parent) {
        object = object->_parent;
    }
    return object;
}

// Null when the topmost ancestor is not a stage; a stage gives itself.
Stage* DisplayObject::stage() const {
    // The stage's class is final, so its exact type tells it without a cast that searches the hierarchy.
    DisplayObject* root = const_cast<DisplayObject*>(base());
    return typeid(*root) == typeid(Stage) ? static_cast<Stage*>(root) : nullptr;
}

void DisplayObject::removeFromParent(bool dispose) {
    // A culled object has no parent, yet its culler still holds it, so it must be taken out there.
    // Without either holder there is only the disposal left to do.
    if (DisplayObjectContainer* holder = _parent ? _parent : _culler) {
        holder->removeChild(this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

double DisplayObject::width() const {
    return bounds().width;
}

void DisplayObject::setWidth(double width) {
    // The scale goes back to 1 first, so that `width` measures the natural size. An upright object
    // 80 wide at scale 1 gets a scale of 0.5 for a width of 40. An earlier mirroring is lost, and
    // an object of no width stays at scale 1.
    setScaleX(1);
    if (const double natural = this->width(); natural != 0) {
        setScaleX(width / natural);
    }
}

double DisplayObject::height() const {
    return bounds().height;
}

void DisplayObject::setHeight(double height) {
    setScaleY(1);
    if (const double natural = this->height(); natural != 0) {
        setScaleY(height / natural);
    }
}

void DisplayObject::moveTo(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void DisplayObject::alignPivot(std::string_view horizontal, std::string_view vertical) {
    // The bounds are taken in the object's own space, so its scale and rotation play no part.
    // Bounds from 10 with a width of 100 and a fraction of 0.5 put the pivot at 60. The position
    // stays, so the picture shifts to bring that point onto it.
    const Rectangle own = getBounds(this);
    setPivotX(own.x + own.width * Align::fraction(horizontal));
    setPivotY(own.y + own.height * Align::fraction(vertical));
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setRotation(double angle) {
    // The angle is brought into range before `place` compares it, so setting a full turn on an
    // unturned object gives 0 and marks nothing.
    place(_rotation, normalizedAngle(angle));
}

void DisplayObject::setSkewX(double angle) {
    place(_skewX, normalizedAngle(angle));
}

void DisplayObject::setSkewY(double angle) {
    place(_skewY, normalizedAngle(angle));
}

void DisplayObject::place(double& member, double value) {
    // An equal value must mark nothing, or a tween or layout that sets the same place again would
    // cause a repaint each time.
    if (member != value) {
        member = value;
        _isMatrixStale = true;
        placementChanged();
    }
}

// Rebuilt at the first call after a change. The reference is to the cache itself, so its contents
// change when the object is moved and asked again.
const Matrix& DisplayObject::transformationMatrix() const {
    if (!_isMatrixStale) {
        return _matrix;
    }
    _isMatrixStale = false;
    // The order matters: a point is scaled, then skewed, then rotated. Zero angles skip their
    // trigonometry and product.
    _matrix = Matrix::scaling(_scaleX, _scaleY);
    if (_skewX != 0 || _skewY != 0) {
        _matrix = Matrix{std::cos(_skewY), std::sin(_skewY), -std::sin(_skewX), std::cos(_skewX)} * _matrix;
    }
    if (_rotation != 0) {
        _matrix = Matrix::rotation(_rotation) * _matrix;
    }
    // Chosen so that the pivot lands on the position. With a scale of 2, a pivot of 10 and x at
    // 100, tx is 80, and the local point 10 goes to 20 + 80 = 100.
    _matrix.tx = _x - _matrix.a * _pivotX - _matrix.c * _pivotY;
    _matrix.ty = _y - _matrix.b * _pivotX - _matrix.d * _pivotY;
    return _matrix;
}

void DisplayObject::setTransformationMatrix(const Matrix& matrix) {
    constexpr double SAME_ANGLE = 1e-6;
    const auto [skewY, scaleX] = polarOf(matrix.a, matrix.b);
    // The y axis of a turned matrix is (−sin, cos) times its length, so d is the part along and −c
    // the part across.
    const auto [skewX, scaleY] = polarOf(matrix.d, -matrix.c);
    // Both axes turned alike make a plain rotation; otherwise the angles are kept as skews. A turn
    // by 0.5 gives 0.5 twice, so rotation is 0.5 and both skews are 0. A half turn instead reads
    // as both scales negative with no rotation, which draws the same.
    const bool isTurned = std::abs(skewX - skewY) < SAME_ANGLE;
    // The position is placed directly, so overrides of `setX` and `setY` are not called here,
    // while those of the scale setters are.
    place(_x, matrix.tx);
    place(_y, matrix.ty);
    setPivotX(0);
    setPivotY(0);
    setScaleX(scaleX);
    setScaleY(scaleY);
    setRotation(isTurned ? skewX : 0);
    setSkewX(isTurned ? 0 : skewX);
    setSkewY(isTurned ? 0 : skewY);
}

void DisplayObject::setAlpha(double alpha) {
    // Written so that NaN fails the test and becomes 0, like a negative value; 1.5 becomes 1.
    const double limited = alpha > 0 ? std::min(alpha, 1.0) : 0;
    if (_alpha != limited) {
        _alpha = limited;
        placementChanged();
    }
}

void DisplayObject::setVisible(bool visible) {
    if (_visible == visible) {
        return;
    }
    _visible = visible;
    // `placementChanged` would not do here, as it lists nothing and leaves the parent alone once
    // the object is hidden. Hiding must do both for its pixels to be painted over. Objects that
    // this one masks are not told, since a mask works while hidden too.
    listChanged();
    if (_parent) {
        _parent->holdsChange();
    }
}

void DisplayObject::setBlendMode(BlendMode mode) {
    if (_blendMode != mode) {
        _blendMode = mode;
        placementChanged();
    }
}

void DisplayObject::setFilter(Ref<Filter> filter) {
    if (_filter == filter) {
        return;
    }
    // Must run while `_filter` still names the old filter, whose back pointer it removes. It also
    // drops the cache.
    releaseFilter();
    _filter = std::move(filter);
    if (_filter) {
        _filter->_objects.push_back(this);
    }
    placementChanged();
}

void DisplayObject::releaseFilter() {
    if (_filter) {
        std::erase(_filter->_objects, this);
    }
    _filterCache.reset();
}

void DisplayObject::setMask(Ref<DisplayObject> mask) {
    if (_mask == mask) {
        return;
    }
    // Reads `_mask`, so it must come before the exchange.
    releaseMask();
    const Ref<DisplayObject> previous = std::exchange(_mask, std::move(mask));
    // The old mask may now be drawn as an ordinary object again, so its place counts as changed.
    // The local reference keeps it through the call.
    if (previous) {
        previous->placementChanged();
    }
    if (_mask) {
        _mask->_maskedObjects.push_back(this);
        _mask->placementChanged();
    }
    placementChanged();
}

void DisplayObject::releaseMask() {
    if (_mask) {
        std::erase(_mask->_maskedObjects, this);
    }
}

/// From the mask's space into this object's.
Matrix DisplayObject::maskPlacement() const {
    // Needs a mask to be set. Without a common ancestor the two are in different trees, and the
    // mask's own matrix then places it straight in this object's space.
    return commonAncestor(_mask) ? _mask->getTransformationMatrix(this) : _mask->transformationMatrix();
}

// Null when `other` is null or belongs to another tree. Either object may itself be the answer
// when it holds the other.
const DisplayObject* DisplayObject::commonAncestor(const DisplayObject* other) const {
    if (!other || other == this || other == _parent) {
        return other;
    }
    // Bounds and points are mostly asked in the space of an ancestor, which is found without walking to the root.
    for (const DisplayObject* above = _parent; above; above = above->_parent) {
        if (above == other) {
            return other;
        }
    }
    const DisplayObject* own = this;
    // Both are brought to one depth before they rise together. From depths 4 and 2, the first
    // rises by two. At equal depths in different trees both run out at the same step, which ends
    // the last loop with null.
    int surplus = depthOf(own) - depthOf(other);
    for (; surplus > 0; --surplus) {
        own = own->_parent;
    }
    for (; surplus < 0; ++surplus) {
        other = other->_parent;
    }
    while (own != other) {
        own = own->_parent;
        other = other->_parent;
    }
    return own;
}

// The ancestor must hold this object, be the object itself or be null, since the walk has no other
// end. Null takes in the root's own matrix too.
Matrix DisplayObject::matrixUpTo(const DisplayObject* ancestor) const {
    Matrix matrix;
    for (const DisplayObject* object = this; object != ancestor; object = object->_parent) {
        // The holder's matrix goes on the left, so that a point passes through the object's own
        // transformation first.
        matrix = object->transformationMatrix() * matrix;
    }
    return matrix;
}

// Tests the object and its holders below `ancestor`, whose own tilt does not count.
bool DisplayObject::isTiltedBelow(const DisplayObject* ancestor) const {
    for (const DisplayObject* object = this; object != ancestor; object = object->_parent) {
        if (object->_isTilted) {
            return true;
        }
    }
    return false;
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    const DisplayObject* ancestor = commonAncestor(targetSpace);
    const Matrix up = matrixUpTo(ancestor);
    // The way runs up to the common ancestor and down again by the inverse of the target's way up.
    // For a target in another tree the ancestor is null, so both ways meet in the space that holds
    // the roots.
    return !targetSpace || targetSpace == ancestor ? up : targetSpace->matrixUpTo(ancestor).inverted() * up;
}

/// None when a tilt lies between the two spaces, so that no flat matrix relates them. Otherwise the same products as
/// `getTransformationMatrix`, found in one walk up.
std::optional<Matrix> DisplayObject::flatMatrixTo(const DisplayObject* targetSpace) const {
    const DisplayObject* ancestor = commonAncestor(targetSpace);
    Matrix up;
    for (const DisplayObject* object = this; object != ancestor; object = object->_parent) {
        if (object->_isTilted) {
            return std::nullopt;
        }
        up = object->transformationMatrix() * up;
    }
    if (!targetSpace || targetSpace == ancestor) {
        return up;
    }
    // A tilt on the way down rules out a flat matrix just as one on the way up does.
    if (targetSpace->isTiltedBelow(ancestor)) {
        return std::nullopt;
    }
    return targetSpace->matrixUpTo(ancestor).inverted() * up;
}

Matrix3D DisplayObject::transformationMatrix3D() const {
    return Matrix3D::from(transformationMatrix());
}

Matrix3D DisplayObject::globalMatrix3D() const {
    return _parent ? transformationMatrix3D().then(_parent->globalMatrix3D()) : transformationMatrix3D();
}

/// Off the stage there is no perspective.
Camera DisplayObject::camera() const {
    const Stage* top = stage();
    return top ? Camera::facing(top->stageWidth(), top->stageHeight()) : Camera{{}, INFINITE};
}

// The flat matrix leaves tilts out, so it need not go stale. Equal values are not skipped: every
// call marks a change.
void DisplayObject::setTilted(bool tilted) {
    _isTilted = tilted;
    placementChanged();
}

bool DisplayObject::isTiltedWithin() const {
    if (_isTilted) {
        return true;
    }
    const DisplayObjectContainer* container = asContainer();
    return container && std::ranges::any_of(container->children(),
                                            [](const Ref<DisplayObject>& child) { return child->isTiltedWithin(); });
}

bool DisplayObject::is3D() const {
    return _parent && _parent->is3D();
}

Point DisplayObject::localToGlobal(Point point) const {
    // The parameter is a copy, passed as a span of one and changed in place.
    pointsToGlobal({&point, 1});
    return point;
}

void DisplayObject::pointsToGlobal(std::span<Point> points) const {
    // A null ancestor makes the test cover the whole way to the root; a single tilt there calls
    // for the perspective.
    if (!isTiltedBelow(nullptr)) {
        const Matrix matrix = matrixUpTo(nullptr);
        for (Point& point : points) {
            point = matrix.transformPoint(point);
        }
        return;
    }
    const Matrix3D matrix = globalMatrix3D();
    const Camera view = camera();
    for (Point& point : points) {
        point = view.project(matrix.apply({point.x, point.y, 0}));
    }
}

Point DisplayObject::globalToLocal(Point point) const {
    if (!isTiltedBelow(nullptr)) {
        return matrixUpTo(nullptr).inverted().transformPoint(point);
    }
    // A point on the screen stands for a whole line in depth, so the plane of the object is needed
    // to pick one point of it.
    return camera().unproject(point, globalMatrix3D());
}

Point DisplayObject::localToSpace(Point point, const DisplayObject* targetSpace) const {
    if (const std::optional<Matrix> matrix = flatMatrixTo(targetSpace)) {
        return matrix->transformPoint(point);
    }
    // No flat matrix relates the spaces, so the point goes by way of the screen.
    const Point global = localToGlobal(point);
    return targetSpace ? targetSpace->globalToLocal(global) : global;
}

Rectangle DisplayObject::boundsIn(const DisplayObject* targetSpace, const Rectangle& local) const {
    if (targetSpace == this) {
        return local;
    }
    if (const std::optional<Matrix> matrix = flatMatrixTo(targetSpace)) {
        return matrix->transformBounds(local);
    }
    // Through a tilt each corner goes to the screen and back, as localToSpace takes it, with the matrices and
    // cameras of both spaces found once for all four.
    const bool isFlat = !isTiltedBelow(nullptr);
    const Matrix flatUp = isFlat ? matrixUpTo(nullptr) : Matrix{};
    const Matrix3D up = isFlat ? Matrix3D{} : globalMatrix3D();
    const Camera lens = isFlat ? Camera{} : camera();
    // No target counts as flat, so the later lines reach for its matrix and camera only when there
    // is a target.
    const bool isTargetFlat = !targetSpace || !targetSpace->isTiltedBelow(nullptr);
    const Matrix flatDown = targetSpace && isTargetFlat ? targetSpace->matrixUpTo(nullptr).inverted() : Matrix{};
    const Matrix3D plane = isTargetFlat ? Matrix3D{} : targetSpace->globalMatrix3D();
    const Camera targetLens = isTargetFlat ? Camera{} : targetSpace->camera();
    Extent extent;
    for (const double x : {local.left(), local.right()}) {
        for (const double y : {local.top(), local.bottom()}) {
            const Point global = isFlat ? flatUp.transformPoint({x, y}) : lens.project(up.apply({x, y, 0}));
            extent.include(!targetSpace   ? global
                           : isTargetFlat ? flatDown.transformPoint(global)
                                          : targetLens.unproject(global, plane));
        }
    }
    return extent.rectangle();
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    return boundsIn(targetSpace, localBounds());
}

Rectangle DisplayObject::bounds() const {
    return getBounds(_parent);
}

bool DisplayObject::liesBeyondWhatShows() const {
    const Stage* on = stage();
    Rectangle drawn = on ? getBounds(nullptr) : Rectangle{};
    // Off the stage or without an extent there is nothing to judge by, and false is the answer
    // that hides nothing. Past this test `on` is not null.
    if (drawn.isEmpty()) {
        return false;
    }
    for (const DisplayObject* at = this; at; at = at->_parent) {
        // A holder's mask clips what its own filter draws too.
        if (const Filter* filter = at->_filter.get()) {
            // The room grows from holder to holder. Bounds from −25 to −5 lie left of the stage,
            // but a room of 8 on the right carries them to 3, so they may show.
            const Padding room = filter->reach() + filter->padding();
            drawn = Rectangle::fromEdges(drawn.x - room.left, drawn.y - room.top, drawn.right() + room.right,
                                         drawn.bottom() + room.bottom);
        }
        if (at->_mask) {
            const Rectangle mask = at->_mask->getBounds(at->_mask.get());
            // The mask's box goes from its own space into that of the object it masks, and from
            // there to the stage, where `drawn` is.
            if (!drawn.intersects(at->boundsIn(nullptr, at->maskPlacement().transformBounds(mask)))) {
                return true;
            }
        }
    }
    return !drawn.intersects({0, 0, on->stageWidth(), on->stageHeight()});
}

DisplayObject* DisplayObject::hitTest(Point localPoint) {
    return acceptsTouchAt(localPoint) && getBounds(this).contains(localPoint) ? this : nullptr;
}

bool DisplayObject::hitTestMask(Point localPoint) const {
    if (!_mask) {
        return true;
    }
    const Matrix placement = maskPlacement();
    // A mask squashed to a line or a point covers nothing, and its matrix has no inverse.
    if (placement.determinant() == 0) {
        return false;
    }
    // A mask counts by its shape, however hidden or untouchable it is itself.
    const bool wasVisible = std::exchange(_mask->_visible, true);
    const bool wasTouchable = std::exchange(_mask->_touchable, true);
    const bool isHit = _mask->hitTest(placement.inverted().transformPoint(localPoint)) != nullptr;
    _mask->_visible = wasVisible;
    _mask->_touchable = wasTouchable;
    return isHit;
}

void DisplayObject::render(Painter&) {}

void DisplayObject::setKeepsPainting(bool keeps) {
    _keepsPainting = keeps;
    if (!keeps) {
        _keptPainting.reset();
    }
}

void DisplayObject::setRequiresRedraw() {
    // `takeChangedAsWhole` reads this mark and clears it.
    _hasChangedAsWhole = true;
    setContentChanged();
}

/// A hidden object shows no change: showing it again lists it.
void DisplayObject::setContentChanged() {
    if (_visible) {
        listChanged();
    }
    // Done for a hidden object too: its own mark is set, and `holdChangeOnward` stops there
    // without telling the parent.
    holdsChange();
}

bool DisplayObject::takeChangedAsWhole() {
    return std::exchange(_hasChangedAsWhole, false);
}

void DisplayObject::addChangedPixels(std::uint64_t painting, bool, const PixelRect& painted,
                                     PixelRegion& region) const {
    // The quad describes the object's last own painting only. For any other number the whole
    // rectangle is added.
    if (_paintedQuad && _painting == painting) {
        region.addQuad(*_paintedQuad, painted);
    } else {
        region.add(painted);
    }
}

double DisplayObject::pixelsMoved(std::uint64_t painting, const PixelRect& before) const {
    const std::optional<PixelRect> now = paintedPixels(painting);
    if (!now) {
        return std::numeric_limits<double>::infinity();
    }
    // Compares the far edges. From x 10 and width 20 to x 13 and width 18, the left edge moved by
    // 3 and the right by 1, so with the height unchanged the answer is 3.
    const int right = std::abs(now->x + now->width - before.x - before.width);
    const int bottom = std::abs(now->y + now->height - before.y - before.height);
    return std::max({std::abs(now->x - before.x), std::abs(now->y - before.y), right, bottom});
}

void DisplayObject::holdChangeOnward() {
    // Set before going on, so that a walk that comes back here through a mask or a parent finds
    // the mark and ends.
    _requiresRedraw = true;
    if (_parent && _visible) {
        _parent->holdsChange();
    }
    // What happens inside a mask alters what it lets through, so the masked objects must be drawn
    // again even if the mask is hidden.
    for (DisplayObject* masked : _maskedObjects) {
        masked->setRequiresRedraw();
    }
}

void DisplayObject::placementChanged() {
    // `_requiresRedraw` is left alone, since the contents are the same and only the holder has to
    // draw differently.
    _hasChangedAsWhole = true;
    if (_visible) {
        listChanged();
    }
    if (_parent && _visible) {
        _parent->holdsChange();
    }
    for (DisplayObject* masked : _maskedObjects) {
        masked->setRequiresRedraw();
    }
}

void DisplayObject::listNow() {
    // The flag keeps an object from being listed twice; `listChanged` tests it before calling.
    _isListedChanged = true;
    changedObjects().push_back(this);
}

void DisplayObject::setListsChanges(bool lists) {
    _listsChanges = lists;
    if (!lists) {
        std::vector<DisplayObject*> dropped;
        // Taken rather than just cleared, because this also resets each object's listed flag. An
        // object left with the flag set would not be listed again after listing is turned back on.
        takeChanged(dropped);
        vacatedPlaces().clear();
    }
}

void DisplayObject::takeVacated(std::vector<Vacated>& into) {
    // Cleared before the swap, or the caller's old entries would become the start of the next
    // list.
    into.clear();
    into.swap(vacatedPlaces());
}

void DisplayObject::takeChanged(std::vector<DisplayObject*>& into) {
    into.clear();
    into.swap(changedObjects());
    for (DisplayObject* object : into) {
        // Lets the next change list the object again.
        object->_isListedChanged = false;
    }
}

std::optional<PixelRect> DisplayObject::paintedPixels(std::uint64_t painting) const {
    if (_painting == painting) {
        return _paintedPixels;
    }
    const DisplayObject* keeper = keeperThatReplayed();
    // The object was not painted itself in that painting, but a holder may have handed over its
    // kept quads, and the kept painting then tells where the object lay.
    return keeper && keeper->_keptPainting->replayedIn == painting ? keeper->_keptPainting->pixelsOf(*this)
                                                                   : std::nullopt;
}

/// The ancestor whose kept painting, made when this object was last painted, has been handed over since in place of
/// painting it.
const DisplayObject* DisplayObject::keeperThatReplayed() const {
    for (const DisplayObject* holder = _parent; holder; holder = holder->_parent) {
        const KeptPainting* kept = holder->_keptPainting.get();
        // The holder's last painting must be the replay, and this object's last one the recording.
        // With a recording in painting 7 and a replay in 9, the holder has 9 and the object still
        // 7; an object painted by itself since then no longer matches.
        if (kept && kept->isValid && kept->replayedIn != 0 && holder->_painting == kept->replayedIn &&
            _painting == kept->recordedIn) {
            return holder;
        }
    }
    return nullptr;
}

void DisplayObject::settlePaintedPixels() {
    if (const DisplayObject* keeper = keeperThatReplayed()) {
        if (const std::optional<PixelRect> pixels = keeper->_keptPainting->pixelsOf(*this)) {
            _paintedPixels = *pixels;
            // The quad and the clip belong to the recorded painting, not to the replay whose
            // number is noted below, so they must not be read under that number.
            _paintedQuad.reset();
            _paintedWithin.reset();
            _painting = keeper->_keptPainting->replayedIn;
        }
    }
}

EventDispatcher* DisplayObject::eventParent() const {
    return _parent;
}

void DisplayObject::onListeningChanged(EventName name) {
    if (name != ENTER_FRAME) {
        return;
    }
    // Dead entries go as well. Removing the object before adding it again keeps it in the list at
    // most once.
    std::erase_if(frameListeners(), [this](const DisplayObject* object) { return !object || object == this; });
    if (hasEventListener(ENTER_FRAME)) {
        frameListeners().emplace_back(this);
    }
}

bool DisplayObject::hasFrameListeners(const Stage& stage) {
    return std::ranges::any_of(frameListeners(), [&](const DisplayObject* object) {
        // The list serves all stages, so objects that stand elsewhere or on none are passed over.
        return object && object->base() == &stage && object->needsEveryTurn();
    });
}

void DisplayObject::broadcastEnterFrame(const Stage& stage, double seconds) {
    // Walks a copy, since a listener may start or stop listening and so change the shared list.
    // One that begins during the walk waits for the next step.
    const std::vector<Weak<DisplayObject>> listeners = frameListeners();
    for (DisplayObject* object : listeners) {
        // Tested at each object's turn, so one destroyed or taken off the stage by an earlier
        // listener is not called.
        if (object && object->base() == &stage) {
            guarded([&] { object->dispatch(ENTER_FRAME, seconds); });
        }
    }
}

} // namespace skyrowan
