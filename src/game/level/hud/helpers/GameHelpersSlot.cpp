/*
 * Runs one helper slot as a small state machine over five part views. A task condition drives
 * updateProgress(), which enables the slot when the charge becomes full; a tap or showStrike()
 * then goes through showFiring(), which empties the ring and waits for the turn to settle. A slot
 * offered for sale listens for a buying tap instead and asks the upgrade manager to unlock the
 * helper. The slot reports its changes as events on the context's bus. The animation settings and
 * the buying lock are shared between slots, while touches and waits live in scopes that dispose()
 * cancels.
 */
#include "game/level/hud/helpers/GameHelpersSlot.h"

#include "engine/core/Error.h"
#include "engine/display/Stage.h"
#include "engine/display/input/TouchEvent.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "foundation/utils/TouchUtils.h"
#include "game/board/GameStates.h"
#include "game/board/TurnState.h"
#include "game/field/match/FieldMobile.h"
#include "game/level/hud/helpers/GameHelperAnimationView.h"
#include "game/level/hud/helpers/GameHelperBottomDecorationView.h"
#include "game/level/hud/helpers/GameHelperSlotAnimationProperty.h"
#include "game/level/hud/helpers/GameHelperTopDecorationView.h"
#include "game/level/hud/helpers/GameHelpersPriceView.h"
#include "game/level/hud/helpers/GameHelpersPropertyView.h"
#include "game/player/contracts/Answer.h"
#include "game/player/helpers/GameHelpersManager.h"
#include "game/records/levels/TaskConditionModel.h"
#include "game/rules/helpers/GameHelperActions.h"
#include "game/rules/helpers/GameHelperUpgradeManager.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/sound/Sounds.h"
#include "game/shell/views/TooltipProperties.h"
#include "game/ui/tooltips/TooltipManager.h"
#include "game/ui/views/DialogView.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// The helpers' slots' animation settings and whether a helper is being bought, in the game in play.
struct SlotsState {
    Ref<GameHelperSlotAnimationProperty> animConfig;
    // One purchase at a time across the slots: while it is set, buying taps on any of them are
    // ignored.
    bool buyingLock = false;
};

SlotsState& slotsState() {
    return context().one<SlotsState>();
}

constexpr auto ACTION_SOUND = "sound_helper_action";
constexpr auto UNLOCK_SOUND = "sound_helper_unlock";
constexpr auto SHOW_GROUP = "chargeShow_";
// Both group names end in the slot's id, so slot 2 uses "chargeShow_2" and "chargeHide_2".
constexpr auto HIDE_GROUP = "chargeHide_";
constexpr double READY_PAUSE = 1;
constexpr auto RESTING_HINT = "helper_resting_hint";
constexpr auto RESTING_HINT_VIEW = "TooltipWide";

void send(EventName name, const Value& data) {
    context().bus().dispatch(name, data);
}

} // namespace

// Loaded from the config on first use, then shared by the slots and their decorations.
const Ref<GameHelperSlotAnimationProperty>& GameHelpersSlot::animConfig() {
    if (!slotsState().animConfig) {
        slotsState().animConfig = make<GameHelperSlotAnimationProperty>(Config::getAnimationConfig("GameHelperSlot"));
    }
    return slotsState().animConfig;
}

void GameHelpersSlot::construct(DialogView* view, const std::string& root, const std::string& bottomRoot,
                                const std::string& topRoot, int id) {
    Sprite::construct();
    if (!view) {
        throw Error("GameHelpersSlot| view is null");
    }
    _id = id;
    _view = view;
    _helperSlot = make<GameHelperAnimationView>(view, root + ".animContainer");
    _priceSlot = make<GameHelpersPriceView>(view, root + ".priceContainer");
    _propertySlot = make<GameHelpersPropertyView>(view, root + ".propertyContainer");
    _decorationBottomSlot = make<GameHelperBottomDecorationView>(view, bottomRoot + ".decorationsContainer");
    _decorationTopSlot = make<GameHelperTopDecorationView>(view, topRoot + ".decorationsContainer");
    // Replaces the default settings that each decoration view makes for itself in construct().
    _decorationBottomSlot->setConfig(animConfig());
    _decorationTopSlot->setConfig(animConfig());
    _touchContainer = view->getDisplayByName(root + ".touchableContainer");
    _targetContainer = view->getDisplayByName(root + ".targetContainer");
}

void GameHelpersSlot::setPriceValue(double price) {
    _priceSlot->setPrice(price);
}

double GameHelpersSlot::shownCharge() const {
    return _propertySlot->progress();
}

// States.

