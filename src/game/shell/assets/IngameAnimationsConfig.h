/*
 * Names the entries of the animation configuration as compile-time strings, so that a key is spelt
 * in one place and users refer to the constant. The class holds no state and cannot be
 * constructed. Each constant is a plain `const char*`, so `==` between two of them compares
 * addresses; compare them as `std::string` or `std::string_view` instead.
 */
#pragma once

namespace skyrowan {

/// The keys under which the animation configuration describes the blasts and motions of the field's objects.
class IngameAnimationsConfig {
public:
    IngameAnimationsConfig() = delete;

    // Chips
    static constexpr auto BALL_BLOW_SIMPLE = "BallMobile";
    static constexpr auto COMB_4X_H = "BallStrippedHorizontal";
    static constexpr auto COMB_4X_V = "BallStrippedVertical";
    static constexpr auto COMB_4X = "BallStrippedMobile";
    // The limited keys shorten the direction to one letter, so "BallStrippedHLimitedMobile" cannot
    // be built by adding a suffix to "BallStrippedHorizontal".
    static constexpr auto COMB_4XH_LIMITED = "BallStrippedHLimitedMobile";
    static constexpr auto COMB_4XV_LIMITED = "BallStrippedVLimitedMobile";
    static constexpr auto COMB_T = "BallDiagonalBoosterMobile";
    static constexpr auto COMB_T_LIMITED = "BallDiagonalLimitedBoosterMobile";
    static constexpr auto COMB_L = "BallWrappedMobile";
    // A key of its own beside `COMB_L`, told apart by the closing 2; `BALL_TIME_BOMB_FINAL`
    // follows the same pattern.
    static constexpr auto COMB_L_FINAL = "BallWrappedMobile2";
    static constexpr auto COMB_L_LIMITED = "BallWrappedLimitedMobile";
    static constexpr auto BALL_BOMB_RAINBOW = "BallBombMobile";
    static constexpr auto BALL_LINE_DESTROYER_H = "BallLineDestroyerHorizontal";
    static constexpr auto BALL_LINE_DESTROYER_V = "BallLineDestroyerVertical";
    static constexpr auto BALL_MARKED_CANDY = "BallMarkedCandy";
    static constexpr auto BALL_TIME_BOMB = "BallTimebombMobile";
    static constexpr auto BALL_TIME_BOMB_FINAL = "BallTimebombMobile2";
    static constexpr auto DINAMIC_ACTIVE_BLOCKER = "BallGingermanMobile";
    static constexpr auto BLOCKER_LICORICE = "BallLicoriceMobile";

    // Pairs of special chips
    static constexpr auto L_COMB_AND_4XH_COMB = "Combo4xH&ComboL";
    // The order of the parts is fixed in the key: the 4x chip comes first in the text, although
    // the constant names L first.
    static constexpr auto L_COMB_AND_4XH_COMB2 = "Combo4xH&ComboL2";
    static constexpr auto L_COMB_AND_4XV_COMB = "Combo4xV&ComboL";
    static constexpr auto L_COMB_AND_4XV_COMB2 = "Combo4xV&ComboL2";
    // Joined by "And" where the other pairs use "&", and made of the whole `COMB_L` key twice.
    static constexpr auto COMB_L_AND_COMB_L = "BallWrappedMobileAndBallWrappedMobile";

    // Blockers
    static constexpr auto BLOCKER_WRAPPED = "BlockerWrapperMobile";
    static constexpr auto BLOCKER_MOVABLE_MARKER = "BlockerMovableMarker";
    static constexpr auto BLOCKER_GENERATOR_STATIC = "BlockerGeneratorStatic";
    static constexpr auto BLOCKER_BOOSTER_GENERATOR_STATIC = "BlockerBoosterGenerator";
    static constexpr auto BLOCKER_GOLD_BAR = "BlockerGoldBar";
    static constexpr auto BLOCKER_WRAPPED_CLONE = "BlockerWrapperClone";
    static constexpr auto BLOCKER_DISH = "BlockerDish";
    static constexpr auto BLOCKER_NET_MOVABLE = "BlockerNetMovable";
    static constexpr auto BLOCKER_NET = "BlockerNetMobile";
    static constexpr auto BLOCKER_NET_CLONE = "BlockerNetClone";
    // The clones count from the bare key: "BlockerNetClone", then 1, then 2, which makes three
    // keys.
    static constexpr auto BLOCKER_NET_CLONE_1 = "BlockerNetClone1";
    static constexpr auto BLOCKER_NET_CLONE_2 = "BlockerNetClone2";
    static constexpr auto BLOCKER_GLASS = "GlassMobile";
    // "Special" follows "Mobile" here, so this key begins with the whole of `BLOCKER_GLASS`.
    static constexpr auto BLOCKER_GLASS_SPECIAL = "GlassMobileSpecial";
    static constexpr auto BLOCKER_RESPAWN_CREATE = "BlockerRespawnCreate";
    static constexpr auto BLOCKER_RESPAWN_DESTROY = "BlockerRespawnDestroy";
    static constexpr auto BLOCKER_BASKET = "BlockerBasket";
    static constexpr auto BLOCKER_FORM = "BlockerForm";
    static constexpr auto BLOCKER_CREAM = "BlockerCreamMobile";
    static constexpr auto BLOCKER_LOCKED_PET = "BlockerLockedPet";
    static constexpr auto BLOCKER_TARGET = "BlockerTarget";
    static constexpr auto BLOCKER_EMBER = "BlockerEmber";

    // Teleports
    static constexpr auto PORTAL_IN = "TeleportMobileIn";
    static constexpr auto PORTAL_OUT = "TeleportMobileOut";
    static constexpr auto PORTAL_POINT = "TeleportPoint";

    // Special values
    static constexpr auto CUSTOM = "custom";
    static constexpr auto NONE = "";

    // Win effects
    static constexpr auto LEVEL_WIN = "youWinAnimations";
    // Same text as `LEVEL_WIN`, so both constants reach the same configuration entry; changing one
    // alone would part them.
    static constexpr auto SPLASH_TEXT_ANIMATION = "youWinAnimations";
    static constexpr auto FIREWORKS = "youWinFireWorks";
};

} // namespace skyrowan
