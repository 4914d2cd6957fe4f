/*
 * Tests whether a touch lies within a target's bounds after they are widened by a padding.
 */
#include "foundation/utils/FatFingersUtil.h"

#include "engine/display/Button.h"
#include "engine/display/input/Touch.h"

namespace skyrowan {

bool FatFingersUtil::isInPaddingArea(const Button* button, const Touch* touch, double padding) {
    return isInPaddingAreaOfDisplayObject(button, touch, padding);
}

bool FatFingersUtil::isInPaddingAreaOfDisplayObject(const DisplayObject* target, const Touch* touch, double padding) {
    if (!target || !touch || !target->visible() || !target->touchable()) {
        return false;
    }
    // Bounds and touch are both taken in the target's own space; mixing spaces would misplace the
    // hit once the target is moved or scaled.
    return target->getBounds(target).inflated(padding, padding).contains(touch->getLocation(target));
}

} // namespace skyrowan