void GameHelpersSlot::setNotAvailableState() {
    // Nothing in this class clears the flag, so the other public state setters and
    // setTaskCondition() do nothing from here on.
    _notAvailable = true;
    _charged = false;
    stopHelperLockedAnimation();
    _priceSlot->setVisible(false);
    _buyTouch.cancel();
    _fireTouch.cancel();
    _helperSlot->setNotAvailableState();
    _decorationBottomSlot->setNotAvailableState();
    _propertySlot->setNotAvailableState();
}

void GameHelpersSlot::setStartState() {
    if (_notAvailable) {
        return;
    }
    _charged = false;
    stopHelperLockedAnimation();
    _priceSlot->setVisible(false);
    _buyTouch.cancel();
    _fireTouch.cancel();
    _helperSlot->setDisableState();
    _decorationBottomSlot->setDisableState();
    _propertySlot->setDisabledState();
}

// Offers the helper for sale, or with buying off explains by a tooltip why it rests. That tooltip
// stays until setTaskCondition() or dispose() removes it.
void GameHelpersSlot::setAvailableState(bool buyingEnabled) {
    if (_notAvailable) {
        return;
    }
    _charged = false;
    _priceSlot->setVisible(buyingEnabled);
    _fireTouch.cancel();
    _buyTouch.cancel();
    if (buyingEnabled) {
        armBuyTouch();
    } else {
        explainRest();
    }
    _helperSlot->setAvailableState();
    _decorationBottomSlot->setAvailableState();
    _propertySlot->setAvailableState();
}

void GameHelpersSlot::setDisabledState() {
    // Checked here as well as in setStartState(), or an unavailable slot would still send the
    // event.
    if (_notAvailable) {
        return;
    }
    setStartState();
    send(GameEvents::GAME_HELPER_READY, Value::map({{"id", _id}}));
}

void GameHelpersSlot::setEnabledState() {
    if (_notAvailable) {
        return;
    }
    stopHelperLockedAnimation();
    _priceSlot->setVisible(false);
    _buyTouch.cancel();
    _helperSlot->setEnableState();
    _decorationBottomSlot->setEnableState();
    _propertySlot->setEnabledState();
    armFireTouch();
    // Set before the event, so that a listener calling showStrike() finds the slot charged.
    _charged = true;
    send(GameEvents::GAME_HELPER_CHARGED, Value::map({{"id", _id}}));
}

// The look right after firing. Because the jump is already playing, idle is only named as what
// loops after it.
void GameHelpersSlot::setUsedState() {
    _fireTouch.cancel();
    _helperSlot->setUsedState();
    _decorationBottomSlot->setDisableState();
    _propertySlot->setDisabledState();
    send(GameEvents::GAME_HELPER_READY, Value::map({{"id", _id}}));
}

// Charge.

void GameHelpersSlot::setTaskCondition(TaskConditionModel* condition) {
    if (_notAvailable) {
        return;
    }
    // Each charge is measured from where it starts: the first condition, and the first after each firing.
    if ((!_taskCondition || _activated) && condition) {
        // A first count of 20 makes 20 the full charge, so a later condition with 15 left shows 1
        // - 15 / 20 = 0.25.
        _totalCount = condition->count();
    }
    // Cleared only after the test above has used it, so later conditions of the same charge keep
    // the total.
    _activated = false;
    _taskCondition = condition;
    stopExplainingRest();
    if (_taskCondition) {
        updateProgress();
    }
}

// Needs a condition; updateProgress() is called only when there is one.
double GameHelpersSlot::chargeFraction() const {
    const int count = _taskCondition->count();
    // A full charge of nothing is charged while nothing is left to collect, and shows no charge otherwise.
    if (_totalCount <= 0) {
        return count <= 0 ? 1 : 0;
    }
    // The cast avoids integer division, and the clamp keeps a count above the total at 0: 25 left
    // of 20 would otherwise give -0.25.
    return std::clamp(1 - static_cast<double>(count) / _totalCount, 0.0, 1.0);
}

void GameHelpersSlot::updateProgress() {
    const double fraction = chargeFraction();
    // Read before the ring is updated below, since both tests compare the old charge with the new
    // one.
    const double shown = _propertySlot->progress();
    if (shown < 1 && fraction == 1) {
        setEnabledState();
    }
    if (fraction > 0 && fraction < 1) {
        _helperSlot->playIdleAnimation();
        // Chews only when the charge grew: going from 15 to 12 left of 20 compares 0.4 with a
        // shown 0.251. An unchanged 0.25 stays below 0.251 and does not chew.
        if (fraction > shown) {
            _helperSlot->playCollectAnimation();
        }
    }
    _propertySlot->setProgress(fraction);
    _helperSlot->setScale(animConfig()->helperDeltaScale * fraction);
}

