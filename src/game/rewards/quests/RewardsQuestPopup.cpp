/*
 * Shows one quest with its targets and prize, pays the prize if the quest is passed, and then
 * turns to the next quest or leads on to a level. Tapping the get button starts the coin flights;
 * the first ends in getRewards, and setNewQuest follows after the last. _isQuestPassed decides the
 * buttons, the balance panel and the payment, while _isCredited keeps a quest from being paid
 * twice. Whichever way the popup closes, onHideComplete settles what is still open: an unpaid
 * prize, the follow-up action and a level-complete window left waiting.
 */
#include "game/rewards/quests/RewardsQuestPopup.h"

#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/level/dialogs/ICompleteWindow.h"
#include "game/player/AppUserModel.h"
#include "game/player/levels/QuestChain.h"
#include "game/realms/managers/EpisodeManagersFactory.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/rewards/RewardsQuestConfig.h"
#include "game/records/save/RealmContract.h"
#include "game/rewards/LevelWinHelper.h"
#include "game/server/SoftCurrencyManager.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shop/panels/BalanceInfoLayerSwitcher.h"
#include "game/shop/panels/BalanceInfoPanel.h"
#include "game/tracking/EconomyReports.h"
#include "game/tracking/LevelReports.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {
namespace {

constexpr auto BUTTON_CLOSE = "interactiveLayer.buttonClose";
constexpr auto BUTTON_LOCKED = "interactiveLayer.lockedBtn";
constexpr auto BUTTON_GET = "interactiveLayer.getBtn";
constexpr auto GET_AMOUNT = "interactiveLayer.getBtn.numberGetCoins";
constexpr auto PRIZE_NUMBER = "background.prizeNumber";

int currentLevelId() {
    return context().flags().currentLevel ? context().flags().currentLevel->id() : -1;
}

/// A present value that is not a number counts as 0.
double popupNumber(const Value& entry, std::string_view key, double fallback) {
    if (!entry.has(key)) {
        return fallback;
    }
    const double number = entry[key].toNumber();
    return std::isnan(number) ? 0 : number;
}

} // namespace

// The positions match the arguments that RewardsQuestManager gives when it adds or shows the
// popup. Without a number for the lul it becomes -1, which leaves targets at positive levels
// unreached.
void RewardsQuestPopup::takeParams(const Value& params) {
    _questData = params[0].to<RewardsQuestData*>();
    _currentLul = params.size() > 1 && params[1].isNumber() ? params[1].toInt() : -1;
    _nextQuestData = params[2].to<RewardsQuestData*>();
    _onGetReward = params[3].to<Callback<>>();
    _onNextLevelAction = params[4].to<Callback<>>();
    _showReason = params[5].isString() ? params[5].toString() : "";
}

void RewardsQuestPopup::prepare(const Value& params) {
    // A popup that returns from under another dialog keeps the quest it has turned to.
    if (!std::exchange(_areParamsTaken, true)) {
        takeParams(params);
    }
    DialogMobile::prepare(params);
    updateView();
    trackShow();
}

void RewardsQuestPopup::activate() {
    DialogMobile::activate();
    prepareBalancePanel();
    setButtonState();
}

void RewardsQuestPopup::deactivate() {
    DialogMobile::deactivate();
    removeBalancePanel();
}

void RewardsQuestPopup::setIsLandscapeOrientation(bool landscape) {
    prepareBalancePanel();
    DialogMobile::setIsLandscapeOrientation(landscape);
}

// Drawing

void RewardsQuestPopup::updateView() {
    if (!_view || !_questData) {
        return;
    }
    setTargetViews();
    // Has to come before setButtonState, which reads the _isQuestPassed set here.
    setPassedState();
    setButtonState();
    _view->setElementText(PRIZE_NUMBER, Value(_questData->rewards->softCurrency).toString());
}

void RewardsQuestPopup::setTargetViews() {
    for (const RewardsQuestSlotData* slot : _questData->targets) {
        // The target level itself counts as reached: at a lul of 15 the target 15 is passed and 16
        // is still available.
        const bool isReached = slot->lul <= _currentLul;
        _view->setElementVisible(slot->viewName + ".passed", isReached);
        _view->setElementVisible(slot->viewName + ".available", !isReached);
    }
}

void RewardsQuestPopup::setPassedState() {
    _isQuestPassed = _questData->isPassedAt(_currentLul);
}

