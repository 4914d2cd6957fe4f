/*
 * Decides after a win which extras follow: permission and social dialogs, the time bonus,
 * achievements, a new record and unlocked boosters. The checks are separate calls that share no
 * state of their own; they read the session's flags, the player and the win progress, and many
 * compare the last won regular level with a list in the game settings. What passes is queued,
 * shown, sent or credited straight away, so calling a check twice can repeat its effect.
 */
#include "game/rewards/afterWin/AfterWinChecks.h"

#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/ads/PushNotificationsManager.h"
#include "game/board/ScoresManager.h"
#include "game/level/dialogs/BoosterUnlockedMobile.h"
#include "game/map/MapState.h"
#include "game/player/AppUserModel.h"
#include "game/player/achievements/AchievementKeys.h"
#include "game/player/achievements/AchievementsHelper.h"
#include "game/player/levels/WinProgress.h"
#include "game/records/levels/TaskFlags.h"
#include "game/records/map/LevelData.h"
#include "game/records/save/HistoryItemContract.h"
#include "game/rewards/timeBonus/TimeBonusMobile.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/server/TransportManager.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shell/social/Social.h"
#include "game/shell/social/SocialFront.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/shop/SettingsManager.h"
#include "game/shop/Shop.h"
#include "game/social/SocialController.h"
#include "game/tracking/EconomyReports.h"
#include "game/tracking/TrackMapping.h"
#include "game/tracking/TrackedLevel.h"
#include "game/ui/dialogs/Dialogs.h"

