#include "game/level/dialogs/LevelCompleteJigsaw.h"

#include "engine/display/text/TextField.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/map/hud/BalanceInfoLayerSwitcher.h"
#include "game/map/hud/BalanceInfoPanel.h"
#include "game/player/AppUserModel.h"
#include "game/shell/Main.h"
#include "game/ui/views/DialogView.h"

#include <cmath>

namespace skyrowan {
namespace {

/// A value that is no number, or 0, counts as 0.
double numberOr(const Value& entry, const char* key, double fallback) {
    if (!entry.has(key)) {
        return fallback;
    }
    const double number = entry[key].toNumber();
    return std::isnan(number) ? 0 : number;
}

} // namespace

void LevelCompleteJigsaw::prepare(const Value& params) {
    // The stars count by the level's score, not by the prize.
    LevelCompleteMobile::prepare(Value::list());
    if (params.size() > 0) {
        _scPrize = params[0].toInt();
    }
    if (_scPrize > 0 && std::exchange(_needRemoveReward, false)) {
        Main::userModel()->setFakeSoftCurrency(_scPrize + FAKE_REMOVED);
    }
    if (_view) {
        for (const char* name : {DESCRIPTION_TF_NAME, MAIN_BUTTON_PRIZE_COUNT_TF_NAME}) {
            if (_view->getTextFieldByName(name)) {
                _view->updateElementText(name, _scPrize);
            }
        }
        // A picture that pays nothing does not say so.
        if (const auto description = _view->getDisplayByName(DESCRIPTION_TF_NAME)) {
            description->setVisible(_scPrize > 0);
        }
    }
}

void LevelCompleteJigsaw::initBalanceInfoPanelSwitcher() {
    if (!_balanceInfoPanelSwitcher) {
        _balanceInfoPanelSwitcher = BalanceInfoLayerSwitcher::of<BalanceSoftInfoPanel>();
    }
}

void LevelCompleteJigsaw::prepareBalancePanel() {
    if (_scPrize <= 0) {
        return;
    }
    initBalanceInfoPanelSwitcher();
    _balanceInfoPanelSwitcher->prepareBalancePanel();
}

void LevelCompleteJigsaw::removeBalancePanel() {
    if (_balanceInfoPanelSwitcher) {
        _balanceInfoPanelSwitcher->removeBalancePanel();
    }
}

void LevelCompleteJigsaw::setIsLandscapeOrientation(bool landscape) {
    if (isShown()) {
        prepareBalancePanel();
    }
    LevelCompleteMobile::setIsLandscapeOrientation(landscape);
}

void LevelCompleteJigsaw::activate() {
    prepareBalancePanel();
    _pending.hold(
        Clock::main().delayCall(callback(this, [this] { LevelCompleteMobile::activate(); }), ACTIVATION_DELAY));
}

void LevelCompleteJigsaw::deactivate() {
    _pending.cancel();
    removeBalancePanel();
    LevelCompleteMobile::deactivate();
}

void LevelCompleteJigsaw::hide() {
    if (!_isFlying) {
        LevelCompleteMobile::hide();
    }
}

void LevelCompleteJigsaw::customHide() {
    disableButtons();
    if (_scPrize > 0 && _isUserActed) {
        flyReward();
    } else {
        LevelCompleteMobile::customHide();
    }
}

void LevelCompleteJigsaw::flyReward() {
    if (!_view) {
        LevelCompleteMobile::customHide();
        getReward();
        return;
    }
    _view->initalizeTweens();
    const double flight = _view->startTweensGroup(GET_TWEEN_NAME);
    if (!(flight > 0)) {
        LevelCompleteMobile::customHide();
        getReward();
        return;
    }
    _isFlying = true;
    const Value entry = Config::getPopupsConfig(viewConfigName());
    const double delay = numberOr(entry, ANIM_DELAY_PARAM_NAME, ANIM_FLY_DELAY_DEFAULT);
    const double count = numberOr(entry, COUNT_FLY_ANIM_PARAM_NAME, COUNT_FLY_ANIM_DEFAULT);
    Clock& clock = Clock::main();
    _pending.hold(clock.delayCall(callback(this, &LevelCompleteJigsaw::getReward), flight));
    for (int flightIndex = 1; flightIndex < count; ++flightIndex) {
        _pending.hold(clock.delayCall(callback(this, [this] { _view->startTweensGroup(GET_TWEEN_NAME, {}, true); }),
                                      delay * flightIndex));
    }
    const double flights = std::max(1.0, std::ceil(count));
    _pending.hold(clock.delayCall(callback(this, &LevelCompleteJigsaw::finishFlight), delay * flights + flight));
}

void LevelCompleteJigsaw::finishFlight() {
    _isFlying = false;
    LevelCompleteMobile::customHide();
}

void LevelCompleteJigsaw::getReward() {
    if (_scPrize > 0) {
        Main::userModel()->setFakeSoftCurrency(0);
        _scPrize = 0;
    }
}

void LevelCompleteJigsaw::onHideComplete() {
    LevelCompleteMobile::onHideComplete();
    // Whichever way the dialog went, the balance shows the prize from now on.
    getReward();
}

} // namespace skyrowan
