/*
 * Records how the player does on each level until the first win, and from the marks for those
 * records picks a skill group. The play, win and loss calls go through `record`, which stores
 * nothing until the configuration is ready. `getUserSkillGroup` later weighs the stored levels
 * that the realm's configuration names as markers. The configuration and the precalculated skill
 * are kept in the context, one for each game in play.
 */
#include "game/player/UserSkillManager.h"
#include "game/session/Context.h"

#include "foundation/config/Config.h"
#include "game/player/LevelHelper.h"
#include "game/player/PlayerStatData.h"
#include "game/player/PlayerStats.h"
#include "game/player/USStatsData.h"
#include "game/player/skill/USConfig.h"
#include "game/session/GameLogData.h"

#include <functional>
#include <optional>

namespace skyrowan {
namespace {

/// The skill reckoned ahead in the game in play, and the skill's settings as this game read them.
struct SkillKept {
    std::string precalculatedSkill;
    std::optional<USConfigWrapper> config;
};

SkillKept& skillKept() {
    return context().one<SkillKept>();
}

void record(int levelId, std::string_view realm, const std::function<void(USStatsData&)>& change) {
    if (!UserSkillManager::config().isReady()) {
        return;
    }
    context().get<PlayerStats>().changeLevelSkill(Realms::getRealmLevelKey(realm, levelId),
                                                  [&change](USStatsData& level) {
                                                      // A won level is closed: later attempts, losses and
                                                      // wins change nothing, and false reports that there
                                                      // was no change.
                                                      if (level.isCompleted) {
                                                          return false;
                                                      }
                                                      change(level);
                                                      return true;
                                                  });
}

/// Of the marks that were attainable on the marker levels played; NaN when none were earned.
double shareOfMarks(const USRealmConfig& realm) {
    const auto stats = context().get<PlayerStats>().getPlayerStatsData({"skillData"});
    int earned = 0;
    int attainable = 0;
    for (const auto& marker : realm.markerLevels) {
        // A marker level without a record adds to neither sum. With 6 of 10 marks on one marker
        // and a second one of 5 not played, the share is 0.6, not 0.4.
        if (const auto level =
                marker ? stats->skillData[Realms::getRealmLevelKey(realm.realmName, marker->id)] : nullptr) {
            earned += marker->calculateMarkForLevel(level);
            attainable += marker->getMaxMarkForMarkerLevel();
        }
    }
    return earned > 0 && attainable > 0 ? static_cast<double>(earned) / attainable : NOT_A_NUMBER;
}

} // namespace

void UserSkillManager::onPlayLevel(int levelId, std::string_view realm) {
    // Counted when the level is started. A call after `onLevelWin` would find the level closed,
    // and the winning attempt would be missing from the count.
    record(levelId, realm, [](USStatsData& level) { ++level.playLevelAttemptsCount; });
}

void UserSkillManager::onLevelWin(int levelId, std::string_view realm, std::string_view /*playLog*/) {
    record(levelId, realm, [](USStatsData& level) { level.isCompleted = true; });
}

void UserSkillManager::onLevelLoose(int levelId, std::string_view realm, std::string_view playLog) {
    if (playLog.empty()) {
        return;
    }
    record(levelId, realm, [playLog](USStatsData& level) {
        const auto log = GameLogParser::logFromString(playLog);
        // Zero stands for "nothing recorded yet". Losses with 7 and then 3 tasks left keep 7,
        // while a first loss with 0 left lets the next one be recorded.
        if (log && level.firstAttemptTargetLeft == 0) {
            level.firstAttemptTargetLeft = log->tL()->getTotalTasks();
        }
    });
}

bool UserSkillManager::isControlLevel(int levelId) {
    // Readiness is asked first, so without a ready configuration no level is a control level.
    return config().isReady() && levelId == config().getControlLevelId();
}

std::optional<std::string> UserSkillManager::getUserSkillGroup(std::string_view realm) {
    const auto realmConfig = config().getConfigByRealm(realm);
    // Progress is measured on the regular map whichever realm is asked for. There is no group
    // until the last available level lies beyond the control level.
    if (!realmConfig || LevelHelper::getLastAvailableLevelId(Realms::REGULAR) <= config().getControlLevelId()) {
        return std::nullopt;
    }
    const double ratio = shareOfMarks(*realmConfig);
    std::optional<std::string> name;
    // The search doesn't stop at the first match, so where ranges overlap the later group wins.
    // The ratio can be NaN, when no marks were earned, and `isInRange` then decides.
    for (const auto& group : config().getUserGroupSettings()) {
        if (group && group->isInRange(ratio)) {
            name = group->name;
        }
    }
    return name;
}

const USConfigWrapper& UserSkillManager::config() {
    std::optional<USConfigWrapper>& config = skillKept().config;
    // The settings are read at the first use and kept, so a later change to them has no effect on
    // this game. The returned reference points into the kept object and holds as long as that
    // does.
    if (!config) {
        config.emplace(Config::getGameSettingsConfig("sg"));
    }
    return *config;
}

const std::string& UserSkillManager::precalculatedSkill() {
    return skillKept().precalculatedSkill;
}

void UserSkillManager::setPrecalculatedSkill(std::string skill) {
    // Only stores what the caller has reckoned; `getUserSkillGroup` neither reads nor sets this
    // value.
    skillKept().precalculatedSkill = std::move(skill);
}

} // namespace skyrowan
