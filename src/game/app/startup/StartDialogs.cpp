/*
 * Chooses the dialogs that greet the player at the start of the game and then has the queue shown.
 * Episode invitations come first, then a mandatory level, the shop offer and the pop-ups about the
 * last level and the bonus. The flags in Session steer the choice: invitations, offers and bonuses
 * are kept for the first user of the session, and a relocated user gets no bonus dialog.
 */
#include "game/app/startup/StartDialogs.h"

#include "game/ads/RMModule.h"
#include "game/app/startup/Session.h"
#include "game/console/DebugHelper.h"
#include "game/map/TimeBonusChest.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/player/PlayerStatData.h"
#include "game/player/PlayerStats.h"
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
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/episodes/ExtraEpisodeData.h"
#include "game/shop/BillingManager.h"
#include "game/shop/OfferManager.h"
#include "game/tracking/TessaryManager.h"
#include "game/tutorial/TutorialMobile.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/Dialogs.h"

namespace skyrowan {
namespace {

// The login offer begins above this level: not at 3, but from 4 on.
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

// The managers are asked in order of precedence. An invitation from SEManager ends the round,
// whereas those of EESManager and STEESManager do not exclude each other or what follows. An
// episode already played is offered again by these two only if its data is new and the player is
// in a server realm.
void showExtraEpisodeInvite() {
    const bool isInServerRealm = Realms::isExtraEpisodeServer();
    const auto isNew = [&](const RealmServerContract* data) { return isInServerRealm && data && data->isNew; };
    if (invite(context().one<SEManager>())) {
        return;
    }
    invite(context().one<EESManager>(), isNew(player().realmServerUserData()));
    invite(context().one<STEESManager>(), isNew(player().realmSingleTimerServerUserData()));
    const RealmServerContract* background = player().realmBackgroundServerUserData();
    // Only a background episode without an end is offered here, and it is offered even when
    // played. If it is shown, the regular realm's own invitation is left out.
    if (background && !(background->end > 0) && invite(context().one<BEESManager>(), true)) {
        return;
    }
    if (Realms::isRegular()) {
        invite(context().one<EEManager>());
    }
}

void playMandatoryLevel() {
    OptionalLevelsManager& optionalLevels = context().one<OptionalLevelsManager>();
    // The tutorial is asked about the level after the last one won: after a win of level 7, it
    // must not block the start of level 8.
    if (optionalLevels.isMandatoryMode() && !context().one<TutorialMobile>().isShowLevelStartBlocked(
                                                LevelWinHelper::getLastWinLevelId(context().flags().realm) + 1)) {
        optionalLevels.playMandatoryLevel();
    }
}

/// An episode that is about to begin, or has just run out, has a dialog of its own.
bool isOfferAllowed() {
    const RealmServerContract* server = player().realmServerUserData();
    const RealmServerContract* timed = player().realmSingleTimerServerUserData();
    // The != works as an exclusive or. Started and not outdated allows the offer; started and
    // outdated, or neither of the two, forbids it. The timed episode follows the same pattern with
    // its visited flag, and a missing episode never stands in the way.
    return (!server || (server->start() > 0) != context().one<EESManager>().isEpisodeOutdated(server->key)) &&
           (!timed || timed->visited != context().one<STEESManager>().isEpisodeOutdated(timed->key));
}

void showBonusDialog() {
    if (context().one<BonusLevelManager>().isPlayBonusLevelAvailable()) {
        return;
    }
    // In the first session of the day the count is below 2, so the daily bonus is tried; from the
    // second on, the time bonus chest goes first if it is available.
    const bool isEarlySession = context().get<PlayerStats>().getPlayerStatsData()->sessionsTodayCount < 2;
    if (!isEarlySession && TimeBonusManager::isTimeBonusDialogAvailable()) {
        TimeBonusChest::showDialog();
    } else {
        context().one<DailyBonusHelper>().showDailyBonusEnterGame();
    }
}

void queueDialogs() {
    Session& session = context().one<Session>();
    context().one<BonusLevelManager>().onBonusLevelEntryPoint("BLEnterGame");
    if (session.isFirstUserPerSession) {
        showExtraEpisodeInvite();
    }
    playMandatoryLevel();
    if (session.isFirstUserPerSession && isOfferAllowed()) {
        context().one<OfferManager>().showAtferStartGame(LevelHelper::getLastAvailableLevelId(Realms::REGULAR));
    }
    // The last level's pop-up is shown only if the lazy start has not taken its place.
    if (!RMModule::showLazyStartLevel()) {
        StartDialogs::showLastLevelStartPopup();
    }
    // Cleared only now, since showLastLevelStartPopup still reads it to hold back the bonus
    // dialog.
    session.isRelocatedUser = false;
    if (!Realms::isRegular()) {
        context().one<SEManager>().checkCurrentEpisodeComplete();
        context().get<Dialogs>().setState(DialogManager::STATE_START_GAME, true);
    }
}

} // namespace

void StartDialogs::show() {
    if (!DebugHelper::isIntegrationMode()) {
        queueDialogs();
    }
    // The queue is run in integration mode too; only the filling of it is left out there.
    context().get<Dialogs>().showDialogsQueue();
}

void StartDialogs::showLastLevelStartPopup() {
    const Session& session = context().one<Session>();
    if (session.isFirstUserPerSession && player().level() > LAST_LEVEL_WITHOUT_LOGIN_OFFER) {
        context().one<TessaryManager>().offer().showLogin();
    }
    if (session.isFirstUserPerSession && !session.isRelocatedUser) {
        showBonusDialog();
    }
    // playMandatoryLevel reads the last won level from LevelWinHelper, so queueDialogs calls it
    // before this reset.
    LevelWinHelper::reset();
    LevelWinHelper::checkEpisodeFinished();
    LevelWinHelper::showFirstDialog();
    PrizeHelper::chargePrizes();
}

} // namespace skyrowan
