#pragma once

#include "engine/display/Sprite.h"

namespace skyrowan {

// TODO(shell): the frame, the element and the child blocks.
/// A rectangle that is laid out relative to the screen.
class LayoutBlock : public Sprite {
public:
    double skeletonWidth() const { return width(); }
    double skeletonHeight() const { return height(); }
    DisplayObject* element() const { return numChildren() > 0 ? getChildAt(0) : nullptr; }
    void updateElement() {}
};

} // namespace skyrowan
