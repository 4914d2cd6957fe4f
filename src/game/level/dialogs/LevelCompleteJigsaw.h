#pragma once

#include "game/level/dialogs/LevelCompleteMobile.h"

namespace skyrowan {

class BalanceInfoLayerSwitcher;

/// The result of a jigsaw level: its soft-currency prize flies into the balance shown above the dialog.
class LevelCompleteJigsaw : public LevelCompleteMobile {
public:
    static constexpr auto DESCRIPTION_TF_NAME = "background.description_2";
    static constexpr auto MAIN_BUTTON_PRIZE_COUNT_TF_NAME = "interactiveLayer.buttonMain.numberGetCoins";
    static constexpr auto GET_TWEEN_NAME = "LevelCompleteJigsaw::GET_SC_REWARD";
    static constexpr auto COUNT_FLY_ANIM_PARAM_NAME = "countFly";
    static constexpr auto ANIM_DELAY_PARAM_NAME = "animFlyDelay";
    static constexpr double COUNT_FLY_ANIM_DEFAULT = 5;
    static constexpr double ANIM_FLY_DELAY_DEFAULT = 0.1;
    /// The displayed balance leaves out what lies above this mark.
    static constexpr double FAKE_REMOVED = 100000;
    static constexpr double ACTIVATION_DELAY = 0.5;

    void setIsLandscapeOrientation(bool landscape) override;
    void activate() override;
    void deactivate() override;
    /// Ignored while the prize flies in, so that the way on is taken once.
    void hide() override;
    int prize() const { return _scPrize; }

protected:
    /// The parameter is the prize.
    void prepare(const Value& params) override;
    void customHide() override;
    void onHideComplete() override;

private:
    void initBalanceInfoPanelSwitcher();
    void prepareBalancePanel();
    void removeBalancePanel();
    void flyReward();
    void getReward();
    void finishFlight();

    int _scPrize = 0;
    Ref<BalanceInfoLayerSwitcher> _balanceInfoPanelSwitcher;
    bool _needRemoveReward = true;
    bool _isFlying = false;
    Scope _pending;
};

} // namespace skyrowan
