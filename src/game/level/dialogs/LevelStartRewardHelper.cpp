/*
 * Plays a queue of reward items one after another and raises the shown balances as they arrive. A
 * chain runs through presentNext: it takes the front item, has its flight started and sets a timer
 * for the next step, until the queue is empty and the caller's callback runs. Landing has a
 * separate timer outside _presentation, so cancelling the chain stops further flights but not the
 * credit for an item already in the air.
 */
#include "game/level/dialogs/LevelStartRewardHelper.h"

#include "engine/core/Error.h"
#include "engine/display/Image.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "foundation/utils/Mathf.h"
#include "game/player/AppUserModel.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Main.h"
#include "game/shop/panels/BalanceInfoLayerSwitcher.h"
#include "game/shop/panels/BalanceInfoPanel.h"
#include "game/ui/views/DialogView.h"

#include <algorithm>

namespace skyrowan {

namespace {

void credit(const ItemData& item) {
    AppUserModel& player = *Main::userModel();
    if (item.id == ItemData::REWARD_TYPE_COINS) {
        player.presentCoins(item.count);
    } else if (item.id == ItemData::REWARD_TYPE_SOFT) {
        player.presentSoftCurrency(item.count);
    }
}

/// False when the view cannot show that booster.
bool showBoosterIcon(const DialogView* view, int boosterId) {
    const auto booster = BoosterMobile::getBoosterByType(boosterId);
    const auto picture = view ? view->getImageByName(LevelStartRewardHelper::BOOSTER_CONTAINER_NAME) : nullptr;
    if (booster && picture) {
        picture->setTexture(DisplayManager::getTexture(booster->iconBig()));
    }
    return booster && picture;
}

} // namespace

void LevelStartRewardHelper::construct() {}

void LevelStartRewardHelper::resetReward() {
    removeBalancePanels();
    _rewards.clear();
}

void LevelStartRewardHelper::removeBalancePanels() {
    // The field is emptied before the call, so a lifted panel is put back once, however often this
    // runs.
    if (const auto panel = std::exchange(_liftedPanel, nullptr)) {
        panel->removeBalancePanel();
    }
}

void LevelStartRewardHelper::visualizeReward(Callback<> onComplete, DialogView* view, bool instant) {
    _presentation.cancel();
    if (instant) {
        landAll();
    }
    presentNext(onComplete, view);
}

void LevelStartRewardHelper::presentNext(const Callback<>& onComplete, DialogView* view) {
    removeBalancePanels();
    if (_rewards.empty()) {
        onComplete();
        return;
    }
    const Ref<ItemData> item = _rewards.front();
    _rewards.pop_front();
    // A flight of zero seconds, as when there is no view, leads straight to the next item instead
    // of stalling the chain.
    if (const double seconds = present(item, view); seconds > 0) {
        _presentation.hold(Clock::main().delayCall(
            callback(this, [this, onComplete, stage = Ref(view)] { presentNext(onComplete, stage); }), seconds));
    } else {
        presentNext(onComplete, view);
    }
}

double LevelStartRewardHelper::present(ItemData* item, DialogView* view) {
    const bool isCoins = item->id == ItemData::REWARD_TYPE_COINS;
    if (!isCoins && item->id != ItemData::REWARD_TYPE_SOFT) {
        // A booster only flies: it does not enter _inTheAir, so no balance changes for it.
        return showBoosterIcon(view, item->id) ? createFlyingAnimation(view, GET_BOOSTER_TWEEN_NAME, item->count) : 0;
    }
    _liftedPanel = isCoins ? BalanceInfoLayerSwitcher::of<BalanceInfoPanel>()
                           : BalanceInfoLayerSwitcher::of<BalanceSoftInfoPanel>();
    _liftedPanel->prepareBalancePanel();
    _inTheAir.emplace_back(item);
    Clock::main().delayCall(callback(this, [this, flying = Ref(item)] { land(flying); }), UPDATE_MODEL_DELAY);
    return createFlyingAnimation(view, isCoins ? GET_COINS_TWEEN_NAME : GET_SOFT_TWEEN_NAME, item->count);
}

double LevelStartRewardHelper::createFlyingAnimation(DialogView* view, std::string_view group, int count) {
    const double seconds = view ? view->startTweensGroup(group, {}, true) : -1;
    if (seconds < 0) {
        return 0;
    }
    const Value entry = Config::getPopupsConfig(view->configName());
    const double gap = zeroIfNaN(entry[ANIM_DELAY_PARAM_NAME].valueOr(ANIM_FLY_DELAY_DEFAULT).toNumber());
    // The limits apply only when the entry has both. With a minimum of 2 and a maximum of 10, a
    // count of 50 gives 10 copies and a count of 1 gives 2.
    if (entry.has(COUNT_MIN_FLY_ANIM_PARAM_NAME) && entry.has(COUNT_MAX_FLY_ANIM_PARAM_NAME)) {
        count = std::max(std::min(count, entry[COUNT_MAX_FLY_ANIM_PARAM_NAME].toInt()),
                         entry[COUNT_MIN_FLY_ANIM_PARAM_NAME].toInt());
    }
    // The first copy has already started above. Five copies with a gap of 0.1 start at 0, 0.1,
    // 0.2, 0.3 and 0.4 seconds, so the whole flight lasts 0.4 seconds longer than one copy.
    for (int copy = 1; copy < count; ++copy) {
        _presentation.hold(
            Clock::main().delayCall(callback(view, [view, group] { view->startTweensGroup(group); }), copy * gap));
    }
    return seconds + gap * (count - 1);
}

// Credits the item only while it is still listed, so a timer that fires after landAll adds nothing
// a second time.
void LevelStartRewardHelper::land(ItemData* item) {
    if (std::erase(_inTheAir, item) > 0) {
        credit(*item);
    }
}

void LevelStartRewardHelper::landAll() {
    // Both lists are emptied as they are credited, so the presentNext that follows finds no item
    // and completes at once.
    for (const ItemData* item : std::exchange(_inTheAir, {})) {
        credit(*item);
    }
    for (const ItemData* item : std::exchange(_rewards, {})) {
        credit(*item);
    }
    Main::userModel()->releaseWithheldSoftCurrency();
}

} // namespace skyrowan
