#pragma once

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"

namespace skyrowan {

// TODO(shell): the frame, the element and the child blocks.
/// A rectangle that is laid out relative to the screen.
class LayoutBlock : public Sprite {
public:
    double skeletonWidth() const { return width(); }
    double skeletonHeight() const { return height(); }
    DisplayObject* element() const { return numChildren() > 1 ? getChildAt(1) : nullptr; }
    void updateElement() {}
    void construct(double width = 1, double height = 1) {
        addChild(make<Quad>(width, height));
        setIsVisibleBounds(false);
    }
    void addElement(DisplayObject* content, bool /*fit*/ = false) { addChild(content); }
    void alignElement(const std::string& /*hAlign*/, const std::string& /*vAlign*/, bool /*weak*/ = false) {}
    void setElement(DisplayObject* content) { addChild(content); }
    void removeElement() { removeChild(element()); }
    void setIsVisibleBounds(bool visible) { setBoundsAlpha(visible ? 0.5 : 0); }
    void setBoundsAlpha(double alpha) { getChildAt(0)->setAlpha(alpha); }
};

} // namespace skyrowan