namespace skyrowan {

namespace {

constexpr int ALL_STARS = 3;

// Pairs a bit of the level's type with the achievement it advances; a further kind of task needs
// only a row here.
constexpr std::pair<int, const char*> TASK_ACHIEVEMENTS[] = {
    {TaskFlags::TASK_FLAG_COLLECT_INGRADIENTS, AchievementKeys::COLLECT_DROP_ELEMENTS},
    {TaskFlags::TASK_FLAG_DESTROY_BLOCKERS, AchievementKeys::DESTROY_BLOCKS},
    {TaskFlags::TASK_FLAG_BOSS_TASK, AchievementKeys::DEFEAT_BOSS},
};

int lastWon() {
    // Asks for the regular realm whichever realm is being played, so callers that care about the
    // realm test it themselves.
    return WinProgress::getLastWinLevelId(Realms::REGULAR);
}

bool isLastWonListedIn(std::string_view setting) {
    // Without the realm test, a win elsewhere would match on the regular level won before it.
    return context().flags().currentLevel && Realms::isRegular() &&
           WinProgress::isListed(Config::getGameSettingsConfig(setting), lastWon());
}

bool hasImprovedToAllStars() {
    const Ref<LevelData> level = MapState::currentLevelData();
    const AppUserModel& player = *Main::userModel();
    // Only levels behind the player's last one count: with the last at 20, level 20 gives false
    // and level 12 goes on.
    if (!level || level->id >= player.getLastLevelIdByRealm(Realms::REGULAR)) {
        return false;
    }
    const auto best = player.getLevelFromHistory(level->id, Realms::REGULAR);
    // Compares the history with the score now on the board: 2 stars before and 3 now is an
    // improvement, 3 before is not, and a level without history gives false. It works only while
    // the history still holds the earlier result.
    return best && best->stars() != ALL_STARS &&
           LevelHelper::getLevelStarsCount(level->id, ScoresManager::current(), context().flags().effectiveRealm()) ==
               ALL_STARS;
}

void unlockBooster(BoosterMobile* booster) {
    const Value allowed = Config::getGameSettingsConfig("unlockedBoostersDialogAllowed");
    // A missing setting allows the dialog for every booster; a list allows it for the ids in it.
    // Only the dialog depends on this: the gift, the report and the achievement follow either way.
    if (allowed.isNull() || WinProgress::isListed(allowed, booster->id())) {
        context().get<Dialogs>().addDialog(make<BoosterUnlockedMobile>(), Dialogs::CONFIGURED_PRIORITY, booster);
    }
    const auto pack = context().get<Shop>().getItemById(booster->id());
    // The shop's pack sets how many are given. Without one nothing is charged, and the report
    // below carries a count of 0.
    if (pack) {
        Main::userModel()->chargeBooster(booster->id(), pack->count, "tutorialBooster");
    }
    const auto level = TrackedLevel::lastAvailable(context().flags().effectiveRealm());
    context().get<EconomyReports>().boosterGet(level.id, level.realm, level.type, pack ? pack->count : 0,
                                               context().one<TrackMapping>().getBoosters(booster->id()),
                                               "tutorialBooster");
    Log::log(fmt::format("Booster {} unlocked.", booster->id()));
    AchievementsHelper::hitAchievementProgress(AchievementsHelper::getKeyForBooster(booster->id(), true));
}

} // namespace

void AfterWinChecks::askAboutCommunityLike() {
    // The connector is tested first, as it may be null where no network is connected.
    if (Social* network = context().get<SocialFront>().connector();
        network && WinProgress::checkLevel() && !network->isCommunityLiked()) {
        network->checkCommunityLike();
    }
}

void AfterWinChecks::checkNewRecord() {
    // Needs a current level whose best score is still the one from before this win. With a best of
    // 5000, a score of 5000 sends nothing and 5001 sends the record.
    if (static_cast<int>(context().flags().currentLevel->bestScore) < GameProtocol::scores()) {
        SocialController::sendNewRecord(context().flags().currentLevel->id());
    }
}

void AfterWinChecks::checkPushPermission() {
    if (!ApplicationDataManager::isPushNotificationPemited() && WinProgress::isNewLevelComplete() &&
        isLastWonListedIn("pushNotificationsLevels")) {
        PushNotificationsManager::showAskPermissionsDialog();
    }
}

void AfterWinChecks::checkTimeBonus() {
    if (Main::userModel()->giftData() &&
        WinProgress::isListed(Config::getGameSettingsConfig("timeBonusLevel"), lastWon())) {
        context().get<Dialogs>().addDialog(make<TimeBonusMobile>());
    }
}

void AfterWinChecks::checkLikeUs(const std::string& realm) {
    if (TransportManager::isOnline() && Realms::isRegular(realm) && !ApplicationDataManager::isAppLiked() &&
        WinProgress::checkLevel()) {
        SocialController::showLikeUsDialog();
    }
}

void AfterWinChecks::checkLikeUsExternal() {
    if (WinProgress::isListed(Config::getGameSettingsConfig("showLikeUsExternalGame")["levelAccess"], lastWon())) {
        SocialController::showLikeUsExternalDialog("LikeUsLumenFold");
    }
}

void AfterWinChecks::checkAchievements() {
    for (const auto& [flag, achievement] : TASK_ACHIEVEMENTS) {
        // The type is a set of bits, so a level with two of these tasks advances two achievements.
        // A replay advances none of them.
        if (WinProgress::isNewLevelComplete() && (context().flags().currentLevel->type() & flag)) {
            AchievementsHelper::hitAchievementProgress(achievement);
        }
    }
    // Outside the loop, so one win counts once however many tasks the level has.
    if (hasImprovedToAllStars()) {
        AchievementsHelper::hitAchievementProgress(AchievementKeys::FINISH_LEVELS_ON3STAR);
    }
}

void AfterWinChecks::checkBoosterUnlocked() {
    if (!context().flags().currentLevel) {
        Log::error("LevelWinHelper | checkBoosterUnlocked | no current level");
        return;
    }
    const int last = lastWon();
    // Lets only a win at the player's frontier through, so replays don't give the boosters again.
    // A last win of 14 passes if the regular realm's last level or the player's level is 15; with
    // both at 20 it stops here.
    if (last + 1 != Main::userModel()->getLastLevelIdByRealm(Realms::REGULAR) &&
        last + 1 != Main::userModel()->level()) {
        return;
    }
    Log::log(fmt::format("LevelWinHelper | Level {} passed.", last));
    const auto boosters = BoosterMobile::getBoostersUnlockedOnLevel(last);
    if (boosters.empty()) {
        Log::log("LevelWinHelper | checkBoosterUnlocked | Have no unlocked boosters on this level.");
    }
    for (BoosterMobile* booster : boosters) {
        unlockBooster(booster);
    }
    // Compares levels, not boosters owned, and is reached even when the list above was empty.
    if (last == BoosterMobile::maxBoosterLevelNeed()) {
        AchievementsHelper::hitAchievementProgress(AchievementKeys::OPENT_ALL_BOOSTERS);
    }
}

void AfterWinChecks::checkSocialConnect() {
    // Where there is no social network, as with no server, a connect would only fail.
    if (TransportManager::isOnline() && SettingsManager::isSocialNetworkOffered() &&
        !ApplicationDataManager::isFacebookConnectedUsed() && isLastWonListedIn("fbConnectLevels")) {
        SocialController::showFacebookConnectDialog();
    }
}

} // namespace skyrowan
