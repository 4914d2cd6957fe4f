#pragma once

#include "engine/display/DisplayObject.h"

#include <functional>
#include <vector>

namespace skyrowan {

/// A display object that holds others, drawn from the first to the last.
class DisplayObjectContainer : public DisplayObject {
public:
    /// What `as` takes instead of a cast that searches the hierarchy of classes.
    static DisplayObjectContainer* castFrom(DisplayObject* object) { return object ? object->asContainer() : nullptr; }
    static const DisplayObjectContainer* castFrom(const DisplayObject* object) {
        return object ? object->asContainer() : nullptr;
    }

    ~DisplayObjectContainer() override;
    /// Disposes the children and lets go of them.
    void dispose() override;

    int numChildren() const { return static_cast<int>(_children.size()); }
    /// Copy it before a loop that adds or removes children.
    const std::vector<Ref<DisplayObject>>& children() const { return _children; }
    /// A negative index counts from the end. An index out of range throws, here and below.
    DisplayObject* getChildAt(int index) const;
    DisplayObject* getChildByName(std::string_view name) const;
    /// −1 for an object that is not a child.
    int getChildIndex(const DisplayObject* child) const;
    /// True for the container itself and all its descendants.
    bool contains(const DisplayObject* object) const;

    /// Takes the child from any other parent.
    virtual void addChild(DisplayObject* child);
    virtual void addChildAt(DisplayObject* child, int index);
    /// Does nothing for an object that is not a child.
    virtual void removeChild(DisplayObject* child, bool dispose = false);
    virtual DisplayObject* removeChildAt(int index, bool dispose = false);
    /// From `first` to `last`, both included; a negative `last` means to the end.
    virtual void removeChildren(int first = 0, int last = -1, bool dispose = false);

    /// An index past the end means on top.
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* first, DisplayObject* second);
    void swapChildrenAt(int first, int second);
    void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& isBelow);

    /// A touch group is itself the target of touches on its children.
    bool touchGroup() const { return _touchGroup; }
    void setTouchGroup(bool group) { _touchGroup = group; }

    /// Hidden children count too.
    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point localPoint) override;
    DisplayObjectContainer* asContainer() final { return this; }
    void render(Painter& painter) override;

    /// Sends an event to the container and each of its descendants.
    void broadcastEventWith(EventName name, const Value& data = {});

private:
    std::size_t checkedIndex(int index) const;
    std::size_t indexOfOwnChild(const DisplayObject* child) const;
    void detach(DisplayObject& child);
    void insert(DisplayObject& child, std::size_t index);
    void announceRemoval(DisplayObject& child);
    void releaseChildren();
    Point pointInChild(const DisplayObject& child, Point localPoint) const;

    std::vector<Ref<DisplayObject>> _children;
    bool _touchGroup = false;
};

} // namespace skyrowan
