/*
 * Collects the figures of a finished level from the goals, scores, counters and player, and passes
 * them to the reports and the monitor. Wins and losses choose their report by the kind of level
 * and, for a loss, by whether the player left through the exit button. The level reports get the
 * level's own id, the monitor one that is unique over all realms. Nothing is kept between calls,
 * and except for `trackRewardBox` the methods need the current level to be set.
 */
#include "game/rules/goals/flow/ResultTracking.h"

#include "game/board/ScoresManager.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/player/UserSkillManager.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/rules/goals/tasks/JigsawTaskMobile.h"
#include "game/session/Context.h"
#include "game/shell/DeviceHelper.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shell/monitor/MonitorWrapper.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/tracking/EconomyReports.h"
#include "game/tracking/LevelReports.h"
#include "game/tracking/Reports.h"
#include "game/tracking/SessionReports.h"
#include "game/tracking/TrackedPlayer.h"
#include "game/tracking/analytics/AppsFlyerWrapper.h"

namespace skyrowan {
namespace {

MonitorEventTracker& monitor() {
    return context().one<MonitorWrapper>().eventTracker();
}

/// The monitor names a level of the realm in play by its id over all realms.
unsigned uniqueLevel(int levelId) {
    return TrackedPlayer::uniqueLevel(levelId, context().flags().effectiveRealm(), false, true);
}

double benefits() {
    return context().get<Reports>().storageData().benefitsInHCEquivalent();
}

} // namespace

void ResultTracking::trackWin(bool isFirstWin) {
    const int id = context().flags().currentLevel->id();
    const std::string& type = context().flags().currentLevel->levelType();
    // A jigsaw win sends only id and type; misses, stars, helpers and score belong to the other
    // levels.
    if (LevelGoals::isJigsawLevel()) {
        context().get<LevelReports>().winJigsawLevel(id, type);
    } else {
        context().get<LevelReports>().winLevel(
            id, type, LevelGoals::getMisschipsCount(), Main::userModel()->movesAfterWin(),
            ScoresManager::getCurrentStarsCount(), PlayCounters::helperActions().helperActionsCounter,
            LevelGoals::getActiveHelpersCount());
        context().get<LevelReports>().winLevelScore(id, type, ScoresManager::current(), benefits());
    }
    monitor().onLevelWin(uniqueLevel(id), type, ApplicationDataManager::installDate());
    // Replays are left out. The group reported is that of `Realms::REGULAR`, whichever realm is in
    // play.
    if (isFirstWin && UserSkillManager::isControlLevel(id)) {
        context().get<SessionReports>().userSkillGroup(UserSkillManager::getUserSkillGroup(Realms::REGULAR));
    }
    // The wrapper can be null, in which case this report is skipped. It is given `realm`, whereas
    // the monitor's id is built from `effectiveRealm()`.
    if (isFirstWin && context().get<Reports>().appsflyer()) {
        context().get<Reports>().appsflyer()->trackNewLevelComplete(id, context().flags().realm);
    }
}

void ResultTracking::trackLevelUp() {
    monitor().onLevelUp(Main::userModel()->balance(), uniqueLevel(context().flags().currentLevel->id()),
                        DeviceHelper::deviceUniqueID(), ApplicationDataManager::installDate());
}

void ResultTracking::trackLoose(const std::string& remainingTasks) {
    const int id = context().flags().currentLevel->id();
    const std::string& type = context().flags().currentLevel->levelType();
    const int missed = LevelGoals::getMisschipsCount();
    const int actions = PlayCounters::helperActions().helperActionsCounter;
    const int helpers = LevelGoals::getActiveHelpersCount();
    // Leaving by the exit button is reported as an exit instead of a loss. The jigsaw goal matters
    // only for exits: a jigsaw level lost in another way still goes to `looseLevel`.
    if (!LossFlow::fromExitButton()) {
        context().get<LevelReports>().looseLevel(id, type, missed, remainingTasks, actions, helpers);
        context().get<LevelReports>().looseLevelScore(id, type, ScoresManager::current(), benefits());
    } else if (const auto* jigsaw = LevelGoals::goal<JigsawTaskMobile>()) {
        // The total and the unbound pieces stand in for the misses, remaining tasks and helper
        // figures.
        context().get<LevelReports>().exitJigsawLevel(id, type, jigsaw->getTotalPiecesCount(),
                                                      jigsaw->getNotBindedPiecesCount());
    } else {
        // The benefits travel in the exit report itself; an ordinary loss sends them along with
        // the score.
        context().get<LevelReports>().exitLevel(id, type, missed, remainingTasks, benefits(), actions, helpers);
    }
    // The monitor makes no such distinction and hears of an exit as a loss too.
    monitor().onLevelLoose(uniqueLevel(id), type, ApplicationDataManager::installDate());
}

// The coins are booked on the last available level of the realm, not on the one being played. If
// that level has no record, the report still goes out with an empty type.
void ResultTracking::trackRewardBox(double coins) {
    const std::string& realm = context().flags().effectiveRealm();
    const int id = LevelHelper::getLastAvailableLevelId(realm);
    const Ref<LevelInfo> level = LevelHelper::getLevelById(id, realm);
    context().get<EconomyReports>().coinsGet(id, realm, level ? level->levelType() : "", coins, "rewardBox");
}

} // namespace skyrowan
