/*
 * Describes the helper animation settings as records and finds the entry for a helper at a skill
 * level. The search goes by helper id first and by skill level within that helper, backwards
 * through each list, so the last match is used whole and nothing is filled in from earlier
 * entries. A failed step gives null, which callers have to expect.
 */
#include "game/rules/helpers/GameHelperAnimationsConfig.h"

#include <ranges>

namespace skyrowan {

void GameHelperAnimationConfig::describe(Members<GameHelperAnimationConfig>& members) {
    members.field("helperLevel", &GameHelperAnimationConfig::helperLevel);
    members.field("viewName", &GameHelperAnimationConfig::viewName);
    // The personage durations are optional members, so an unset one stays distinct from 0. The two
    // action delays further down are plain numbers that start at 1 and 0.5.
    members.field("hidePersonageFromPanelDuration", &GameHelperAnimationConfig::hidePersonageFromPanelDuration);
    members.field("showExternalPersonageDuration", &GameHelperAnimationConfig::showExternalPersonageDuration);
    members.field("actionExternalPersonageDuration", &GameHelperAnimationConfig::actionExternalPersonageDuration);
    members.field("hideExternalPersonageDuration", &GameHelperAnimationConfig::hideExternalPersonageDuration);
    members.field("showPersonageOnPanelDuration", &GameHelperAnimationConfig::showPersonageOnPanelDuration);
    members.field("activateActionDelay", &GameHelperAnimationConfig::activateActionDelay);
    members.field("helperActionDelay", &GameHelperAnimationConfig::helperActionDelay);
    members.field("skillIconTexture", &GameHelperAnimationConfig::skillIconTexture);
    members.field("skillDescription", &GameHelperAnimationConfig::skillDescription);
}

void GameHelpersAnimationsByHelperConfig::describe(Members<GameHelpersAnimationsByHelperConfig>& members) {
    members.field("id", &GameHelpersAnimationsByHelperConfig::id);
    members.field("animationsByHelperLevel", &GameHelpersAnimationsByHelperConfig::animationsByHelperLevel);
}

Ref<GameHelperAnimationConfig> GameHelpersAnimationsByHelperConfig::getAnimationConfigByHelperLevel(int level) const {
    // Null entries are skipped. If entries 0 and 2 are both for level 1, entry 2 is returned.
    for (const auto& entry : std::views::reverse(animationsByHelperLevel)) {
        if (entry && entry->helperLevel == level) {
            return entry;
        }
    }
    return nullptr;
}

void GameHelperAnimationsConfig::describe(Members<GameHelperAnimationsConfig>& members) {
    members.field("callActionDelay", &GameHelperAnimationsConfig::callActionDelay);
    members.field("callActionEventDelay", &GameHelperAnimationsConfig::callActionEventDelay);
    members.field("deafultCallActionDelay", &GameHelperAnimationsConfig::deafultCallActionDelay);
    members.field("ignoreDelay", &GameHelperAnimationsConfig::ignoreDelay);
    members.field("animationsByHelper", &GameHelperAnimationsConfig::animationsByHelper);
}

Ref<GameHelpersAnimationsByHelperConfig> GameHelperAnimationsConfig::getAnimationsConfigByHelperId(int id) const {
    // -1 is the id of an entry that was never given one, so a negative id must not reach the
    // comparison below.
    if (id < 0) {
        return nullptr;
    }
    for (const auto& entry : std::views::reverse(animationsByHelper)) {
        if (entry && entry->id == id) {
            return entry;
        }
    }
    return nullptr;
}

Ref<GameHelperAnimationConfig>
GameHelperAnimationsConfig::getHelperAnimationConfigConfigByParams(int helperId, int helperLevel) const {
    const auto helper = getAnimationsConfigByHelperId(helperId);
    // There is no fallback to another skill level: a helper with entries for levels 1 and 2 gives
    // null for level 3.
    return helper ? helper->getAnimationConfigByHelperLevel(helperLevel) : nullptr;
}

} // namespace skyrowan
