#pragma once

#include "game/animation/bones/BaseAnimationProperties.h"

#include <vector>

namespace skyrowan {

/// What the booster personage does for one booster: the skin that names its animations.
class AnimationBoosterProperties : public Record<AnimationBoosterProperties> {
public:
    static void describe(Members<AnimationBoosterProperties>& members) {
        members.field("boosterId", &AnimationBoosterProperties::boosterId);
        members.field("skinName", &AnimationBoosterProperties::skinName);
        members.field("atlasName", &AnimationBoosterProperties::atlasName);
        members.field("skeletonName", &AnimationBoosterProperties::skeletonName);
    }

    int boosterId = -1;
    /// Chooses the animations' names; the skeleton keeps its own skin.
    std::string skinName = "default";
    /// Empty: the personage's own.
    std::string atlasName;
    std::string skeletonName;
};

/// The booster personage's entry: its bone animation and one entry for each booster that it acts out.
class BoosterPersonageProperties : public Record<BoosterPersonageProperties, BaseAnimationProperties> {
public:
    static void describe(Members<BoosterPersonageProperties>& members) {
        members.field("boostersProperties", &BoosterPersonageProperties::boostersProperties);
        members.field("externalViewAllowed", &BoosterPersonageProperties::externalViewAllowed);
    }

    std::vector<Ref<AnimationBoosterProperties>> boostersProperties;
    /// A panel's animation of the same files may serve as the view.
    bool externalViewAllowed = true;
};

} // namespace skyrowan