void RewardsQuestPopup::setButtonState() {
    // A view that lacks either button is left as it is, close button included.
    if (!_view || !_view->getDisplayByName(BUTTON_LOCKED) || !_view->getDisplayByName(BUTTON_GET)) {
        return;
    }
    _view->setElementVisible(BUTTON_LOCKED, !_isQuestPassed);
    _view->setElementVisible(BUTTON_GET, _isQuestPassed);
    if (_isQuestPassed) {
        _view->setElementText(GET_AMOUNT, Value(_questData->rewards->softCurrency).toString());
        offTap(BUTTON_LOCKED);
        onTap(BUTTON_GET, callback(this, &RewardsQuestPopup::onGetBtnTouch));
    } else {
        onTap(BUTTON_LOCKED, callback(this, &RewardsQuestPopup::onTouchLockedBtn));
        offTap(BUTTON_GET);
    }
    // A passed quest has no close button, which leads the player to the get button and its
    // payment.
    setCloseBtnEnable(!_isQuestPassed);
}

void RewardsQuestPopup::setCloseBtnEnable(bool enable) {
    _view->setElementVisible(BUTTON_CLOSE, enable);
    if (enable) {
        closeOnTap(BUTTON_CLOSE);
    } else {
        offTap(BUTTON_CLOSE);
    }
}

// Buttons

void RewardsQuestPopup::onTouchLockedBtn() {
    // Taken off first so that a second tap cannot close the popup and lead on twice.
    offTap(BUTTON_LOCKED);
    closeDialog();
    showStartLevelDialog();
}

void RewardsQuestPopup::onGetBtnTouch() {
    // The button stays visible during the flights, so its handler goes now; otherwise another tap
    // would start them again.
    offTap(BUTTON_GET);
    createFlyingAnimation();
    trackCompleted();
}

void RewardsQuestPopup::createFlyingAnimation() {
    _view->initalizeTweens();
    const double seconds = _view->startTweensGroup(GET_SC_REWARD, callback(this, &RewardsQuestPopup::getRewards));
    // A negative time means there is no animation to wait for, so payment and the change of quest
    // happen at once.
    if (seconds < 0) {
        getRewards();
        setNewQuest();
        return;
    }
    const Value entry = Config::getPopupsConfig(_view->configName());
    const int count = toInt32(popupNumber(entry, "countFly", COUNT_FLY_ANIM_DEFAULT));
    const double gap = popupNumber(entry, "animFlyDelay", ANIM_FLY_DELAY_DEFAULT);
    const Ref<DialogView> view = _view;
    // The first flight is already under way, so the loop adds only the others. With a count of 3
    // and a gap of 0.2 they start at 0.2 and 0.4 seconds; a count of 1 or less adds none.
    for (int flight = 1; flight < count; ++flight) {
        _flights.hold(
            Clock::main().delayCall(callback(view, [view] { view->startTweensGroup(GET_SC_REWARD); }), gap * flight));
    }
    // Comes after the last flight has ended: with flights of 1 second, a count of 3 and a gap of
    // 0.2, the last ends at 1.4 and the quest changes at 1.6. The max keeps one gap of waiting
    // even for a count of 0.
    _flights.hold(
        Clock::main().delayCall(callback(this, &RewardsQuestPopup::setNewQuest), seconds + gap * std::max(count, 1)));
}

void RewardsQuestPopup::getRewards() {
    // The flag is set before anything is paid, so the end of the animation and onHideComplete
    // cannot both credit the same quest.
    if (!_questData || std::exchange(_isCredited, true)) {
        return;
    }
    const double prize = _questData->rewards->softCurrency;
    const Callback<> onGetReward = std::exchange(_onGetReward, nullptr);
    if (onGetReward) {
        onGetReward();
    }
    // The answer of the level that passed the quest may have brought the prize into the save already, and the reward
    // callback has shown it: then it is only reported.
    if (onGetReward && QuestChain::takePrizeHeldInAnswer()) {
        context().one<SoftCurrencyManager>().reportEarnedSoftCurrency(prize);
    } else {
        context().one<SoftCurrencyManager>().earnSoftCurrency(prize, context().flags().realm, "quest");
    }
    trackGetReward();
}

void RewardsQuestPopup::setNewQuest() {
    if (_nextQuestData) {
        // updateView touches only the slots of the quest it draws, so the marks of the old quest
        // are hidden here or they would stay beside the new ones.
        for (const RewardsQuestSlotData* slot : _questData->targets) {
            _view->setElementVisible(slot->viewName + ".passed", false);
            _view->setElementVisible(slot->viewName + ".available", false);
        }
        _questData = std::exchange(_nextQuestData, nullptr);
        // Without this reset getRewards would return early and the next quest's prize would not be
        // paid.
        _isCredited = false;
        updateView();
    } else {
        hide();
        showStartLevelDialog();
    }
    // Sent in both cases, so that RewardsQuestPanel counts again for the new quest or goes when
    // there is none.
    context().bus().dispatch(GameEvents::REWARDS_QUEST_CHANGE);
}

