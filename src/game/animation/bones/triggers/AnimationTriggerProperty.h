#pragma once

#include "foundation/records/Record.h"

namespace skyrowan {

/// What a bone animation does when its trigger fires.
class AnimationTriggerAction : public Record<AnimationTriggerAction> {
public:
    static constexpr std::string_view PLAY_ONCE = "playOnce";
    /// Makes the animation the loop.
    static constexpr std::string_view PLAY_ANIMATION = "playAnimation";

    static void describe(Members<AnimationTriggerAction>& members);

    std::string type;
    std::string animationName = "default";
};

/// Ties an animation of the map to something that happens there.
class AnimationTriggerProperty : public Record<AnimationTriggerProperty> {
public:
    static void describe(Members<AnimationTriggerProperty>& members);

    std::string type;
    Value settings;
    Ref<AnimationTriggerAction> action;
    /// In a decoration that is a view: the path of the element that plays.
    std::string animViewPath;
};

} // namespace skyrowan
