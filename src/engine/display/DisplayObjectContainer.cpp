/*
 * Keeps an ordered list of children in step with each child's pointer back to its parent, and
 * answers drawing, bounds and hit tests by walking that list. insert() and detach() change a
 * single membership and releaseChildren() drops them all, while the public methods check indices
 * and send the events around them. An addition is announced once the child is linked and a removal
 * before it is unlinked, so both announcements start out with the child attached. Listeners may
 * change the tree, so the steps after an event look at the parent again.
 */
#include "engine/display/DisplayObjectContainer.h"

#include "engine/core/Error.h"
#include "engine/display/Extent.h"
#include "engine/display/Painter.h"
#include "engine/display/PixelReadAhead.h"

#include <algorithm>

namespace skyrowan {
namespace {

// Lists an object before its descendants, and siblings in drawing order. Nothing is dispatched
// during the walk.
void collectListeners(DisplayObject& object, EventName name, std::vector<DisplayObject*>& listeners) {
    if (object.hasEventListener(name)) {
        listeners.push_back(&object);
    }
    if (const auto* container = as<DisplayObjectContainer>(&object)) {
        for (DisplayObject* child : container->children()) {
            collectListeners(*child, name, listeners);
        }
    }
}

// Collecting comes first because a listener may add or remove children, which would invalidate a
// loop over children(). An object added by a listener is not reached by the round under way.
void broadcast(DisplayObject& top, EventName name, const Value& data = {}) {
    std::vector<DisplayObject*> listeners;
    collectListeners(top, name, listeners);
    for (DisplayObject* listener : listeners) {
        listener->dispatch(name, data);
    }
}

} // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    releaseChildren();
}

void DisplayObjectContainer::dispose() {
    // The copy holds a reference to each child and keeps the loop valid when disposing one of them
    // changes _children.
    const std::vector<Ref<DisplayObject>> children = _children;
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // A child that has left while its siblings were disposed is no longer this container's to
        // dispose.
        if ((*child)->_parent == this) {
            (*child)->dispose();
        }
    }
    releaseChildren();
    setRequiresRedraw();
    DisplayObject::dispose();
}

// Children that are referenced elsewhere outlive this list, so their parent pointers are cleared
// before the references go. No events are sent.
void DisplayObjectContainer::releaseChildren() {
    for (DisplayObject* child : _children) {
        child->_parent = nullptr;
    }
    _children.clear();
}

// The check runs on the signed index, since a negative one would turn into a huge size. An empty
// container refuses every index.
std::size_t DisplayObjectContainer::checkedIndex(int index) const {
    if (index < 0 || index >= numChildren()) {
        throw Error("Invalid child index {} among {}", index, numChildren());
    }
    return static_cast<std::size_t>(index);
}

// Throws for null as well, for which getChildIndex() gives −1.
std::size_t DisplayObjectContainer::indexOfOwnChild(const DisplayObject* child) const {
    const int index = getChildIndex(child);
    if (index < 0) {
        throw Error("Not a child of this container");
    }
    return static_cast<std::size_t>(index);
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
    // Among four children, −1 becomes 3 and −4 becomes 0, while −5 becomes −1 and throws.
    return _children[checkedIndex(index < 0 ? numChildren() + index : index)];
}

DisplayObject* DisplayObjectContainer::getChildByName(std::string_view name) const {
    // Among children of the same name, the lowest in drawing order is found.
    const auto found = std::ranges::find_if(_children, [name](const auto& child) { return child->name() == name; });
    return found == _children.end() ? nullptr : found->get();
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    // Relies on the rule that _parent is this container exactly while the child is in _children,
    // so the search below finds it.
    if (!child || child->_parent != this) {
        return -1;
    }
    return static_cast<int>(std::find(_children.begin(), _children.end(), child) - _children.begin());
}

// Climbs from the object through its parents, so the cost depends on depth and not on the number
// of descendants. Null gives false.
bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    while (object && object != this) {
        object = object->_parent;
    }
    return object != nullptr;
}

void DisplayObjectContainer::addChild(DisplayObject* child) {
    addChildAt(child, numChildren());
}

void DisplayObjectContainer::addChildAt(DisplayObject* child, int index) {
    if (!child) {
        throw Error("There is no child to add");
    }
    if (index < 0 || index > numChildren()) {
        throw Error("Invalid child index {} among {}", index, numChildren());
    }
    // A child that is already here only moves, without events. An index equal to numChildren() is
    // then clamped to the last place.
    if (child->_parent == this) {
        setChildIndex(child, index);
        return;
    }
    // contains() is also true for the container itself, so this covers adding an object to itself.
    // A cycle of parents would make the climb in contains() endless.
    if (const auto* container = as<DisplayObjectContainer>(child); container && container->contains(this)) {
        throw Error("An object cannot be added to itself or to one of its descendants");
    }
    // A child whose _culler is this container skips removeFromParent(). insert() then detaches it
    // from the parent it still has, and detach() sends no events.
    if (child->_culler != this) {
        child->removeFromParent();
    }
    insert(*child, static_cast<std::size_t>(index));
    child->bubble(ADDED);
    // Asked only after ADDED, whose listeners may have taken the child off again.
    if (child->stage()) {
        PixelReadAhead::note(*child);
        broadcast(*child, ADDED_TO_STAGE);
    }
}

/// The listeners of the child's removal may have changed this container, or given the child yet another parent.
void DisplayObjectContainer::insert(DisplayObject& child, std::size_t index) {
    if (child._parent) {
        child._parent->detach(child);
    }
    // The index was checked before removal listeners ran. If it was 5 and only three children are
    // left, the child goes to the end.
    _children.emplace(_children.begin() + static_cast<std::ptrdiff_t>(std::min(index, _children.size())), &child);
    child._parent = this;
    child.placementChanged();
}

