#pragma once

#include "game/shell/layout/LayoutBlock.h"
#include "game/shell/layout/LayoutVars.h"

namespace skyrowan {

/// Finds block descriptions in the position configuration, and builds and refreshes trees of blocks from them.
/// `inverse` asks for the orientation that the screen does not have.
class LayoutHelper {
public:
    static constexpr auto PERSONAGE_BLOCK = "personageBlock";
    static constexpr auto BOOSTER_PERSONAGE_BLOCK = "boosterPersonageBlock";
    static constexpr auto BOSS_BLOCK = "bossBlock";
    static constexpr auto LEVEL_TARGET_BLOCK = "levelTargetBlock";
    static constexpr auto SECONDARY_PERSONAGE_BLOCK = "secondaryPersonageBlock";
    static constexpr auto FIELD_BLOCK = "field";
    static constexpr auto WIN_LIGHT_BLOCK = "winLightBlock";
    static constexpr auto DAILY_BUTTON_BLOCK = "dailyButtonBlock";
    static constexpr auto COMIX_BLOCK = "comixBlock";
    static constexpr auto COMIX_BUTTON_BLOCK = "comixButtonBlock";
    static constexpr auto ENTER_EXTRA_EPISODE_BLOCK = "enterExtraEpisodeBlock";
    static constexpr auto EPISODE_HELPERS_BLOCK = "episodeHelpersBlock";
    static constexpr auto BOOSTER_OFFER_BLOCK = "boosterOfferBlock";
    static constexpr auto TIME_BONUS_BLOCK = "timeBonusBlock";
    static constexpr auto BONUS_LEVEL_BLOCK = "bonusLevelButton";
    static constexpr auto EXTERNAL_PERSONAGE = "externalPersonage";
    static constexpr auto HELPER_ACTION_ANIMATION = "helperActionAnimation.block";
    static constexpr auto FIELD_JIGSAW_BLOCK = "jigsawField";
    static constexpr auto FIELD_SHUFFLE_ZONE_0 = "shuffleZone0";
    static constexpr auto FIELD_SHUFFLE_ZONE_1 = "shuffleZone1";

    LayoutHelper() = delete;

    /// Takes a dotted key; empty when nothing matches. Those of "CommonLayout" are shared between all callers.
    static Ref<LayoutVars> getBlockDescription(std::string_view key, bool inverse = false);
    /// Without a description, an empty block of 1 × 1.
    static Ref<LayoutBlock> createScreenRelativeBlock(LayoutVars* description, bool inverse = false);
    /// Moves and sizes the blocks anew; it adds and removes none.
    static void updateBlockDescription(LayoutBlock* block, const LayoutVars* description, bool inverse = false);
    /// Takes a dotted key, which may begin with the block's own.
    static LayoutBlock* getChildBlock(LayoutBlock* block, std::string_view key);
};

} // namespace skyrowan
