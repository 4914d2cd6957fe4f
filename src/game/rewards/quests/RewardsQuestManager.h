#pragma once

#include "engine/core/Object.h"
#include "engine/core/Scope.h"

#include <utility>

namespace skyrowan {

class RewardsQuestConfig;
class RewardsQuestData;

/// Runs the chain of reward quests over the main map. Progress follows from the last unlocked level alone, so nothing
/// is saved: a win that reaches a quest's last target queues its popup, where the player collects the prize.
class RewardsQuestManager : public Object {
public:
    static constexpr auto CONFIG_NAME = "rewardsQuest";
    static constexpr auto REASON_AFTER_WIN = "afterWin";
    static constexpr auto REASON_MANUAL = "manual";

    /// None while the game settings are not loaded, or without the entry.
    static RewardsQuestConfig* config();
    /// The quest with the greatest start not above the level; the first listed among equals.
    static RewardsQuestData* getQuestDataByShowingLul(int lul);
    static bool isQuestPassed(const RewardsQuestData* quest, int lul);
    /// Whether the level is a target of the current quest that is still to be reached: the map marks it.
    static bool isMarkedLevel(int levelId);
    /// The soft currency of the quest applying at `from` when `to` passes it, as `setToCheckPass` finds the pass; 0
    /// when the rise passes none.
    static double prizePassedBetween(int from, int to);

    void construct();

    bool isQuestAvailable() const;
    bool isCurrentQuestPassed() const { return _isCurrentQuestPassed; }
    void onRewardsQuestPopupHide(Callback<> onHidden) { _questPopopHideCallback = std::move(onHidden); }
    void setToCheckPass();
    /// A level's answer holds in its balance the prize of the quest that the rise passes; answers that prize.
    double countPrizeInAnswer(int from, int to);
    /// Whether the save already holds the prize being collected, as the level's answer brought it; the collection
    /// then only shows it. Once.
    bool takePrizeHeldInAnswer() { return std::exchange(_prizeInAnswer, false); }
    void showPopupAfterWin();
    void showPopup();
    /// The open targets of the current quest, 0 once right after a pass, and -1 without a quest.
    int countAvailableQuests();

private:
    static int currentLul();
    /// The quest applies from this lul on, so the popup opens when the player first reaches it.
    static bool isFirstLulToShow(const RewardsQuestData* quest, int lul);
    void showPopupByStartShowLul(RewardsQuestData* quest, int lul);
    void onSoftCurrencyChanged();
    void takeBackReward(double amount);
    void onSetReward();
    void rewardsQuestPopupHideComplete();

    int _lastRegularLul = 0;
    bool _needShowPassed = false;
    bool _needOldValueAfterPassed = false;
    bool _isCurrentQuestPassed = false;
    double _oldSoftCurrencyValue = 0;
    Callback<> _questPopopHideCallback;
    Scope _balanceListener;
    Scope _takeBack;
    /// What the listener took off the shown balance since the last pass.
    double _takenBack = 0;
    /// The last level's answer brought the prize of the quest it passed.
    bool _prizeInAnswer = false;
};

} // namespace skyrowan
