/*
 * Wires a running step to the things that can end it, and judges the touches that arrive.
 * `listenToPass` subscribes to one group of game events through the adapter, while `listenToMask`
 * and `listenToStage` subscribe to touches on the overlay and on the stage. The callbacks are
 * bound to the `TutorialMobile` that owns the flow, and the two touch handlers here report back to
 * it through `stepPassed` or `finishCurrentStep`. The current step is read again at each touch,
 * not remembered from the time of subscribing.
 */
#include "game/tutorial/TutorialStepInput.h"

#include "engine/display/Display.h"
#include "engine/display/Stage.h"
#include "engine/display/input/TouchEvent.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/tutorial/TutorialAdapter.h"
#include "game/tutorial/TutorialMobile.h"
#include "game/tutorial/TutorialStepData.h"
#include "game/ui/widgets/Spotlight.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr double SKIP_BY_MASK_DELAY = 1;
constexpr auto LEVEL_START_DIALOG = "LevelStartMobile";

// Gives the spelling used by a step's `touchPhase`; phases other than these two give an empty
// name.
std::string touchPhaseName(TouchPhase phase) {
    return phase == TouchPhase::Began ? "began" : phase == TouchPhase::Ended ? "ended" : "";
}

/// The stage that the game draws on, which every touch of the game reaches, also one that lands on nothing.
Stage* gameStage() {
    Display* display = DisplayManager::displayFramework();
    return display ? display->stage().get() : nullptr;
}

// Walks up the parents starting with the object itself, so an object counts as inside itself. A
// null object or a null container gives false.
bool isInside(const DisplayObject* object, const DisplayObject* container) {
    for (; object; object = object->parent()) {
        if (object == container) {
            return true;
        }
    }
    return false;
}

} // namespace

// Listeners of the step before are dropped first. The first matching branch wins: a field step
// with a booster waits for the booster's selection only, not for swaps. Steps that match no
// branch, such as map steps without a booster, subscribe to nothing here.
void TutorialStepInput::listenToPass(TutorialStepData& step) {
    removePassListeners();
    if (step.boosterId != -1) {
        context().one<TutorialAdapter>().addBoosterSelectedListener(callback(&_tutorial, &TutorialMobile::onPassEvent));
    } else if (step.is(TutorialStepData::TYPE_FIELD)) {
        context().one<TutorialAdapter>().addBallsSwapEndListener(callback(&_tutorial, &TutorialMobile::onBallsSwapped));
        context().one<TutorialAdapter>().addFieldStepCompleteListener(
            callback(&_tutorial, &TutorialMobile::onPassEvent));
    } else if (step.is(TutorialStepData::TYPE_DIALOG) && step.dialog == LEVEL_START_DIALOG) {
        context().one<TutorialAdapter>().addGotoGameListener(callback(&_tutorial, &TutorialMobile::onPassEvent));
    } else if (step.is(TutorialStepData::TYPE_PANEL) && step.dialog) {
        // The listener sits on what the adapter gives for the empty path, not on the step's own
        // elements; `onPanelTouch` sorts out afterwards what was hit.
        context().one<TutorialAdapter>().addDialogElementTouchListener(
            callback(&_tutorial, &TutorialMobile::onPanelTouch),
            context().one<TutorialAdapter>().getStatePanelElement(*step.dialog, ""));
    }
}

// Removes all five kinds, because which of them `listenToPass` added is not recorded.
void TutorialStepInput::removePassListeners() {
    context().one<TutorialAdapter>().removeBoosterSelectedListener();
    context().one<TutorialAdapter>().removeBallsSwapEndListener();
    context().one<TutorialAdapter>().removeFieldStepCompleteListener();
    context().one<TutorialAdapter>().removeGotoGameListener();
    context().one<TutorialAdapter>().removeDialogElementTouchListener();
}

// A step without a hint gets no listener on the overlay, even when `skipByMask` is set.
void TutorialStepInput::listenToMask(const TutorialStepData& step) {
    if (!step.hint || (!step.hint->nextBtn && !step.skipByMask)) {
        return;
    }
    // The overlay is looked up when the callback runs, not when it is scheduled, since it may have
    // been replaced or removed during the delay.
    const Callback<> listen = callback(&_tutorial, [this] {
        if (Spotlight* mask = _tutorial._screen.mask()) {
            mask->addEventListener(TouchEvent::TOUCH, callback(&_tutorial, &TutorialMobile::onStageTouch));
        }
    });
    if (step.skipByMask) {
        Clock::main().delayCall(listen, SKIP_BY_MASK_DELAY);
    } else {
        listen();
    }
}

