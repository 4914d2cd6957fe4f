#pragma once

#include "engine/core/Ref.h"

#include <string_view>

namespace skyrowan {

class IGameObjectAnimation;

/// The table of the field's named animations.
class AnimationPicker {
public:
    using Factory = Ref<IGameObjectAnimation> (*)();

    static constexpr std::string_view BOOSTER_LOLIPOP_ANIMATION = "boosterLolipop";
    static constexpr std::string_view BOOSTER_LOLIPOP_FLYING_ANIMATION = "boosterLolipopFlyingObject";
    static constexpr std::string_view BOOSTER_LINE_DESTROYER_FLYING_ANIMATION = "boosterLineDestroyerFlyingObject";
    static constexpr std::string_view BOOSTER_LINE_DESTROYER_VERTICAL_ANIMATION = "boosterLineDestroyerVertical";
    static constexpr std::string_view BOOSTER_LINE_DESTROYER_HORIZONTAL_ANIMATION = "boosterLineDestroyerHorizontal";
    static constexpr std::string_view BOOSTER_CANDY_BOMB_ANIMATION = "boosterCandyBomb";
    static constexpr std::string_view BOOSTER_SWAP_ANIMATION = "boosterSwap";
    static constexpr std::string_view LEVEL_WIN_ANIMATION = "levelWinAnimation";
    static constexpr std::string_view BONUS_LEVEL_WIN_ANIMATION = "bonusLevelWinAnimation";
    static constexpr std::string_view SPLASH_ANIMATION = "splash";

    AnimationPicker() = delete;

    /// Null for an unknown key.
    static Factory getAnimationClass(std::string_view key);
    /// Enters the animation of a key whose class stands above the effects, as the level's win animations do.
    static void add(std::string_view key, Factory factory);
};

} // namespace skyrowan
