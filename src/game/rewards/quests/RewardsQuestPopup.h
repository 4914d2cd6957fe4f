#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

class BalanceInfoLayerSwitcher;
class RewardsQuestData;

/// Shows one reward quest: its targets as reached or open, and its prize. An open quest leads on to the next level; a
/// passed one flies its prize to the balance, pays it once, and turns into the next quest in place.
///
/// Parameters: the quest, the last unlocked level, the next quest, a callback just before the prize is paid, an action
/// when the popup leads on or has hidden, and the reason it is shown ("afterWin" or "manual").
class RewardsQuestPopup : public DialogMobile {
public:
    static constexpr int COUNT_FLY_ANIM_DEFAULT = 5;
    static constexpr double ANIM_FLY_DELAY_DEFAULT = 0.1;
    static constexpr auto GET_SC_REWARD = "RewardsQuestPopup::GET_SC_REWARD";

    void activate() override;
    void deactivate() override;
    void setIsLandscapeOrientation(bool landscape) override;

    bool isQuestPassed() const { return _isQuestPassed; }

protected:
    void prepare(const Value& params) override;
    void onHideComplete() override;

private:
    void takeParams(const Value& params);
    void updateView();
    void setTargetViews();
    void setPassedState();
    void setButtonState();
    void setCloseBtnEnable(bool enable);
    void onTouchLockedBtn();
    void onGetBtnTouch();
    void createFlyingAnimation();
    void getRewards();
    void setNewQuest();
    void showStartLevelDialog();
    void showNextDialog();
    void runNextLevelAction();
    void prepareBalancePanel();
    void removeBalancePanel();
    void trackShow() const;
    void trackCompleted() const;
    void trackGetReward() const;

    Ref<RewardsQuestData> _questData;
    int _currentLul = -1;
    Ref<RewardsQuestData> _nextQuestData;
    Callback<> _onGetReward;
    Callback<> _onNextLevelAction;
    std::string _showReason;
    bool _isQuestPassed = false;
    bool _isCredited = false;
    bool _areParamsTaken = false;
    Ref<BalanceInfoLayerSwitcher> _balanceInfoPanelSwitcher;
    Weak<DialogMobile> _levelCompleteDialog;
    Scope _flights;
};

} // namespace skyrowan
