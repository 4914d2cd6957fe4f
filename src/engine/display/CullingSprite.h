#pragma once

#include "engine/display/Sprite.h"

#include <optional>
#include <vector>

namespace skyrowan {

/// A container for a large world, which attaches only the members whose bounds meet its viewport.
///
/// `addChild` and its kin work on members; `numChildren` and `getChildAt` see the attached ones, and a culled member
/// has no parent. Attachments follow at the end of the step in which something changed.
class CullingSprite : public Sprite {
public:
    ~CullingSprite() override;
    /// With `maintainOrder` the attached members are sorted by their order index.
    void construct(const Rectangle& worldBounds, bool maintainOrder = true);
    void dispose() override;

    const Rectangle& worldBounds() const { return _worldBounds; }
    bool maintainOrder() const { return _maintainOrder; }
    /// In the container's own space; at first the whole world.
    const Rectangle& visibleViewport() const { return _viewport; }
    void setVisibleViewport(const Rectangle& viewport);

    /// Puts the child above all members.
    void addChild(DisplayObject* child) override;
    /// Enters the child with its present bounds under an order index, which may be any number. When it meets the
    /// viewport it is attached at once.
    void addChildAt(DisplayObject* child, int orderIndex) override;
    void removeChild(DisplayObject* child, bool dispose = false) override;
    DisplayObject* removeChildAt(int index, bool dispose = false) override;
    void removeChildren(int first = 0, int last = -1, bool dispose = false) override;

    /// All members, attached or not, in the order of their entry.
    int dynamicNumChildren() const { return static_cast<int>(_members.size()); }
    DisplayObject* dynamicGetChildAt(int index) const { return _members.at(index).object.get(); }
    bool isMember(const DisplayObject* object) const;
    std::optional<int> orderIndexOf(const DisplayObject* member) const;
    /// None without members.
    std::optional<int> highestOrderIndex() const;

    /// Takes a member's bounds anew after it moved or grew; false for an object that is no member.
    bool updateChild(const DisplayObject* member);
    /// Has the attachments worked out again at the end of this step.
    void invalidate();
    /// Works them out now.
    void refresh();
    /// Refreshes every container that was invalidated; the display calls it after each step.
    static void refreshInvalidated();
    /// True while a container waits for `refreshInvalidated`.
    static bool hasInvalidated();

private:
    struct Member {
        Ref<DisplayObject> object;
        Rectangle bounds;
        int orderIndex;
        /// Its top or bottom changed since the road was laid, so the road's place for it no longer holds.
        mutable bool isOffRoad = false;
    };
    /// A member's place along the road: its top when the road was laid, and the lowest bottom of it and all before.
    struct Milestone {
        double top;
        double reach;
        std::size_t member;
    };

    std::size_t indexOfMember(const DisplayObject* object) const;
    void forget(DisplayObject& member);
    bool meetsViewport(const Rectangle& bounds) const;
    /// The indices of the members in the order in which they are attached.
    const std::vector<std::size_t>& attachingOrder() const;
    /// Lays the road anew when members came or went, or too many moved up or down since it was laid.
    void layRoad() const;
    /// Takes a member off the road when its top or bottom changed.
    void noteMove(std::size_t member, const Rectangle& before, const Rectangle& after);
    std::vector<DisplayObject*> membersInView() const;
    void attach(DisplayObject* member, int index);

    std::vector<Member> _members;
    /// Worked out again only when members come, go or take another order index, not as the viewport moves.
    mutable std::vector<std::size_t> _attachingOrder;
    /// Each member's place in `_attachingOrder`.
    mutable std::vector<std::size_t> _attachingRank;
    mutable bool _isOrderKnown = false;
    /// The members sorted down the world by their tops, so that a look at the viewport passes only those near it, and
    /// those that moved up or down since, which every look passes. Laid again only when members come or go.
    mutable std::vector<Milestone> _road;
    mutable std::vector<std::size_t> _offRoad;
    mutable bool _isRoadLaid = false;
    /// Room for the members that a look finds.
    mutable std::vector<std::size_t> _meeting;
    Rectangle _worldBounds;
    Rectangle _viewport;
    bool _maintainOrder = true;
    bool _isInvalidated = false;
};

} // namespace skyrowan
