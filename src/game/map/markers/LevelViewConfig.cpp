/*
 * Chooses how the level markers of the current realm look: it loads the display settings and picks
 * a marker's skin from the level's goal flags. ofGame() keeps what it read, with the realm's name,
 * in a Read taken from the context, and reads again once that realm no longer matches or while
 * integration mode is on. skinOf() works only on the record it is called on.
 */
#include "game/map/markers/LevelViewConfig.h"

#include "foundation/config/Config.h"
#include "game/records/map/LevelData.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/Realms.h"

namespace skyrowan {
namespace {

/// The configuration that the game in play read last, and the realm that it was read for.
struct Read {
    Ref<LevelViewConfig> config;
    std::string realm;
};

} // namespace

void LevelViewConfig::describe(Members<LevelViewConfig>& members) {
    members.field("scale", &LevelViewConfig::scale);
    members.field("clickDelay", &LevelViewConfig::clickDelay);
    members.field("avatarDeltaX", &LevelViewConfig::avatarDeltaX);
    members.field("avatarDeltaY", &LevelViewConfig::avatarDeltaY);
    members.field("hideLockedTextLabel", &LevelViewConfig::hideLockedTextLabel);
    members.field("viewPrefix", &LevelViewConfig::viewPrefix);
    members.field("collectTaskSkin", &LevelViewConfig::collectTaskSkin);
    members.field("bossChipSkin", &LevelViewConfig::bossChipSkin);
    members.field("softCurrencySkin", &LevelViewConfig::softCurrencySkin);
    members.field("helperSkins", &LevelViewConfig::helperSkins);
    members.field("animationViewName", &LevelViewConfig::animationViewName);
    members.field("animationIdle", &LevelViewConfig::animationIdle);
    members.field("animationClick", &LevelViewConfig::animationClick);
}

// The reference points into the kept record, which a later call can replace, so take it afresh
// rather than store it.
const LevelViewConfig& LevelViewConfig::ofGame() {
    Read& read = context().one<Read>();
    if (!read.config || read.realm != context().flags().realm || DebugSwitches::isIntegrationMode()) {
        const std::string name = "LevelView";
        read.realm = context().flags().realm;
        // A realm's own entry stands in for the shared "LevelView" entry as a whole; the two are
        // not merged.
        const Value own = Config::getDisplayConfig(name + Realms::getRealmAlias(read.realm));
        read.config = make<LevelViewConfig>(own ? own : Config::getDisplayConfig(name));
    }
    return *read.config;
}

const std::string& LevelViewConfig::skinOf(const LevelData& level) const {
    using Tasks = GameTasksMobile;
    // A boss level that also has one of these goals gets collectTaskSkin instead of the boss's.
    constexpr int HIDE_THE_BOSS = Tasks::TASK_FLAG_DESTROY_PUZZLE_DROP | Tasks::TASK_FLAG_COLLECT_CHIPS |
                                  Tasks::TASK_FLAG_DESTROY_BLOCKERS | Tasks::TASK_FLAG_BLOW_GLASSES;
    // The order of the tests ranks the flags: soft currency wins over helper, and helper over
    // boss.
    if (level.type & Tasks::TASK_FLAG_GAME_SOFT_CURRENCY) {
        return softCurrencySkin;
    }
    if (level.type & Tasks::TASK_FLAG_GAME_HELPER_TASK) {
        // With the eight default skins, index 7 gives "HelperTask7", while 8 or -1 falls back to
        // collectTaskSkin.
        const bool hasSkin = level.helperIndex >= 0 && level.helperIndex < std::ssize(helperSkins);
        return hasSkin ? helperSkins[level.helperIndex] : collectTaskSkin;
    }
    return (level.type & Tasks::TASK_FLAG_BOSS_TASK) && !(level.type & HIDE_THE_BOSS) ? bossChipSkin : collectTaskSkin;
}

} // namespace skyrowan
