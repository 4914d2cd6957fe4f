/*
 * Shows a tappable box on the map and plays its end as a chain of timed steps: wait, burst, fade,
 * dialog. Each step schedules the next through `_sequence`, so `dispose` can stop the chain at any
 * point. The later steps check for a missing animation and still lead on to `openDialog`.
 */
#include "game/map/rewardBoxes/RewardBoxView.h"

#include "engine/display/input/TouchEvent.h"
#include "engine/time/Clock.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/map/EpisodeView.h"
#include "game/map/MapStateView.h"
#include "game/player/levels/RewardBoxData.h"
#include "game/player/levels/RewardBoxHelper.h"
#include "game/session/Context.h"
#include "game/shell/sound/Sounds.h"
#include "game/shell/texts/Language.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/DialogRegistry.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

void RewardBoxView::construct(Ref<RewardBoxData> data) {
    Sprite::construct();
    _data = std::move(data);
    // The view is looked up only for a box with a record. The touch listener is added further
    // down, so `onTouch` may read `_data->level` without a check.
    const Value entry = _data ? DialogView::configOf(VIEW_NAME) : Value();
    if (!entry) {
        return;
    }
    const auto view = make<DialogView>(entry);
    if (view->width() == 0 || view->height() == 0) {
        view->dispose();
        return;
    }
    _view = view;
    _view->checkAnimations();
    _view->activateTweens();
    addChild(_view);
    setUseHandCursor(true);
    _pig = _view->getAnimationByName(PIG);
    _touchField = _view->getDisplayByName(TOUCH_FIELD);
    if (_touchField) {
        _touchField->addEventListener(TouchEvent::TOUCH, callback(this, &RewardBoxView::onTouch));
    }
}

void RewardBoxView::onTouch(TouchEvent& event) {
    if (!DialogMobile::isTouchPhaseValid(event)) {
        return;
    }
    // Only a known episode view that is scrolling blocks the tap; without a map or an episode view
    // the message still appears.
    const MapStateView* map = MapStateView::shown();
    if (const EpisodeView* episodes = map ? map->currentEpisodeView() : nullptr; episodes && episodes->isScrolling()) {
        return;
    }
    AlertMobile::showMessage(
        DialogMobile::getParametredString(Language::getText("popup_champion_please_complete"), _data->level));
    if (_pig) {
        _pig->setToSetupPose();
        _pig->playOnce(UP);
    }
}

void RewardBoxView::showRewardAnimation() {
    // A repeated call restarts the wait instead of running two chains. The dialog is due 2 + 2 + 1
    // = 5 after the call, or 4 without an animation to fade.
    _sequence.cancel();
    _sequence.hold(Clock::main().delayCall(callback(this, &RewardBoxView::playWin), WIN_DELAY));
}

void RewardBoxView::playWin() {
    if (_pig) {
        context().get<Sounds>().playSound(SOUND);
        _pig->playOnce(WIN);
    }
    _sequence.hold(Clock::main().delayCall(callback(this, &RewardBoxView::fadeOut), FADE_DELAY));
}

void RewardBoxView::fadeOut() {
    if (!_pig) {
        openDialog();
        return;
    }
    _sequence.hold(Clock::main().tween(_pig, FADE_SECONDS))
        .fadeTo(0)
        .setOnComplete(callback(this, &RewardBoxView::openDialog));
}

void RewardBoxView::openDialog() {
    if (RewardBoxHelper::rewardBox().reward <= 0) {
        return;
    }
    // `dispose` takes the box off its parent, which may drop the last other reference while this
    // method still runs.
    const Ref<RewardBoxView> self(this);
    dispose();
    if (const Ref<DialogMobile> dialog = DialogRegistry::create(DIALOG_NAME)) {
        context().get<Dialogs>().showDialog(dialog);
    }
}

void RewardBoxView::dispose() {
    _sequence.cancel();
    // Each field is emptied before its object is released, so a second call skips these parts.
    if (const auto field = std::exchange(_touchField, nullptr)) {
        field->removeEventListener(TouchEvent::TOUCH, callback(this, &RewardBoxView::onTouch));
    }
    if (const auto pig = std::exchange(_pig, nullptr)) {
        pig->dispose();
    }
    if (const auto view = std::exchange(_view, nullptr)) {
        view->removeFromParent(true);
    }
    Sprite::dispose();
    removeFromParent();
}

} // namespace skyrowan
