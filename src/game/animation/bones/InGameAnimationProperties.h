#pragma once

#include "engine/core/Numbers.h"
#include "game/animation/bones/BaseAnimationProperties.h"

namespace skyrowan {

/// The member "blow" of a chip's animation entry; "{0}" in the names of its files and its skin stands for a colour.
class InGameAnimationProperties : public Record<InGameAnimationProperties, BaseAnimationProperties> {
public:
    static void describe(Members<InGameAnimationProperties>& members) {
        members.field("skinName", &InGameAnimationProperties::skinName);
        members.field("explosionAnimName", &InGameAnimationProperties::explosionAnimName);
        members.field("respawnAnimName", &InGameAnimationProperties::respawnAnimName);
        members.field("idleAnimName", &InGameAnimationProperties::idleAnimName);
        members.field("loop", &InGameAnimationProperties::loop);
        members.field("scaleX", &InGameAnimationProperties::scaleX);
        members.field("scaleY", &InGameAnimationProperties::scaleY);
    }

    /// What each of the three plays when the entry names none.
    static constexpr auto DEFAULT_ANIMATION = "idle";

    /// The same for animations that can stand in for one another.
    std::string animUnique() const { return atlasName() + "_" + skeletonName; }

    std::string skinName;
    std::string explosionAnimName = DEFAULT_ANIMATION;
    std::string respawnAnimName = DEFAULT_ANIMATION;
    std::string idleAnimName = DEFAULT_ANIMATION;
    bool loop = false;
    double scaleX = NOT_A_NUMBER;
    double scaleY = NOT_A_NUMBER;
};

} // namespace skyrowan