// Touches.

DisplayObject* GameHelpersSlot::fireTarget() const {
    // Firing and buying share the touch container when there is one, so a state that arms one
    // touch must cancel the other.
    return _touchContainer ? _touchContainer.get() : _propertySlot->container();
}

DisplayObject* GameHelpersSlot::buyTarget() const {
    return _touchContainer ? _touchContainer.get() : _priceSlot->container();
}

void GameHelpersSlot::armFireTouch() {
    // Arming again replaces the listener, so one tap cannot fire twice.
    _fireTouch.cancel();
    if (DisplayObject* target = fireTarget()) {
        _fireTouch.listen(*target, TouchEvent::TOUCH, callback(this, &GameHelpersSlot::onFireTouch));
    }
}

void GameHelpersSlot::armBuyTouch() {
    _buyTouch.cancel();
    if (DisplayObject* target = buyTarget()) {
        _buyTouch.listen(*target, TouchEvent::TOUCH, callback(this, &GameHelpersSlot::onBuyTouch));
    }
}

void GameHelpersSlot::onFireTouch(TouchEvent& event) {
    // An ignored touch leaves the listener in place, so the player can tap again once input is
    // open.
    if (TurnState::ofLevel().inputBlocked() || !TouchUtils::isTouchEndPhaseValid(event)) {
        return;
    }
    // Comes before the event, so the slot already listens for state changes and counts as
    // activated when the action begins.
    showFiring();
    send(GameEvents::HELPER_ACTION, Value::map({{"id", _id}}));
}

// Sends no HELPER_ACTION, since the helper has already struck. The flag keeps an uncharged slot
// from showing a firing.
void GameHelpersSlot::showStrike() {
    if (_charged) {
        showFiring();
    }
}

void GameHelpersSlot::showFiring() {
    _charged = false;
    // Must start before setUsedState(), which lets a running jump finish and puts idle after it.
    _helperSlot->playJumpAnimation();
    // Sound names count from 1 while ids count from 0: id 0 plays "sound_helper_action1".
    context().get<Sounds>().playSound(ACTION_SOUND + std::to_string(_id + 1));
    setUsedState();
    _afterFire.cancel();
    _afterFire.listen(context().bus(), GameEvents::STATE_CHANGE, callback(this, &GameHelpersSlot::onStateAfterFire));
    _propertySlot->setProgress(0);
    _fireTouch.cancel();
    _activated = true;
}

void GameHelpersSlot::onStateAfterFire() {
    // A fired helper whose action still waits for a quiet field, or runs, is not spent yet: the turn it sees ready
    // may come before its action.
    if (TurnState::ofLevel().state() != GameStates::READY_FOR_TURN || GameHelperActions::ready()) {
        return;
    }
    _afterFire.cancel();
    // Still empty, so the dragon turns sad. If a new charge has begun meanwhile, the animation
    // chosen by updateProgress() stays.
    if (_propertySlot->progress() <= 0) {
        _helperSlot->setDisableState();
    }
}

void GameHelpersSlot::onBuyTouch(TouchEvent& event) {
    if (slotsState().buyingLock || context().level().endGameInitialized || !TouchUtils::isTouchEndPhaseValid(event)) {
        return;
    }
    _buyTouch.cancel();
    // The touch is dropped and the lock taken before the request, so an answer that arrives within
    // the call can still undo both.
    slotsState().buyingLock = true;
    context().one<GameHelperUpgradeManager>().unlockHelperById(_id, callback(this, &GameHelpersSlot::onBought));
}

void GameHelpersSlot::onBought(const Value& answer) {
    // Released first and for any answer, even one that comes after the slot was disposed;
    // otherwise the other slots could not buy.
    slotsState().buyingLock = false;
    if (!Answer::isSuccess(answer)) {
        if (!_isDisposed) {
            armBuyTouch();
        }
        return;
    }
    if (!_isDisposed) {
        stopHelperLockedAnimation();
        _priceSlot->setVisible(false);
        _helperSlot->setDisableState();
        _propertySlot->setDisabledState();
        context().get<Sounds>().playSound(UNLOCK_SOUND);
    }
    // Sent even from a disposed slot, because the purchase itself succeeded.
    send(GameEvents::GAME_HELPER_UNLOKED, Value::map({{"id", _id}}));
}

// Attention and reminders.

