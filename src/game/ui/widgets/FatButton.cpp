/*
 * Lets a button or a sprite take touches as one piece, within its own bounds widened by an
 * optional padding; the hit is the object itself, not a child.
 */
#include "game/ui/widgets/FatButton.h"

#include "game/shell/views/records/UIElementStateProperties.h"

namespace skyrowan {
namespace {

DisplayObject* hitWithin(DisplayObject& object, const UIPaddingProperties* padding, Point point) {
    if (!object.visible() || !object.touchable()) {
        return nullptr;
    }
    // Bounds in the object's own coordinates, to match the local point.
    const Rectangle bounds = object.getBounds(&object);
    const Rectangle area = padding ? padding->widen(bounds, object.width(), object.height()) : bounds;
    return area.contains(point) ? &object : nullptr;
}

} // namespace

void FatButton::setPadding(const UIPaddingProperties* padding) {
    if (padding) {
        _padding = padding;
    }
}

DisplayObject* FatButton::hitTest(Point localPoint) {
    return hitWithin(*this, _padding, localPoint);
}

// Unlike the button's setter, none here takes the padding away.
void FatSprite::setPadding(const UIPaddingProperties* padding) {
    _padding = padding;
}

DisplayObject* FatSprite::hitTest(Point localPoint) {
    return hitWithin(*this, _padding, localPoint);
}

} // namespace skyrowan
