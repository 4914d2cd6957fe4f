#pragma once

#include "engine/core/Scope.h"
#include "game/records/rewards/ItemData.h"

#include <deque>
#include <vector>

namespace skyrowan {

class BalanceInfoLayerSwitcher;
class DialogView;

/// Shows a level's reward flying from the node dialog, item by item. The save holds it already; the shown balances
/// grow only here.
class LevelStartRewardHelper : public Object {
public:
    static constexpr std::string_view GET_COINS_TWEEN_NAME = "NodeDialogCombined::GET_COINS_REWARD";
    static constexpr std::string_view GET_SOFT_TWEEN_NAME = "NodeDialogCombined::GET_SOFT_REWARD";
    static constexpr std::string_view GET_BOOSTER_TWEEN_NAME = "NodeDialogCombined::GET_BOOSTER_REWARD";
    static constexpr std::string_view BOOSTER_CONTAINER_NAME = "interactiveLayer.progressBar.startPointTweenBooster";
    static constexpr std::string_view COUNT_MIN_FLY_ANIM_PARAM_NAME = "countFlyMin";
    static constexpr std::string_view COUNT_MAX_FLY_ANIM_PARAM_NAME = "countFlyMax";
    static constexpr std::string_view ANIM_DELAY_PARAM_NAME = "animFlyDelay";
    static constexpr double ANIM_FLY_DELAY_DEFAULT = 0.1;
    /// From the start of an item's flight to the change of its balance.
    static constexpr double UPDATE_MODEL_DELAY = 1.5;

    void construct();

    bool hasReward() const { return !_rewards.empty(); }
    void setReward(const std::vector<Ref<ItemData>>& rewards) { _rewards.assign(rewards.begin(), rewards.end()); }
    /// Drops the items that have not set off; those in the air still land.
    void resetReward();
    /// At once, it also lands what is in the air, and releases the pin on the soft balance.
    void visualizeReward(Callback<> onComplete, DialogView* view, bool instant = false);
    void removeBalancePanels();

private:
    void presentNext(const Callback<>& onComplete, DialogView* view);
    /// Both return the seconds that the flight lasts.
    double present(ItemData* item, DialogView* view);
    double createFlyingAnimation(DialogView* view, std::string_view group, int count);
    void land(ItemData* item);
    void landAll();

    std::deque<Ref<ItemData>> _rewards;
    std::vector<Ref<ItemData>> _inTheAir;
    Ref<BalanceInfoLayerSwitcher> _liftedPanel;
    /// The next step, and the copies that are still to fly.
    Scope _presentation;
};

} // namespace skyrowan