// The calls on the child come while it still has its parent and its place. The index must be
// looked up before _parent is cleared, as getChildIndex() would answer −1 afterwards.
void DisplayObjectContainer::detach(DisplayObject& child) {
    child.settlePaintedPixels();
    child.placementChanged();
    _children.erase(_children.begin() + getChildIndex(&child));
    child._parent = nullptr;
}

void DisplayObjectContainer::removeChild(DisplayObject* child, bool dispose) {
    // Null and strangers give −1 and are ignored. The rest goes through the virtual
    // removeChildAt(), so an override of that sees these removals too.
    if (const int index = getChildIndex(child); index >= 0) {
        removeChildAt(index, dispose);
    }
}

DisplayObject* DisplayObjectContainer::removeChildAt(int index, bool dispose) {
    // This reference keeps the child alive once detach() has erased the container's own. Unlike in
    // getChildAt(), a negative index throws.
    const Ref<DisplayObject> child = _children[checkedIndex(index)];
    // A listener may remove the child once more, which must not announce it again.
    if (!std::exchange(child->_isLeaving, true)) {
        announceRemoval(*child);
    }
    // If a REMOVED listener removes the child again, the inner call detaches it without a second
    // announcement, and the outer call finds nothing left to detach here.
    if (child->_parent == this) {
        detach(*child);
    }
    child->_isLeaving = false;
    if (dispose) {
        child->dispose();
    }
    return child;
}

void DisplayObjectContainer::announceRemoval(DisplayObject& child) {
    // Read before REMOVED goes out, because its listeners may take this container off the stage.
    const bool wasOnStage = stage() != nullptr;
    child.bubble(REMOVED);
    if (wasOnStage) {
        broadcast(child, REMOVED_FROM_STAGE);
    }
}

void DisplayObjectContainer::removeChildren(int first, int last, bool dispose) {
    // Of five children, a `last` of 2 gives an end of 3, and a `last` of −1 or 9 gives 5.
    const int end = last < 0 || last >= numChildren() ? numChildren() : last + 1;
    // An empty range returns before the index check, so clearing an empty container does not
    // throw. A negative `first` gets past this and throws below.
    if (first >= end) {
        return;
    }
    const std::vector<Ref<DisplayObject>> leaving(_children.begin() + static_cast<std::ptrdiff_t>(checkedIndex(first)),
                                                  _children.begin() + end);
    for (DisplayObject* child : leaving) {
        // Each child is looked up anew, so one that a listener has already taken out is passed
        // over. The qualified call bypasses overrides of removeChild(), but not those of
        // removeChildAt().
        DisplayObjectContainer::removeChild(child, dispose);
    }
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    const auto from = _children.begin() + static_cast<std::ptrdiff_t>(indexOfOwnChild(child));
    const auto to = _children.begin() + std::clamp(index, 0, numChildren() - 1);
    if (from == to) {
        return;
    }
    // Rotating keeps the order of the other children. From A B C D, moving A to 2 gives B C A D,
    // and moving D to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    setRequiresRedraw();
}

void DisplayObjectContainer::swapChildren(DisplayObject* first, DisplayObject* second) {
    std::swap(_children[indexOfOwnChild(first)], _children[indexOfOwnChild(second)]);
    setRequiresRedraw();
}

void DisplayObjectContainer::swapChildrenAt(int first, int second) {
    swapChildren(getChildAt(first), getChildAt(second));
}

void DisplayObjectContainer::sortChildren(
    const std::function<bool(const DisplayObject&, const DisplayObject&)>& isBelow) {
    const auto order = [&](const auto& first, const auto& second) { return isBelow(*first, *second); };
    // The test spares a redraw when the order already holds. Children that rank equal keep their
    // order, and isBelow must be a strict ordering, false for two equals.
    if (!std::is_sorted(_children.begin(), _children.end(), order)) {
        std::stable_sort(_children.begin(), _children.end(), order);
        setRequiresRedraw();
    }
}

Rectangle DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const {
    // Without children, an Extent would give zeros whatever the target space, so an empty
    // rectangle goes through boundsIn() instead.
    if (_children.empty()) {
        return boundsIn(targetSpace, {});
    }
    Extent extent;
    for (const DisplayObject* child : _children) {
        extent.include(child->getBounds(targetSpace));
    }
    return extent.rectangle();
}

Point DisplayObjectContainer::pointInChild(const DisplayObject& child, Point localPoint) const {
    return child._isTilted ? localToSpace(localPoint, &child)
                           : child.transformationMatrix().inverted().transformPoint(localPoint);
}

DisplayObject* DisplayObjectContainer::hitTest(Point localPoint) {
    if (!acceptsTouchAt(localPoint)) {
        return nullptr;
    }
    // Goes from the last child to the first, as the last is drawn on top. The index is compared
    // before it is decremented, so it does not wrap inside the body.
    for (std::size_t i = _children.size(); i-- > 0;) {
        DisplayObject& child = *_children[i];
        // A determinant of zero, as with a scale of 0, means that the matrix has no inverse for
        // pointInChild() to use.
        if (child.isMask() || child.transformationMatrix().determinant() == 0) {
            continue;
        }
        if (DisplayObject* target = child.hitTest(pointInChild(child, localPoint))) {
            return _touchGroup ? this : target;
        }
    }
    // The container is not a target by itself: even a touch group needs a child that was hit.
    return nullptr;
}

void DisplayObjectContainer::render(Painter& painter) {
    for (DisplayObject* child : _children) {
        painter.paint(*child);
    }
}

void DisplayObjectContainer::broadcastEventWith(EventName name, const Value& data) {
    broadcast(*this, name, data);
}

} // namespace skyrowan
