/*
 * Mirrors the state of TimeBonusManager in the chest on the map. The manager's events drive it
 * while the panel is active: a change of state redraws the button, timer and chest, and a time
 * event rewrites the countdown text. Activation draws once by itself before listening, so the view
 * does not wait for the first event.
 */
#include "game/map/hud/TimeBonusPanel.h"

#include "foundation/time/TimeUtil.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/map/TimeBonusChest.h"
#include "game/player/AppUserModel.h"
#include "game/player/timeBonus/TimeBonusManager.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

namespace {

constexpr auto IDLE = "idle";
constexpr auto IDLE_ATTENTION = "idleAttention";

} // namespace

void TimeBonusPanel::construct(std::string name) {
    PanelController::construct(std::move(name));
    context().one<TimeBonusManager>();
}

bool TimeBonusPanel::isPanelAllowed() const {
    return TimeBonusManager::isTimeBonusDialogAvailable() && Main::userModel()->giftData();
}

void TimeBonusPanel::update() {
    if (!_view) {
        return;
    }
    // Three looks result: the unlock state shows the timer with a calm chest, the free state the
    // button with a chest that calls for attention, and any other state the button with a calm
    // chest.
    const bool isWaiting = TimeBonusManager::bonusState() == TimeBonusManager::UNLOCK_STATE;
    if (const auto button = _view->getDisplayByName(BUTTON_CONTAINER)) {
        button->setVisible(!isWaiting);
    }
    if (const auto timer = _view->getDisplayByName(TIMER_CONTAINER)) {
        timer->setVisible(isWaiting);
    }
    if (const auto chest = _view->getAnimationByName(CHEST)) {
        const bool isFree = TimeBonusManager::bonusState() == TimeBonusManager::FREE_STATE;
        // The pose is reset before the new animation, so that nothing of the previous one stays on
        // the chest.
        chest->setToSetupPose();
        chest->setCurrentAnimationName(isFree ? IDLE_ATTENTION : IDLE);
        chest->playAnimation(chest->currentAnimationName());
    }
}

void TimeBonusPanel::activate() {
    update();
    TimeBonusManager& manager = context().one<TimeBonusManager>();
    // Cancelling before listening keeps a repeated activation from doubling the handlers.
    _whileActive.cancel();
    _whileActive.listen(manager, TimeBonusEvent::UPDATE_STATE, callback(this, [this] { update(); }));
    _whileActive.listen(manager, TimeBonusEvent::UPDATE_TIME, callback(this, &TimeBonusPanel::onTimeUpdated));
    PanelController::activate();
}

void TimeBonusPanel::deactivate() {
    _whileActive.cancel();
    PanelController::deactivate();
}

void TimeBonusPanel::onTimeUpdated() {
    // Time events change just the text; going through update here would restart the chest's
    // animation at each of them.
    if (_view) {
        _view->setElementText(TIMER_TEXT, TimeUtil::secondsToTimecode(TimeBonusManager::currentTimeLeft()));
    }
}

void TimeBonusPanel::viewTouchHandler() {
    TimeBonusChest::showDialog();
}

} // namespace skyrowan
