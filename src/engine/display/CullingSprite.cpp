#include "engine/display/CullingSprite.h"

#include "engine/core/Error.h"
#include "engine/core/Faults.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

std::vector<Weak<CullingSprite>>& invalidated() {
    static std::vector<Weak<CullingSprite>> containers;
    return containers;
}

/// Beyond this many members moved up or down, the road is laid again rather than each of them passed at every look.
constexpr std::size_t MOST_OFF_ROAD = 32;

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
    _isRoadLaid = false;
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
    const std::size_t index = isMember(child) ? indexOfMember(child) : _members.size();
    if (index == _members.size()) {
        child->removeFromParent();
        child->_culler = this;
        _members.push_back({child, {}, 0});
        _isRoadLaid = false;
    }
    Member& member = _members[index];
    const Rectangle before = std::exchange(member.bounds, child->bounds());
    member.orderIndex = orderIndex;
    noteMove(index, before, member.bounds);
    _isOrderKnown = false;
    invalidate();
    if (!child->parent() && meetsViewport(_members[index].bounds)) {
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
        _isRoadLaid = false;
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
    const std::size_t index = indexOfMember(member);
    const Rectangle bounds = member->bounds();
    const Rectangle before = std::exchange(_members[index].bounds, bounds);
    if (before != bounds) {
        noteMove(index, before, bounds);
        invalidate();
    }
    return true;
}

void CullingSprite::noteMove(std::size_t member, const Rectangle& before, const Rectangle& after) {
    Member& moved = _members[member];
    // Sideways the road still holds; a bound that is not a number never equals itself, and leaves it.
    if (!_isRoadLaid || moved.isOffRoad || (before.y == after.y && before.bottom() == after.bottom())) {
        return;
    }
    moved.isOffRoad = true;
    _offRoad.push_back(member);
    if (_offRoad.size() > MOST_OFF_ROAD) {
        _isRoadLaid = false;
    }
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
    _attachingRank.resize(_members.size());
    for (std::size_t rank = 0; rank < _attachingOrder.size(); ++rank) {
        _attachingRank[_attachingOrder[rank]] = rank;
    }
    _isOrderKnown = true;
    return _attachingOrder;
}

void CullingSprite::layRoad() const {
    if (_isRoadLaid) {
        return;
    }
    _road.clear();
    _offRoad.clear();
    for (std::size_t index = 0; index < _members.size(); ++index) {
        const Member& member = _members[index];
        const double top = member.bounds.y;
        const double bottom = member.bounds.bottom();
        // One that lies nowhere in order is passed at every look, as one that moved is.
        member.isOffRoad = !std::isfinite(top) || !std::isfinite(bottom);
        if (member.isOffRoad) {
            _offRoad.push_back(index);
        } else {
            _road.push_back({top, bottom, index});
        }
    }
    std::ranges::sort(_road, [](const Milestone& a, const Milestone& b) {
        return a.top < b.top || (a.top == b.top && a.member < b.member);
    });
    for (std::size_t index = 1; index < _road.size(); ++index) {
        _road[index].reach = std::max(_road[index].reach, _road[index - 1].reach);
    }
    _isRoadLaid = true;
}

/// A look along the road at the stored boxes: the members above the viewport's bottom whose bottoms, or those of
/// any before them, reach its top; the rest cannot meet it. For the few thousand members of a map it beats keeping a
/// tree in order.
std::vector<DisplayObject*> CullingSprite::membersInView() const {
    layRoad();
    // Which also ranks each member.
    attachingOrder();
    const auto from = std::ranges::partition_point(_road, [&](const Milestone& m) { return m.reach < _viewport.y; });
    const auto to =
        std::ranges::partition_point(_road, [&](const Milestone& m) { return m.top <= _viewport.bottom(); });
    std::vector<std::size_t>& meeting = _meeting;
    meeting.clear();
    for (auto milestone = from; milestone < to; ++milestone) {
        const Member& member = _members[milestone->member];
        if (!member.isOffRoad && meetsViewport(member.bounds)) {
            meeting.push_back(milestone->member);
        }
    }
    for (const std::size_t index : _offRoad) {
        if (meetsViewport(_members[index].bounds)) {
            meeting.push_back(index);
        }
    }
    std::ranges::sort(meeting, {}, [this](std::size_t index) { return _attachingRank[index]; });
    std::vector<DisplayObject*> shown;
    shown.reserve(meeting.size());
    for (const std::size_t index : meeting) {
        shown.push_back(_members[index].object.get());
    }
    return shown;
}

void CullingSprite::refresh() {
    _isInvalidated = false;
    // Taken away or not, the objects live on to the end of the turn.
    const std::vector<DisplayObject*> shown = membersInView();
    // As the viewport moves, most refreshes find just what is attached already.
    if (std::ranges::equal(shown, children(), {}, {}, [](const Ref<DisplayObject>& child) { return child.get(); })) {
        return;
    }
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
