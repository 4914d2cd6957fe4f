#pragma once

namespace skyrowan {

class DisplayObject;

/// Questions of the display tree that the layout and the views both ask.
class DisplayTree {
public:
    DisplayTree() = delete;

    /// The nearest common ancestor, which may be one of the two.
    static DisplayObject* commonParent(DisplayObject* first, DisplayObject* second);
    /// False for the object itself.
    static bool isParentOf(const DisplayObject* ancestor, const DisplayObject* object);
};

} // namespace skyrowan
