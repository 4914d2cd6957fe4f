#pragma once

#include "engine/core/Ref.h"
#include <string_view>

namespace skyrowan {

class IGameObjectAnimation;

/// The table of the field's named animations.
// TODO(effects): everything.
class AnimationPicker {
public:
    using Factory = Ref<IGameObjectAnimation> (*)();

    static Factory getAnimationClass(std::string_view /*key*/) { return nullptr; }
};

} // namespace skyrowan
