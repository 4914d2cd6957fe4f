#include "game/app/startup/StartDialogs.h"

#include "game/ads/RMModule.h"
#include "game/app/startup/Session.h"
#include "game/console/DebugHelper.h"
#include "game/map/TimeBonusChest.h"
#include "game/player/AppUserModel.h"
#include "game/player/GameDataManager.h"
#include "game/player/LevelHelper.h"
#include "game/player/PlayerStatData.h"
#include "game/player/timeBonus/TimeBonusManager.h"
#include "game/realms/managers/BEESManager.h"
#include "game/realms/managers/BonusLevelManager.h"
#include "game/realms/managers/EEManager.h"
#include "game/realms/managers/EESManager.h"
#include "game/realms/managers/OptionalLevelsManager.h"
#include "game/realms/managers/SEManager.h"
#include "game/realms/managers/STEESManager.h"
#include "game/records/save/RealmContract.h"
#include "game/rewards/LevelWinHelper.h"
#include "game/rewards/PrizeHelper.h"
#include "game/rewards/wheel/DailyBonusHelper.h"
#include "game/session/GVars.h"
#include "game/shell/Main.h"
#include "game/shell/episodes/ExtraEpisodeData.h"
#include "game/shop/BillingManager.h"
#include "game/tracking/TessaryManager.h"
#include "game/tutorial/TutorialMobile.h"
#include "game/ui/dialogs/DialogManager.h"

namespace skyrowan {
namespace {

constexpr int LAST_LEVEL_WITHOUT_LOGIN_OFFER = 3;

AppUserModel& player() {
    return *Main::userModel();
}

/// Invites to the manager's episode, unless it has been played; says whether it did.
bool invite(AbstractEpisodeManager& manager, bool evenWhenPlayed = false) {
    const ExtraEpisodeData* episode = manager.getExtraEpsiodeToInvite();
    if (!episode || (episode->isPlayed && !evenWhenPlayed)) {
        return false;
    }
    manager.showEnterDialog(episode->key);
    return true;
}

void showExtraEpisodeInvite() {
    const bool isInServerRealm = Realms::isExtraEpisodeServer();
    const auto isNew = [&](const RealmServerContract* data) { return isInServerRealm && data && data->isNew; };
    if (invite(SEManager::instance())) {
        return;
    }
    invite(EESManager::instance(), isNew(player().realmServerUserData()));
    invite(STEESManager::instance(), isNew(player().realmSingleTimerServerUserData()));
    const RealmServerContract* background = player().realmBackgroundServerUserData();
    if (background && !(background->end > 0) && invite(BEESManager::instance(), true)) {
        return;
    }
    if (Realms::isRegular()) {
        invite(EEManager::instance());
    }
}

void playMandatoryLevel() {
    OptionalLevelsManager& optionalLevels = OptionalLevelsManager::instance();
    if (optionalLevels.isMandatoryMode() &&
        !TutorialMobile::instance().isShowLevelStartBlocked(LevelWinHelper::getLastWinLevelId(GVars::realm()) + 1)) {
        optionalLevels.playMandatoryLevel();
    }
}

/// An episode that is about to begin, or has just run out, has a dialog of its own.
bool isOfferAllowed() {
    const RealmServerContract* server = player().realmServerUserData();
    const RealmServerContract* timed = player().realmSingleTimerServerUserData();
    return (!server || (server->start() > 0) != EESManager::instance().isEpisodeOutdated(server->key)) &&
           (!timed || timed->visited != STEESManager::instance().isEpisodeOutdated(timed->key));
}

void showBonusDialog() {
    if (BonusLevelManager::instance().isPlayBonusLevelAvailable()) {
        return;
    }
    const bool isEarlySession = GameDataManager::getPlayerStatsData()->sessionsTodayCount < 2;
    if (!isEarlySession && TimeBonusManager::isTimeBonusDialogAvailable()) {
        TimeBonusChest::showDialog();
    } else {
        DailyBonusHelper::instance().showDailyBonusEnterGame();
    }
}

void queueDialogs() {
    Session& session = Session::current();
    BonusLevelManager::instance().onBonusLevelEntryPoint("BLEnterGame");
    if (session.isFirstUserPerSession) {
        showExtraEpisodeInvite();
    }
    playMandatoryLevel();
    if (session.isFirstUserPerSession && isOfferAllowed()) {
        BillingManager::offerManager().showAtferStartGame(LevelHelper::getLastAvailableLevelId(Realms::REGULAR));
    }
    if (!RMModule::showLazyStartLevel()) {
        StartDialogs::showLastLevelStartPopup();
    }
    session.isRelocatedUser = false;
    if (!Realms::isRegular()) {
        SEManager::instance().checkCurrentEpisodeComplete();
        DialogManager::setState(DialogManager::STATE_START_GAME, true);
    }
}

} // namespace

void StartDialogs::show() {
    if (!DebugHelper::isIntegrationMode()) {
        queueDialogs();
    }
    DialogManager::showDialogsQueue();
}

void StartDialogs::showLastLevelStartPopup() {
    const Session& session = Session::current();
    if (session.isFirstUserPerSession && player().level() > LAST_LEVEL_WITHOUT_LOGIN_OFFER) {
        TessaryManager::instance().offer().showLogin();
    }
    if (session.isFirstUserPerSession && !session.isRelocatedUser) {
        showBonusDialog();
    }
    LevelWinHelper::reset();
    LevelWinHelper::checkEpisodeFinished();
    LevelWinHelper::showFirstDialog();
    PrizeHelper::chargePrizes();
}

} // namespace skyrowan
