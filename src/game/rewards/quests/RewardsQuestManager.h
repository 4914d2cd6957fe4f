#pragma once

#include "engine/core/Object.h"
#include "engine/core/Scope.h"

#include <utility>

namespace skyrowan {

class RewardsQuestData;

/// Runs the chain of reward quests over the main map (`QuestChain`). Progress follows from the last unlocked level
/// alone, so nothing is saved: a win that reaches a quest's last target queues its popup, where the player collects the
/// prize.
class RewardsQuestManager : public Object {
public:
    static constexpr auto REASON_AFTER_WIN = "afterWin";
    static constexpr auto REASON_MANUAL = "manual";

    /// Whether the level is a target of the current quest that is still to be reached: the map marks it.
    static bool isMarkedLevel(int levelId);

    void construct();

    bool isQuestAvailable() const;
    bool isCurrentQuestPassed() const { return _isCurrentQuestPassed; }
    void onRewardsQuestPopupHide(Callback<> onHidden) { _questPopopHideCallback = std::move(onHidden); }
    void setToCheckPass();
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
};

} // namespace skyrowan
