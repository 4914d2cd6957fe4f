/*
 * Keeps the fixed parts of a travelling booster at their place on the screen. Each setter moves
 * the container first, and then shifts those parts the opposite way along the same axis.
 */
#include "game/field/effects/boosters/BoosterAnimationKinds.h"

#include "game/field/effects/boosters/AnimationPart.h"

namespace skyrowan {

void TravellingBoosterAnimation::holdFixedParts(double Point::*axis, void (DisplayObject::*place)(double)) {
    if (!_start) {
        _start = localToGlobal({});
        return;
    }
    for (const auto& part : parts()) {
        if (part->fixed) {
            (*part->view.*place)(globalToLocal(*_start).*axis);
        }
    }
}

void BoosterLineDestroyerHorizontalAnimation::setX(double x) {
    TravellingBoosterAnimation::setX(x);
    holdFixedParts(&Point::x, &DisplayObject::setX);
}

void BoosterLineDestroyerVerticalAnimation::setY(double y) {
    TravellingBoosterAnimation::setY(y);
    holdFixedParts(&Point::y, &DisplayObject::setY);
}

} // namespace skyrowan