bool TutorialStepInput::listensToStage(const TutorialStepData& step) {
    if (step.hasMask()) {
        return step.skipByMask;
    }
    // Without a mask the answer is true when exactly one of the two is missing: an arrow with no
    // hint button gives true, and so does a hint button with no arrow; both together, or neither,
    // give false.
    const bool hasNoHintButton = !step.hint || (!step.hint->nextBtn && !step.hint->skipBtn);
    const bool hasNoArrow = !step.arrow && !step.arrow2;
    return hasNoHintButton != hasNoArrow;
}

void TutorialStepInput::listenToStage(bool later) {
    if (later) {
        Clock::main().delayCall(callback(&_tutorial, [this] { startStageListening(); }), SKIP_BY_MASK_DELAY);
    } else {
        startStageListening();
    }
}

// The flag is raised only after a listener was really added; with no stage it stays false.
void TutorialStepInput::startStageListening() {
    if (Stage* stage = gameStage()) {
        stage->addEventListener(TouchEvent::TOUCH, callback(&_tutorial, &TutorialMobile::onStageTouch));
        _listensToStage = true;
    }
}

void TutorialStepInput::stopStageListening() {
    if (Stage* stage = gameStage(); stage && _listensToStage) {
        stage->removeEventListener(TouchEvent::TOUCH, callback(&_tutorial, &TutorialMobile::onStageTouch));
    }
    _listensToStage = false;
}

void TutorialStepInput::onStageTouch(TouchEvent& event) {
    const Ref<TutorialStepData> step = _tutorial.currentStep();
    if (!step || !step->skipByMask || !_tutorial.isActive()) {
        return;
    }
    // A touch that has just begun is preferred to one that has ended; an event with neither is
    // ignored.
    Touch* touch = event.getTouch(as<DisplayObject>(event.currentTarget()), TouchPhase::Began);
    touch = touch ? touch : event.getTouch(as<DisplayObject>(event.currentTarget()), TouchPhase::Ended);
    if (!touch) {
        return;
    }
    DisplayObject* target = touch->target();
    const Spotlight* mask = _tutorial._screen.mask();
    // A touch is taken if it came through the overlay's own listener or if its target lies outside
    // the tutorial. A stage event whose target is inside the tutorial is dropped.
    const bool reachesOverlay = mask && event.currentTarget() == mask;
    const bool isOutside = !isInside(target, &_tutorial);
    if (!reachesOverlay && !isOutside) {
        return;
    }
    // Touches on the hint, its buttons included, must not count as a touch that skips the step.
    if (const DisplayObject* hint = _tutorial._screen.hintView(); hint && isInside(target, hint)) {
        return;
    }
    // Without an overlay, or on the overlay itself, the phase does not matter. Elsewhere it must
    // match: with `touchPhase` "ended", a begun touch on another object still reaches
    // `stepPassed`, but with false.
    const bool isMet = !mask || target == mask || touchPhaseName(touch->phase()) == step->touchPhase;
    if (_tutorial.isStepAvailable(step)) {
        _tutorial.stepPassed(isMet, step->is(TutorialStepData::TYPE_PANEL));
    }
}

// The tutorial is hidden before the checks, so it is hidden even when the step turns out not to be
// a panel step.
void TutorialStepInput::onPanelTouch(TouchEvent& event) {
    _tutorial.setVisible(false);
    const Ref<TutorialStepData> step = _tutorial.currentStep();
    if (!step || !step->is(TutorialStepData::TYPE_PANEL) || !step->dialog) {
        return;
    }
    const Touch* touch = event.getTouch(as<DisplayObject>(event.currentTarget()), TouchPhase::Ended);
    // Without an ended touch the target is null, which lies in no element, so the step is finished
    // and not passed.
    const DisplayObject* target = touch ? touch->target() : nullptr;
    std::vector<const DisplayObject*> elements;
    for (const std::string& path : TutorialStepData::pathsOf(step->element)) {
        elements.push_back(context().one<TutorialAdapter>().getStatePanelElement(*step->dialog, path));
    }
    // With no element named, the whole panel is the target.
    if (!step->element) {
        elements.push_back(context().one<TutorialAdapter>().getStatePanelElement(*step->dialog, ""));
    }
    // Elements that the adapter did not find are skipped, and a touch on a child of an element
    // counts as one on the element.
    const bool isOnTarget = std::ranges::any_of(
        elements, [target](const DisplayObject* element) { return element && isInside(target, element); });
    if (isOnTarget) {
        _tutorial.stepPassed(true, step->passByTouchTarget);
    } else {
        _tutorial.finishCurrentStep();
    }
}

} // namespace skyrowan
