#pragma once

#include "game/animation/bones/IBoneAnimation.h"

namespace skyrowan {

/// Makes bone animations from their configuration; it loads nothing, which `init` does.
class AnimationCreateHelper {
public:
    static constexpr std::string_view ANIMATION_TYPE_SKELETAL = "skelva";
    static constexpr std::string_view ANIMATION_TYPE_JUGGLE = "juggle";

    AnimationCreateHelper() = delete;

    /// Takes a `BaseAnimationProperties`, or an entry or record with its keys. An atlas that is named "empty" or is
    /// switched off gives an `EmptyAnimation`; an unknown type throws.
    static Ref<IBoneAnimation> createAnimation(const Value& configObject, bool forIngameBlow = false);

    /// While it is set, every animation is made waiting.
    static bool waitForAssetsNames() { return _waitForAssetsNames; }
    static void setWaitForAssetsNames(bool wait) { _waitForAssetsNames = wait; }

private:
    static inline bool _waitForAssetsNames = false;
};

} // namespace skyrowan
