/*
 * Finds the map step that must come before a level's start, and runs it once the map is free.
 * While dialogs are in the way only the step's id is kept; it is looked at again after a delay and
 * whenever TutorialMobile finds the dialogs gone. Both ways lead through focusOnTarget, which
 * scrolls first and then calls runStep.
 */
#include "game/tutorial/TutorialMapSteps.h"

#include "game/level/MapHooks.h"
#include "game/session/Context.h"
#include "game/tutorial/TutorialAdapter.h"
#include "game/tutorial/TutorialMobile.h"
#include "game/tutorial/TutorialStepData.h"
#include "game/tutorial/TutorialStepMask.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/widgets/Spotlight.h"

namespace skyrowan {
namespace {

constexpr double RECHECK_SECONDS = 2;
constexpr double SCROLL_SECONDS = 0.5;

} // namespace

bool TutorialMapSteps::blocksLevelStart(int levelId, bool runBlockerStep) {
    TutorialStepData* step = _tutorial._steps.forLevel(levelId, false, false);
    if (!step || !step->is(TutorialStepData::TYPE_MAP) || !step->hasPlace(TutorialStepData::PLACE_MAP) ||
        !_tutorial.isStepAvailable(step)) {
        if (runBlockerStep) {
            forgetWaiting();
        }
        return false;
    }
    // A plain question changes nothing, and a step that is already running does not count as a
    // blocker.
    if (!runBlockerStep) {
        return step->id != _tutorial.currentStepId();
    }
    if (context().get<Dialogs>().getState() == DialogManager::STATE_DEFAULT) {
        focusOnTarget(step, callback(&_tutorial, &TutorialMobile::runStep));
    } else {
        waitFor(step->id);
    }
    return true;
}

// Clears the earlier wait first, so at most one recheck is pending. A recheck that comes too early
// is not repeated, and the id then waits for a dialog to hide.
void TutorialMapSteps::waitFor(int stepId) {
    forgetWaiting();
    _waitingStepId = stepId;
    _recheck = Clock::main().delayCall(callback(&_tutorial, [this] { checkWaiting(); }), RECHECK_SECONDS).id();
}

void TutorialMapSteps::forgetWaiting() {
    _waitingStepId = -1;
    Clock::main().removeById(std::exchange(_recheck, 0));
}

void TutorialMapSteps::checkWaiting() {
    if (_waitingStepId == -1 || _tutorial.currentStep() || context().get<Dialogs>().dialogsCount() > 1) {
        return;
    }
    TutorialStepData* step = _tutorial.getStepById(_waitingStepId);
    if (!step) {
        return;
    }
    // Forgotten before the scroll begins, so that another check during it does not start the step
    // twice.
    forgetWaiting();
    focusOnTarget(step, callback(&_tutorial, &TutorialMobile::runStep));
}

void TutorialMapSteps::focusOnTarget(TutorialStepData* step, StepHandler onFocused) {
    // The scroll's callback copies this reference, which keeps the step alive until the map has
    // stopped.
    const Ref<TutorialStepData> focused = step;
    MapHooks& map = context().get<MapHooks>();
    if (!step || !step->mapSelectorId || !map.isEpisodeViewShown()) {
        onFocused(step);
        return;
    }
    Ref<Spotlight> darkening;
    if (step->hasMask()) {
        _tutorial._screen.showHint(*step);
        darkening = TutorialStepMask::build(nullptr);
        // Index 0 puts the darkening behind the tutorial's other children. It lasts only for the
        // scroll.
        _tutorial.addChildAt(darkening, 0);
        if (!_tutorial.stage()) {
            context().one<TutorialAdapter>().placeTutorialSpriteAtCorrectLayer(&_tutorial);
        }
    }
    map.scrollToSelector(*step->mapSelectorId, SCROLL_SECONDS, callback(&_tutorial, [darkening, focused, onFocused] {
        if (darkening) {
            darkening->removeFromParent(true);
        }
        onFocused(focused);
    }));
}

} // namespace skyrowan