// Leading on

void RewardsQuestPopup::showStartLevelDialog() {
    // Picks one way on, in this order: a level-complete window, the action handed in, or a dialog
    // of its own. The window matters only after a fresh win of an episode level that unlocked the
    // next one, such as 20 won and 21 unlocked; it is kept in _levelCompleteDialog for
    // onHideComplete to close.
    const int lastWon = LevelWinHelper::getLastWinLevelId(Realms::REGULAR);
    if (LevelWinHelper::isNewLevelComplete() && LevelWinHelper::isEpisodeLevel(lastWon) &&
        LevelWinHelper::lastUnlockedLevelId() == lastWon + 1) {
        auto* window = context().get<Dialogs>().getDialogByType<ICompleteWindow>(false);
        if (auto* dialog = dynamic_cast<DialogMobile*>(window)) {
            _levelCompleteDialog = dialog;
            return;
        }
    }
    if (_onNextLevelAction) {
        runNextLevelAction();
        return;
    }
    showNextDialog();
}

void RewardsQuestPopup::showNextDialog() {
    const RealmContract* story = Main::userModel()->realmStoryUserData();
    // A story still running in another realm takes precedence over the next level. If its episode
    // cannot be played now, no dialog is opened at all.
    if (story && story->duration() > 0 && story->key != context().flags().realm) {
        AbstractEpisodeManager* manager = EpisodeManagersFactory::getManagerByEpisodeKey(story->key);
        if (manager && manager->isPlayEpisodeAvailable(story->key)) {
            manager->showEnterDialog(story->key);
        }
        return;
    }
    LevelWinHelper::showLevelStartDialog();
}

void RewardsQuestPopup::runNextLevelAction() {
    // Both showStartLevelDialog and onHideComplete come here. Emptying the field before the call
    // makes the action run once, whichever is first.
    if (const Callback<> action = std::exchange(_onNextLevelAction, nullptr)) {
        action();
    }
}

void RewardsQuestPopup::onHideComplete() {
    // A passed quest is paid however the popup goes, by its button, the back key or another dialog's force.
    if (_isQuestPassed && !_isCredited) {
        getRewards();
    }
    // Runs after the payment, so the manager's callback finds the prize already credited.
    runNextLevelAction();
    // The window was left open for this moment. It is closed for good, with the other dialogs,
    // only when this popup is itself closing and not just stepping aside.
    if (const Ref<DialogMobile> window = std::exchange(_levelCompleteDialog, nullptr); window && closeOnHide()) {
        window->setCloseOnHide(true);
        window->hide();
        context().get<Dialogs>().hideAllDialogs(true);
    }
    // The delayed setNewQuest is held here along with the flights, so it cannot change the quest
    // of a popup that has gone.
    _flights.cancel();
    DialogMobile::onHideComplete();
}

// The balance panel

void RewardsQuestPopup::prepareBalancePanel() {
    // The balance is of use only when a prize is about to arrive. Both activation and a turn of
    // the screen come here, so the switcher is made once and then reused.
    if (!_isQuestPassed) {
        return;
    }
    if (!_balanceInfoPanelSwitcher) {
        _balanceInfoPanelSwitcher = BalanceInfoLayerSwitcher::of<BalanceSoftInfoPanel>();
    }
    _balanceInfoPanelSwitcher->prepareBalancePanel();
}

void RewardsQuestPopup::removeBalancePanel() {
    if (_balanceInfoPanelSwitcher) {
        _balanceInfoPanelSwitcher->removeBalancePanel();
    }
}

// Tracking

void RewardsQuestPopup::trackShow() const {
    // A quest id of -1 reports a popup that was prepared without a quest.
    context().get<LevelReports>().trackQuestOpen(toUint32(currentLevelId()), _questData ? _questData->id : -1,
                                                 _showReason);
}

void RewardsQuestPopup::trackCompleted() const {
    context().get<LevelReports>().trackQuestCompleted(toUint32(currentLevelId()), _questData ? _questData->id : -1,
                                                      _showReason);
}

void RewardsQuestPopup::trackGetReward() const {
    trackCompleted();
    const double prize = _questData->rewards->softCurrency;
    // A quest without a prize is reported as completed but leaves no entry in the economy report.
    if (prize > 0) {
        const LevelInfo* level = context().flags().currentLevel;
        const int levelId = currentLevelId();
        context().get<EconomyReports>().softCurrencyGet(toUint32(levelId), context().flags().realm,
                                                        level ? level->levelType() : "", prize, levelId);
    }
}

} // namespace skyrowan
