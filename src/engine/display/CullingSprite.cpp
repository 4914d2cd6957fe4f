#include "engine/display/CullingSprite.h"

#include "engine/core/Error.h"
#include "engine/core/Faults.h"

#include <algorithm>

namespace skyrowan {
namespace {

std::vector<Weak<CullingSprite>>& invalidated() {
    static std::vector<Weak<CullingSprite>> containers;
    return containers;
}

} // namespace

CullingSprite::~CullingSprite() {
    for (const Member& member : _members) {
        member.object->_culler = nullptr;
    }
}

void CullingSprite::construct(const Rectangle& worldBounds, bool maintainOrder) {
    _worldBounds = worldBounds;
    _viewport = worldBounds;
    _maintainOrder = maintainOrder;
}

void CullingSprite::dispose() {
    _isOrderKnown = false;
    for (const Member& member : std::exchange(_members, {})) {
        member.object->_culler = nullptr;
        if (!member.object->parent()) {
            member.object->dispose();
        }
    }
    Sprite::dispose();
}

void CullingSprite::setVisibleViewport(const Rectangle& viewport) {
    if (std::exchange(_viewport, viewport) != viewport) {
        invalidate();
    }
}

void CullingSprite::addChild(DisplayObject* child) {
    addChildAt(child, std::max(dynamicNumChildren(), highestOrderIndex().value_or(-1) + 1));
}

void CullingSprite::addChildAt(DisplayObject* child, int orderIndex) {
    if (!child) {
        throw Error("There is no child to add");
    }
    if (!isMember(child)) {
        child->removeFromParent();
        child->_culler = this;
        _members.push_back({child, {}, 0});
    }
    _members[indexOfMember(child)] = {child, child->bounds(), orderIndex};
    _isOrderKnown = false;
    invalidate();
    if (!child->parent() && meetsViewport(_members[indexOfMember(child)].bounds)) {
        Sprite::addChildAt(child, numChildren());
    }
}

void CullingSprite::removeChild(DisplayObject* child, bool dispose) {
    if (!isMember(child)) {
        return;
    }
    forget(*child);
    if (child->parent() == this) {
        Sprite::removeChildAt(getChildIndex(child), dispose);
    } else if (dispose) {
        child->dispose();
    }
}

DisplayObject* CullingSprite::removeChildAt(int index, bool dispose) {
    forget(*getChildAt(index));
    return Sprite::removeChildAt(index, dispose);
}

void CullingSprite::removeChildren(int first, int last, bool dispose) {
    if (first != 0 || last >= 0) {
        Sprite::removeChildren(first, last, dispose);
        return;
    }
    for (const Member& member : std::vector(_members)) {
        removeChild(member.object, dispose);
    }
}

void CullingSprite::forget(DisplayObject& member) {
    if (isMember(&member)) {
        _members.erase(_members.begin() + static_cast<std::ptrdiff_t>(indexOfMember(&member)));
        _isOrderKnown = false;
        member._culler = nullptr;
    }
}

bool CullingSprite::isMember(const DisplayObject* object) const {
    return object && object->_culler == this;
}

std::size_t CullingSprite::indexOfMember(const DisplayObject* object) const {
    const auto found = std::ranges::find_if(_members, [object](const Member& each) { return each.object == object; });
    return static_cast<std::size_t>(found - _members.begin());
}

std::optional<int> CullingSprite::orderIndexOf(const DisplayObject* member) const {
    return isMember(member) ? std::optional(_members[indexOfMember(member)].orderIndex) : std::nullopt;
}

std::optional<int> CullingSprite::highestOrderIndex() const {
    if (_members.empty()) {
        return std::nullopt;
    }
    return std::ranges::max_element(_members, {}, &Member::orderIndex)->orderIndex;
}

bool CullingSprite::updateChild(const DisplayObject* member) {
    if (!isMember(member)) {
        return false;
    }
    const Rectangle bounds = member->bounds();
    if (std::exchange(_members[indexOfMember(member)].bounds, bounds) != bounds) {
        invalidate();
    }
    return true;
}

void CullingSprite::invalidate() {
    if (!std::exchange(_isInvalidated, true)) {
        invalidated().emplace_back(this);
    }
}

/// Touching counts, so that a member that is still empty shows once it is filled.
bool CullingSprite::meetsViewport(const Rectangle& bounds) const {
    return bounds.x <= _viewport.right() && bounds.right() >= _viewport.x && bounds.y <= _viewport.bottom() &&
           bounds.bottom() >= _viewport.y;
}

/// The order of entry, or with `maintainOrder` that of the order indices, entries of one index in the order of entry.
const std::vector<std::size_t>& CullingSprite::attachingOrder() const {
    if (_isOrderKnown) {
        return _attachingOrder;
    }
    _attachingOrder.resize(_members.size());
    for (std::size_t index = 0; index < _members.size(); ++index) {
        _attachingOrder[index] = index;
    }
    if (_maintainOrder) {
        std::ranges::stable_sort(_attachingOrder, {}, [this](std::size_t index) { return _members[index].orderIndex; });
    }
    _isOrderKnown = true;
    return _attachingOrder;
}

/// A scan over stored boxes: for the few thousand members of a map it beats keeping a tree in order.
std::vector<DisplayObject*> CullingSprite::membersInView() const {
    std::vector<DisplayObject*> shown;
    for (const std::size_t index : attachingOrder()) {
        if (meetsViewport(_members[index].bounds)) {
            shown.push_back(_members[index].object.get());
        }
    }
    return shown;
}

void CullingSprite::refresh() {
    _isInvalidated = false;
    // Taken away or not, the objects live on to the end of the turn.
    const std::vector<DisplayObject*> shown = membersInView();
    std::vector<const DisplayObject*> isShown(shown.begin(), shown.end());
    std::ranges::sort(isShown);
    for (DisplayObject* child : std::vector(children())) {
        if (child->parent() == this && !std::ranges::binary_search(isShown, child)) {
            Sprite::removeChildAt(getChildIndex(child));
        }
    }
    int index = 0;
    for (DisplayObject* member : shown) {
        // A listener of an earlier attachment may have taken the member away.
        if (isMember(member)) {
            attach(member, std::min(index++, numChildren()));
        }
    }
}

void CullingSprite::attach(DisplayObject* member, int index) {
    if (index == numChildren() || getChildAt(index) != member) {
        Sprite::addChildAt(member, index);
    }
}

bool CullingSprite::hasInvalidated() {
    return std::ranges::any_of(invalidated(), [](const CullingSprite* container) { return container != nullptr; });
}

void CullingSprite::refreshInvalidated() {
    for (CullingSprite* container : std::exchange(invalidated(), {})) {
        if (container && container->_isInvalidated) {
            guarded([container] { container->refresh(); });
        }
    }
}

} // namespace skyrowan
