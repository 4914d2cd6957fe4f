#pragma once

#include "engine/core/Geometry.h"
#include "engine/display/Sprite.h"
#include <optional>
#include <string>

namespace skyrowan {

class GameChip;

/// A request for one animation of a chip.
struct GameChipBlowAnimationProperties {
    static constexpr auto EXPLOSION_ANIM_NAME = "explosion";
    static constexpr auto IDLE_ANIM_NAME = "idle";
    static constexpr auto CREATE_ANIM_NAME = "create";

    std::string animName;
    std::string animType = EXPLOSION_ANIM_NAME;
    bool touchable = false;
    Callback<DisplayObject*> playCallback;
    Callback<DisplayObject*> onAddToStage;
    Callback<DisplayObject*> completeCallback;
    Ref<DisplayObjectContainer> animContainer;
    Ref<DisplayObject> chipView;
    std::optional<Point> position;
    int skinTypeId = -1;
    double delay = 0;
    Ref<GameChip> chip;
};

/// Plays the animations of chips that are blown.
// TODO(effects): everything, and the rest of the request.
class GameChipBlowAnimationManager {
public:
    static void prepareAnimation(const GameChipBlowAnimationProperties&) {}
    static void dispose() {}
    static void createBlowAnimation(const GameChipBlowAnimationProperties&) {}
    /// False for the atlases of the pooled animations, which stay loaded.
    static bool needDisposeAnimation(const std::string& /*atlasName*/) { return true; }
};

} // namespace skyrowan
