#include "game/rules/goals/flow/LossFlow.h"

#include "engine/core/Scope.h"
#include "engine/time/Clock.h"
#include "game/field/model/LevelInfo.h"
#include "game/field/model/ScoresManager.h"
#include "game/player/GameDataManager.h"
#include "game/player/PlayerStatData.h"
#include "game/realms/BonusLevelManager.h"
#include "game/realms/BonusLevelShopHelper.h"
#include "game/realms/EpisodeManagersFactory.h"
#include "game/rules/boosters/AddMovesBoosters.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/rules/goals/flow/AfterLevel.h"
#include "game/session/GVars.h"
#include "game/session/GameEvents.h"
#include "game/session/GameLogData.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shell/episodes/ExtraEpisodeData.h"
#include "game/shop/PaymentGroupsManager.h"
#include "game/shop/ShopMobile.h"
#include "game/tracking/TessaryManager.h"

namespace skyrowan {
namespace {

constexpr int MOVES_FOR_A_VIDEO = 3;

struct Reason {
    bool fromExitButton = false;
    bool fromTimebomb = false;
    bool fromGingerman = false;
};

struct Answer {
    bool isInvite;
    bool isBoosterBought;
    bool guarantedBought;
};

struct Loss {
    Reason reason;
    bool isBeingHandled = false;
    bool isProceedingBonusLevel = false;
    Ref<BoosterMobile> booster;
    int preferredBoosterId = 0;
    Scope pending;
};

Loss& loss() {
    static Loss state;
    return state;
}

void resume() {
    GameTasksMobile::setGameTask(GVars::currentLevel(), false);
}

void showOffer() {
    const auto [fromExitButton, fromTimebomb, fromGingerman] = loss().reason;
    const auto handler = callback(&LossFlow::gameLoosePopupCallback);
    if (GVars::isBonusLevel()) {
        BonusLevelManager::instance().showBonusLevelFailedIngame(handler, fromExitButton, fromTimebomb, fromGingerman,
                                                                 false);
    } else {
        AfterLevel::get().showLevelFailedIngame(handler, fromExitButton, fromTimebomb, fromGingerman);
    }
}

/// In the next step, when the dialog that has just answered is gone.
void offerAgain(void (*offer)()) {
    loss().pending.hold(Clock::main().delayCall(callback(offer), 0));
}

bool sellsInLevel(int boosterId) {
    return ShopMobile::getInstance().getItemById(boosterId, true) != nullptr;
}

bool hasRealmBooster() {
    const std::string& realm = GVars::effectiveRealm();
    if (Realms::isRegular(realm) || !sellsInLevel(BoosterAddMovesIngameRealmMobile::ID)) {
        return false;
    }
    const Ref<ExtraEpisodeData> episode = EpisodeManagersFactory::getEpisodeDataByKey(realm);
    return episode && episode->settings && !episode->settings->disableCustomAddMovesBooster;
}

Ref<BoosterMobile> chooseMovesBooster() {
    int& preferred = loss().preferredBoosterId;
    if (preferred <= 0) {
        preferred = PaymentGroupsManager::instance().currentGroupConfig().playOnBoosterId;
    }
    if (GVars::isBonusLevel()) {
        return BonusLevelShopHelper::getCurrentProceedBooster();
    }
    if (preferred == BoosterAddMovesMobile::ID || !sellsInLevel(BoosterAddMovesIngameMobile::ID)) {
        return BoosterMobile::getBoosterByType(BoosterAddMovesMobile::ID);
    }
    return BoosterMobile::getBoosterByType(hasRealmBooster() ? BoosterAddMovesIngameRealmMobile::ID
                                                             : BoosterAddMovesIngameMobile::ID);
}

void preparePlayOn(bool fromTimebomb) {
    GameTasksMobile::removeListeners();
    PlayCounters::gameLogData()->r =
        fromTimebomb ? GameLogData::LOOSE_REASON_TIMEBOMB : GameLogData::LOOSE_REASON_NO_MOVES;
    loss().booster =
        fromTimebomb ? BoosterMobile::getBoosterByType(BoosterAddBombTimeMobile::ID) : chooseMovesBooster();
}

void onExtraMovesBoosterDeactivated() {
    EventDispatcher& bus = GVars::eventDispatcherMobile();
    bus.removeEventListener(BoosterEvent::BOOSTER_DEACTIVATED, callback(&onExtraMovesBoosterDeactivated));
    bus.dispatch(GameEvents::TASK_GUARANTED_COMPLETE, nullptr);
}

void onExtraMovesBoosterAdded() {
    loss().pending.listen(GVars::eventDispatcherMobile(), BoosterEvent::BOOSTER_DEACTIVATED,
                          callback(&onExtraMovesBoosterDeactivated));
    LossFlow::setGuaranteedUsed(true);
}

/// The booster resumes the level. False when the answer brought nothing to play on with.
bool playOn(const Answer& answer) {
    Ref<BoosterMobile> booster = loss().booster;
    if (answer.isInvite) {
        auto& extraMoves = BoosterMobile::getInstance<Booster3ExtraMovesMobile>();
        extraMoves.fromTimeBomb = is<BoosterAddBombTimeMobile>(booster);
        extraMoves.useToAll = answer.guarantedBought;
        booster = &extraMoves;
    }
    if (!(answer.isInvite || answer.isBoosterBought) || booster->count() <= 0) {
        return false;
    }
    booster->setChooseOnLevelStart(false);
    booster->setIgnoreInputBlocked(true);
    if (auto* addsMoves = as<BoosterAddMovesBaseMobile>(booster)) {
        addsMoves->fromLevelFailed = true;
        if (answer.guarantedBought) {
            onExtraMovesBoosterAdded();
        }
    }
    booster->activate();
    return true;
}

} // namespace

void LossFlow::initializeGameLoose(bool fromExitButton, bool fromTimebomb, bool fromGingerman) {
    Loss& state = loss();
    if (!fromExitButton) {
        TessaryManager::instance().offer().checker().lose();
    }
    const bool leavesBonusPlayOn = state.isProceedingBonusLevel && fromExitButton;
    const bool isBeyondLosing =
        GVars::endGameInitialized() || (LevelGoals::isAllTasksCompleted() && hasThirdStarScore());
    if (!leavesBonusPlayOn && (state.isBeingHandled || isBeyondLosing)) {
        return;
    }
    state.isBeingHandled = !leavesBonusPlayOn;
    state.reason = {fromExitButton, fromTimebomb, fromGingerman};
    if (fromExitButton) {
        PlayCounters::gameLogData()->r =
            fromTimebomb && fromGingerman ? GameLogData::LOOSE_REASON_NO_MATCHES : GameLogData::LOOSE_REASON_USER_EXIT;
    } else {
        preparePlayOn(fromTimebomb);
    }
    showOffer();
}

void LossFlow::gameLoosePopupCallback(bool proceedGame, bool isInvite, bool isBoosterBought, bool guarantedBought,
                                      int boosterId) {
    if (!proceedGame) {
        EndRequest::dummyEndGame(true);
        return;
    }
    Loss& state = loss();
    // A video has resumed the level already, or the level has ended beneath the dialog.
    if ((!state.isBeingHandled && !state.reason.fromExitButton) || GVars::endGameInitialized()) {
        return;
    }
    if (!state.booster || (boosterId > 0 && !isInvite && isBoosterBought)) {
        state.booster = BoosterMobile::getBoosterByType(boosterId);
    }
    if (!state.booster) {
        resume();
    } else if (!playOn({isInvite, isBoosterBought, guarantedBought})) {
        offerAgain(&showOffer);
    }
}

void LossFlow::proceedBonusLevelAttempt() {
    PlayCounters::gameLogData()->r = GameLogData::LOOSE_REASON_NO_MOVES;
    loss().booster = BonusLevelShopHelper::getCurrentProceedBooster();
    GameTasksMobile::listenToTurns(false);
    BonusLevelManager::instance().showBonusLevelFailedIngame(callback(&bonusLevelBuyMovesPopupCallback), false, false,
                                                             false, true);
}

void LossFlow::bonusLevelBuyMovesPopupCallback(bool proceedGame, bool isInvite, bool isBoosterBought,
                                               bool guarantedBought) {
    if (!proceedGame) {
        WinFlow::initializeGameWin();
        return;
    }
    GameTasksMobile::listenToTurns(true);
    if (!loss().booster) {
        resume();
    } else if (!playOn({isInvite, isBoosterBought, guarantedBought})) {
        offerAgain(&proceedBonusLevelAttempt);
    }
}

void LossFlow::proceedFromAd() {
    Main::userModel()->setMoves(Main::userModel()->moves() + MOVES_FOR_A_VIDEO);
    resume();
    const Ref<PlayerStatData> stats = GameDataManager::getPlayerStatsData();
    if (const auto key = GVars::realmLevelKey(); stats && key) {
        stats->proceedFromAdLevels[*key] = true;
        GameDataManager::savePlayerStatsData(stats);
    }
}

bool LossFlow::isProceededFromAd() {
    const Ref<PlayerStatData> stats = GameDataManager::getPlayerStatsData();
    const auto key = GVars::realmLevelKey();
    return stats && key && stats->proceedFromAdLevels[*key];
}

BoosterMobile* LossFlow::proceedingBooster() {
    return loss().booster;
}

int LossFlow::preferredProceedingBoosterId() {
    return loss().preferredBoosterId;
}

bool LossFlow::fromExitButton() {
    return loss().reason.fromExitButton;
}

bool LossFlow::beginBonusPlayOn() {
    return std::exchange(loss().isProceedingBonusLevel, true);
}

bool LossFlow::hasThirdStarScore() {
    const std::vector<int>& thresholds = GVars::currentLevel()->scores();
    return thresholds.size() >= 3 && ScoresManager::current() >= thresholds[2];
}

void LossFlow::resetLoss(bool fromStart) {
    Loss& state = loss();
    state.reason = {};
    state.isBeingHandled = false;
    state.isProceedingBonusLevel = false;
    state.booster = nullptr;
    if (fromStart) {
        state.preferredBoosterId = 0;
        _guaranteedUsed = false;
    }
}

void LossFlow::cancelLoss() {
    loss().pending.cancel();
    _isFriendAsked = false;
}

} // namespace skyrowan
