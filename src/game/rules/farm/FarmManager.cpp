/*
 * Moves the player between the map and the farm's screen, and answers from configuration at which
 * levels the farm may take over. Entering and leaving go through MobileRoot's states and report
 * the soft currency held at that moment. A request for the start dialog on the way back waits for
 * the loading locker's event, then for a short delay, and ends either with the move to the main
 * map or with the dialog shown through FarmHooks. That wait lives in the context's one manager, so
 * the static methods share it.
 */
#include "game/rules/farm/FarmManager.h"

#include "engine/core/Error.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/player/helpers/GameHelperData.h"
#include "game/player/levels/WinProgress.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/RulesRealms.h"
#include "game/rules/farm/FarmHooks.h"
#include "game/rules/farm/FarmPanelSettings.h"
#include "game/server/SoftCurrencyManager.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/tracking/EconomyReports.h"
#include "game/tracking/TrackedLevel.h"

namespace skyrowan {

namespace {

/// The last won level of the realm, or the current level's number while none is won there.
int progressIn(const std::string& realm) {
    const int won = WinProgress::getLastWinLevelId(realm);
    if (won == 0 && context().flags().currentLevel) {
        return context().flags().currentLevel->idLevel();
    }
    return won;
}

/// Whether the player must go back to the main map rather than to the realm's map.
bool isRealmClosed(const std::string& realm) {
    if (context().get<RulesRealms>().isCompletedSilently(realm)) {
        return true;
    }
    // With no win in the realm, a current level of 1, or none at all, leaves the realm open, while
    // a current level of 5 counts as closed.
    const int currentLevel = context().flags().currentLevel ? context().flags().currentLevel->idLevel() : 0;
    return WinProgress::getLastWinLevelId(realm) == 0 && currentLevel > 1;
}

} // namespace

Ref<FarmPanelSettings> FarmPanelSettings::read() {
    const Value entry = Config::getFarmConfig(CONFIG_NAME);
    // Null stands for a missing entry, so callers test the result before they read a table.
    return entry.isNull() ? nullptr : make<FarmPanelSettings>(entry);
}

void FarmManager::construct() {
    _tutorial = make<FarmTutorial>();
}

bool FarmManager::isFarmAvailable() {
    return Config::getFarmConfig("FarmZones").isMap();
}

void FarmManager::enterFarm(GameHelperData* tutorialHelper, const std::string& tutorialMode) {
    // Asking again while the farm is already up stops here, so the visit is not reported twice.
    if (!isFarmAvailable() || !MobileRoot::isReady() || MobileRoot::currentStateID() == MobileRoot::FARM_STATE) {
        return;
    }
    trackFarm(true);
    // Both places of the list are filled, with null for what is missing, so that the mode stays
    // second even when there is no helper.
    const Value helper = tutorialHelper ? Value(Ref<Object>(tutorialHelper)) : Value(nullptr);
    const Value mode = tutorialMode.empty() ? Value(nullptr) : Value(tutorialMode);
    MobileRoot::instance().startState(MobileRoot::FARM_STATE, Value::list({helper, mode}));
}

void FarmManager::leaveFarm() {
    const std::string realm = context().flags().realm;
    std::string target = MobileRoot::instance().prevStateId();
    if (realm != Realms::REGULAR && isRealmClosed(realm)) {
        // An empty target falls through to the lobby below, as a return to the game state does; a
        // closed realm thus never leads back to the previous screen.
        target.clear();
    }
    if (target.empty() || target == MobileRoot::GAME_STATE) {
        target = MobileRoot::LOBBY_STATE;
    }
    MobileRoot::instance().startState(target, Value::list({"bar"}));
    trackFarm(false);
}

void FarmManager::trackFarm(bool isEnter) {
    if (!context().flags().currentLevel) {
        return;
    }
    const TrackedLevel level = TrackedLevel::current();
    const double soft = context().one<SoftCurrencyManager>().userSoftCurrencyCount();
    const auto id = static_cast<unsigned>(level.id);
    if (isEnter) {
        context().get<EconomyReports>().metaFarmEnter(id, level.realm, level.type, soft);
    } else {
        context().get<EconomyReports>().metaFarmLeave(id, level.realm, level.type, soft);
    }
}

void FarmManager::showStartGamePopupOnReturnFromFarm() {
    FarmManager& manager = context().one<FarmManager>();
    // The exchange raises the flag and hands back its old value, so a second request before the
    // event adds no second listener.
    if (!std::exchange(manager._isWaitingForLocker, true)) {
        manager._waitingForLocker.listen(context().bus(), GameEvents::LOADING_LOCKER_DISABLE,
                                         callback(&manager, &FarmManager::onLoadingLockerDisabled));
    }
}

void FarmManager::onLoadingLockerDisabled() {
    // The listener serves one event. It is cancelled and the flag lowered before the delay starts,
    // so a later request can begin a wait of its own.
    _waitingForLocker.cancel();
    _isWaitingForLocker = false;
    Clock::main().delayCall(callback(&FarmManager::showReturnPopup), RETURN_POPUP_DELAY);
}

void FarmManager::showReturnPopup() {
    // The realm and its last win are read when the delay has ended, not when the dialog was asked
    // for.
    const std::string realm = context().flags().realm;
    if (realm != Realms::REGULAR &&
        context().get<RulesRealms>().isLastLevelOfEpisode(realm, WinProgress::getLastWinLevelId(realm))) {
        context().get<RulesRealms>().leaveForMainMap(realm, context().get<FarmHooks>().firstDialog());
        return;
    }
    context().get<FarmHooks>().showLastLevelStart();
}

bool FarmManager::isFarmStartOnLevel(int levelId, const std::string& realm) {
    const Ref<FarmPanelSettings> settings = FarmPanelSettings::read();
    if (!settings) {
        return false;
    }
    // Searched directly rather than through levelOf, whose 0 for a missing realm would match a
    // level id of 0.
    const auto found = settings->availableLevels.find(realm);
    return found != settings->availableLevels.end() && found->second == levelId;
}

bool FarmManager::canRedirectToFarm() {
    const Ref<FarmPanelSettings> settings = FarmPanelSettings::read();
    if (!settings) {
        return false;
    }
    const std::string& realm = context().flags().realm;
    const int needed = FarmPanelSettings::levelOf(settings->redirectLevels, realm);
    // A realm without an entry, or with 0, sets no threshold and passes. With 20 needed, a
    // progress of 19 answers false and 20 answers true.
    return needed <= 0 || progressIn(realm) >= needed;
}

} // namespace skyrowan