bool GameHelpersSlot::startHelperLockedAnimation() {
    // A visible price marks a slot for sale; without it neither the coin nor the sparkles start.
    if (!_priceSlot->visible()) {
        return false;
    }
    _priceSlot->startAnimation();
    _decorationTopSlot->startAnimation();
    return true;
}

void GameHelpersSlot::stopHelperLockedAnimation() {
    _priceSlot->stopAnimation();
    _decorationTopSlot->stopAnimation();
}

void GameHelpersSlot::playCollectAnimation() {
    _helperSlot->playCollectAnimation();
}

// Starts a chain: wait for open input, play the show tweens, pause, play the hide tweens, then
// send the done event.
void GameHelpersSlot::playShowReadyAnimation() {
    _readyAnimationPlaying = true;
    tryShowReadyAnimation();
}

void GameHelpersSlot::tryShowReadyAnimation() {
    if (TurnState::ofLevel().inputBlocked()) {
        _readyWait.cancel();
        // Each state change tries again, and the wait renews itself until input is open.
        _readyWait.listen(context().bus(), GameEvents::STATE_CHANGE,
                          callback(this, &GameHelpersSlot::tryShowReadyAnimation));
        return;
    }
    _readyWait.cancel();
    send(GameEvents::HELPER_READY_ANIMATION, _id);
    _helperSlot->playOnceKeepingLoop(GameHelperAnimationView::ENABLED);
    _view->startTweensGroup(SHOW_GROUP + std::to_string(_id), callback(this, &GameHelpersSlot::onShowReadyComplete));
}

void GameHelpersSlot::onShowReadyComplete() {
    if (FieldMobile* field = context().level().field.get()) {
        // Timed on the field's animation clock, and held in a scope so that dispose() can cancel
        // the pause.
        _readyAnimation.hold(
            field->animationClock().delayCall(callback(this, &GameHelpersSlot::playHideReadyAnimation), READY_PAUSE));
    }
}

void GameHelpersSlot::playHideReadyAnimation() {
    _helperSlot->playOnceKeepingLoop(GameHelperAnimationView::ENABLED);
    _view->startTweensGroup(HIDE_GROUP + std::to_string(_id), callback(this, &GameHelpersSlot::onHideReadyComplete));
}

void GameHelpersSlot::onHideReadyComplete() {
    // Cleared before the event, so listeners already see the animation as finished.
    _readyAnimationPlaying = false;
    send(GameEvents::HELPER_READY_ANIMATION_DONE, _id);
}

// The fill is taken by value and comes back only when there is no target to measure; otherwise the
// result is the target's bounds.
Rectangle GameHelpersSlot::getTargetBounds(std::optional<Rectangle> fill) const {
    Rectangle bounds = fill.value_or(Rectangle());
    const DisplayObject* target = _targetContainer ? _targetContainer.get() : _propertySlot->container();
    if (!target) {
        return bounds;
    }
    // Off the stage, the bounds are measured in the view's space instead.
    const DisplayObject* space = target->stage() ? static_cast<const DisplayObject*>(target->stage()) : _view.get();
    bounds = target->getBounds(space);
    return bounds;
}

void GameHelpersSlot::explainRest() {
    if (DisplayObject* target = fireTarget()) {
        const auto hint = make<TooltipProperties>();
        hint->msg = RESTING_HINT;
        hint->viewConfigName = RESTING_HINT_VIEW;
        context().one<TooltipManager>().addTooltip(hint.get(), target);
    }
}

void GameHelpersSlot::stopExplainingRest() {
    // Looks the tooltip up first, since setTaskCondition() and dispose() call this whether or not
    // one was added.
    if (DisplayObject* target = fireTarget();
        target && context().one<TooltipManager>().getTooltipPropertiesByTarget(target)) {
        context().one<TooltipManager>().removeTooltip(target);
    }
}

void GameHelpersSlot::dispose() {
    // Lets onBought() tell that the slot is gone: a late answer then frees the lock and reports a
    // success, but touches no part views.
    _isDisposed = true;
    stopExplainingRest();
    _afterFire.cancel();
    _readyWait.cancel();
    _readyAnimation.cancel();
    _fireTouch.cancel();
    _buyTouch.cancel();
    _readyAnimationPlaying = false;
    _decorationBottomSlot->dispose();
    _decorationTopSlot->dispose();
    _propertySlot->dispose();
    _helperSlot->dispose();
    slotsState().buyingLock = false;
    Sprite::dispose();
}

// Static because the lock belongs to the slots together, so it can be cleared without having one
// at hand.
void GameHelpersSlot::resetBuyingLock() {
    slotsState().buyingLock = false;
}

} // namespace skyrowan
