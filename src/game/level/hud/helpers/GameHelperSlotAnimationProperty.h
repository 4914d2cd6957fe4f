/*
 * Holds the numbers that drive a slot's glow, sparkles and dragon size; describe() ties each
 * record key to its member, and the defaults below serve a record made without settings.
 */
#pragma once

#include "foundation/records/Record.h"

namespace skyrowan {

/// The timing and scale of a helper slot's decorations, from the animation settings' entry "GameHelperSlot".
class GameHelperSlotAnimationProperty : public Record<GameHelperSlotAnimationProperty> {
public:
    static void describe(Members<GameHelperSlotAnimationProperty>& members) {
        members.field("helperDeltaScale", &GameHelperSlotAnimationProperty::helperDeltaScale);
        members.field("decorMaxInterval", &GameHelperSlotAnimationProperty::decorMaxInterval);
        members.field("decorMinInterval", &GameHelperSlotAnimationProperty::decorMinInterval);
        members.field("decorMaxScale", &GameHelperSlotAnimationProperty::decorMaxScale);
        members.field("decorMinScale", &GameHelperSlotAnimationProperty::decorMinScale);
        members.field("particleLockedDelay", &GameHelperSlotAnimationProperty::particleLockedDelay);
        members.field("needParticleLoop", &GameHelperSlotAnimationProperty::needParticleLoop);
    }

    // What a full charge adds to the dragon's scale: with 0.5, half a charge adds 0.25.
    double helperDeltaScale = 0.5;
    // The half period approached as the charge nears 1, so it may be the smaller of the two.
    double decorMaxInterval = 1;
    double decorMinInterval = 1;
    double decorMaxScale = 1;
    double decorMinScale = 1;
    double particleLockedDelay = 1.5;
    bool needParticleLoop = false;
};

} // namespace skyrowan
