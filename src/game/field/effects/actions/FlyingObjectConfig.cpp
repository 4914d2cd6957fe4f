/*
 * Reads a flight's settings and fills in the curves that were left out. A missing side is made by
 * inverting its partner, and a missing short pair is taken from the long one.
 */
#include "game/field/effects/actions/FlyingObjectConfig.h"

#include "game/field/effects/ColorQuadMask.h"

namespace skyrowan {
namespace {

void mirrorMissing(Ref<FlyingObjectParams>& first, Ref<FlyingObjectParams>& second) {
    if (!second) {
        second = FlyingObjectParams::invert(first);
    } else if (!first) {
        first = FlyingObjectParams::invert(second);
    }
}

} // namespace

void FlyingObjectConfig::describe(Members<FlyingObjectConfig>& members) {
    // The two names fill one field, so an entry may speak of directions or of corners.
    members.field("leftToRight", &FlyingObjectConfig::leftToRight).alias("topLeft");
    members.field("rightToLeft", &FlyingObjectConfig::rightToLeft).alias("topRight");
    members.field("leftToLeft", &FlyingObjectConfig::leftToLeft).alias("bottomLeft");
    members.field("rightToRight", &FlyingObjectConfig::rightToRight).alias("bottomRight");
    members.field("quarters", &FlyingObjectConfig::quarters);
    members.field("flyingScale", &FlyingObjectConfig::flyingScale);
    members.field("flyingScaleTransition", &FlyingObjectConfig::flyingScaleTransition);
    members.field("flyingRotation", &FlyingObjectConfig::flyingRotation);
    members.field("flyingRotationTransition", &FlyingObjectConfig::flyingRotationTransition);
    members.field("rotateByTraectory", &FlyingObjectConfig::rotateByTraectory);
    members.field("saveProportions", &FlyingObjectConfig::saveProportions);
    members.field("maskConfig", &FlyingObjectConfig::maskConfig);
}

void FlyingObjectConfig::fromObject(const Value& object, bool validate) {
    Record::fromObject(object, validate);
    mirrorMissing(leftToRight, rightToLeft);
    mirrorMissing(leftToLeft, rightToRight);
    // Comes after the mirroring, so the long pair is complete before it is lent. An entry with
    // just "topLeft" gets its inversion for "topRight", and the bottom pair then points to the
    // same two objects, not to copies; a change to one shows in the other.
    if (!leftToLeft) {
        leftToLeft = leftToRight;
        rightToRight = rightToLeft;
    }
}

} // namespace skyrowan
