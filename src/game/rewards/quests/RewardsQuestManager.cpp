/*
 * Notices when the last unlocked regular level (the lul) moves on, and turns that into quest
 * popups. setToCheckPass compares the lul with the stored one and either notes a pass or queues
 * the popup of a quest that starts there; showPopupAfterWin then queues the popup of the noted
 * pass, so it has to come second. Between pass and collection the prize can be held out of the
 * shown balance: takeBackReward adds it to _takenBack, and onSetReward, which the popup calls on
 * payment, presents that sum again.
 */
#include "game/rewards/quests/RewardsQuestManager.h"

#include "engine/time/Clock.h"
#include "game/player/AppUserModel.h"
#include "game/player/levels/QuestChain.h"
#include "game/records/rewards/RewardsQuestConfig.h"
#include "game/rewards/LevelWinHelper.h"
#include "game/rewards/quests/RewardsQuestPopup.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/ui/dialogs/Dialogs.h"

namespace skyrowan {

// Takes the present progress as the starting point, so that the first setToCheckPass reacts only
// to levels unlocked after this call.
void RewardsQuestManager::construct() {
    _lastRegularLul = currentLul();
}

int RewardsQuestManager::currentLul() {
    return LevelWinHelper::lastUnlockedLevelIdRegularRealm();
}

bool RewardsQuestManager::isMarkedLevel(int levelId) {
    const int lul = currentLul();
    // A level at or below the lul has been reached already, so the quest is not even looked up for
    // it.
    const RewardsQuestData* quest = levelId > lul ? QuestChain::getQuestDataByShowingLul(lul) : nullptr;
    return quest && std::ranges::any_of(quest->targets,
                                        [levelId](const RewardsQuestSlotData* slot) { return slot->lul == levelId; });
}

bool RewardsQuestManager::isQuestAvailable() const {
    const int lul = currentLul();
    const bool hasQuest = QuestChain::getQuestDataByShowingLul(lul) != nullptr;
    // At the top of the realm the lul cannot grow any more, so a quest stays available only until
    // that last level has itself been won.
    if (lul >= LevelWinHelper::getMaxLevelIdForRealm(Realms::REGULAR)) {
        return hasQuest && LevelWinHelper::getLastWinLevelId(Realms::REGULAR) < lul;
    }
    return hasQuest;
}

// Does nothing until the lul has changed, so repeated calls after one win are harmless to the
// flags. The quest is looked up by the old lul and tested against the new one, because the new lul
// may already belong to the next quest.
void RewardsQuestManager::setToCheckPass() {
    const int lul = currentLul();
    if (lul == _lastRegularLul) {
        return;
    }
    if (const RewardsQuestData* passed = QuestChain::getQuestDataByShowingLul(_lastRegularLul);
        QuestChain::isQuestPassed(passed, lul)) {
        _needShowPassed = true;
        // The balance before the prize is kept so that onSoftCurrencyChanged can tell a rise from
        // a drop or an unchanged value.
        _oldSoftCurrencyValue = Main::userModel()->softCurrency();
        _balanceListener.cancel();
        if (QuestChain::isPrizeInAnswer()) {
            // The save has the prize from the answer on; the balance shown waits for its collection.
            takeBackReward(passed->rewards->softCurrency);
        } else {
            _balanceListener.listen(context().bus(), GameEvents::SOFT_CURRENCEY_BALANCE_CHANGED,
                                    callback(this, &RewardsQuestManager::onSoftCurrencyChanged));
        }
        _isCurrentQuestPassed = true;
    } else {
        RewardsQuestData* starting = QuestChain::getQuestDataByShowingLul(lul);
        _isCurrentQuestPassed = isFirstLulToShow(starting, lul);
        if (_isCurrentQuestPassed) {
            showPopupByStartShowLul(starting, lul);
        }
    }
    // Makes the next countAvailableQuests answer 0 after a pass, and clears an unused 0 when this
    // step passed no quest.
    _needOldValueAfterPassed = _needShowPassed;
    _lastRegularLul = lul;
}

bool RewardsQuestManager::isFirstLulToShow(const RewardsQuestData* quest, int lul) {
    return quest && quest->startLul == lul;
}

void RewardsQuestManager::showPopupByStartShowLul(RewardsQuestData* quest, int lul) {
    context().get<Dialogs>().addDialog(
        make<RewardsQuestPopup>(), Dialogs::CONFIGURED_PRIORITY, Value(quest), lul, nullptr, nullptr,
        callback(this, &RewardsQuestManager::rewardsQuestPopupHideComplete), REASON_AFTER_WIN);
}

void RewardsQuestManager::onSoftCurrencyChanged() {
    // setToCheckPass has already moved _lastRegularLul on, so the passed quest is found one level
    // back: after a step from 19 to 20 the lookup uses 19.
    const RewardsQuestData* quest = QuestChain::getQuestDataByShowingLul(_lastRegularLul - 1);
    if (!quest || !(Main::userModel()->softCurrency() > _oldSoftCurrencyValue)) {
        return;
    }
    // One rise is enough. If the listener stayed, a later gain would be taken for the prize and
    // held back as well.
    _balanceListener.cancel();
    // The level's reply already counted the prize; the popup pays it again when the player collects it.
    const double amount = quest->rewards->softCurrency;
    // The delay of 0 moves the change of balance out of this event handler and onto the clock.
    // _takeBack holds the call so that onSetReward can still cancel it.
    _takeBack.hold(Clock::main().delayCall(callback(this, [this, amount] { takeBackReward(amount); }), 0));
}

void RewardsQuestManager::takeBackReward(double amount) {
    Main::userModel()->holdSoftCurrency(amount);
    _takenBack += amount;
}

// Both scopes are cancelled first, so no prize is held back after its collection. The exchange
// sets the sum to 0, which makes a second call present nothing.
void RewardsQuestManager::onSetReward() {
    _balanceListener.cancel();
    _takeBack.cancel();
    // What was held back from the shown balance comes in with the collection.
    if (const double amount = std::exchange(_takenBack, 0); amount != 0) {
        Main::userModel()->presentSoftCurrency(amount);
    }
}

// The flag is cleared as it is read, so one pass queues one popup. A next quest that is already
// passed at this lul is dropped, and the popup then has nothing to turn to.
void RewardsQuestManager::showPopupAfterWin() {
    if (!std::exchange(_needShowPassed, false)) {
        return;
    }
    const int lul = currentLul();
    RewardsQuestData* passed = QuestChain::getQuestDataByShowingLul(lul - 1);
    RewardsQuestData* next = QuestChain::getQuestDataByShowingLul(lul);
    if (QuestChain::isQuestPassed(next, lul)) {
        next = nullptr;
    }
    if (passed) {
        context().get<Dialogs>().addDialog(make<RewardsQuestPopup>(), Dialogs::CONFIGURED_PRIORITY, Value(passed), lul,
                                           Value(next), callback(this, &RewardsQuestManager::onSetReward),
                                           callback(this, &RewardsQuestManager::rewardsQuestPopupHideComplete),
                                           REASON_AFTER_WIN);
    }
}

void RewardsQuestManager::rewardsQuestPopupHideComplete() {
    _isCurrentQuestPassed = false;
    // The callback is taken out of the field before it runs, so it runs once and may register a
    // new one from inside.
    if (const Callback<> onHidden = std::exchange(_questPopopHideCallback, nullptr)) {
        onHidden();
    }
}

void RewardsQuestManager::showPopup() {
    const int lul = currentLul();
    RewardsQuestData* quest = QuestChain::getQuestDataByShowingLul(lul);
    if (QuestChain::isQuestPassed(quest, lul)) {
        showPopupAfterWin();
    } else if (quest) {
        // Opening the running quest by hand drops what was left from a pass: the popup still to be
        // queued and the single 0 of the counter.
        _needShowPassed = false;
        _needOldValueAfterPassed = false;
        context().get<Dialogs>().showDialog(make<RewardsQuestPopup>(), Value(quest), lul, nullptr, nullptr, nullptr,
                                            REASON_MANUAL);
    }
}

int RewardsQuestManager::countAvailableQuests() {
    if (std::exchange(_needOldValueAfterPassed, false)) {
        return 0;
    }
    const int lul = currentLul();
    const RewardsQuestData* quest = QuestChain::getQuestDataByShowingLul(lul);
    if (!quest || QuestChain::isQuestPassed(quest, lul)) {
        return -1;
    }
    // With targets at 12, 15 and 20 and a lul of 15, only 20 is still open, so the count is 1.
    return static_cast<int>(
        std::ranges::count_if(quest->targets, [lul](const RewardsQuestSlotData* slot) { return slot->lul > lul; }));
}

} // namespace skyrowan
