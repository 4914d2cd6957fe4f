#pragma once

#include "engine/core/Callback.h"

#include <string_view>

namespace skyrowan {

class IGameObjectAnimation;

/// Makes the named animations that play on the field.
class AnimationMobile {
public:
    AnimationMobile() = delete;

    /// None for an unknown key. With `needAddToView` it is put on the field's foreground.
    static Ref<IGameObjectAnimation> getGameObjectAnimation(std::string_view key, bool needAddToView = true);
    /// There are no clips to play, so it ends at once.
    static void playAnimation(std::string_view /*clipName*/, Callback<> onRemoved = {}) { onRemoved(); }
};

} // namespace skyrowan
