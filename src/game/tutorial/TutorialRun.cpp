// Running, passing and skipping the steps of `TutorialMobile`.
#include "foundation/Log.h"
#include "game/field/model/LevelInfo.h"
#include "game/session/GVars.h"
#include "game/tutorial/BallsSwitchHelper.h"
#include "game/tutorial/TutorialAdapter.h"
#include "game/tutorial/TutorialLevelActions.h"
#include "game/tutorial/TutorialMobile.h"
#include "game/tutorial/TutorialStepData.h"
#include "game/tutorial/TutorialTracking.h"
#include "game/ui/dialogs/DialogManager.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr double NEXT_STEP_DELAY = 0.1;

TutorialAdapter& adapter() {
    return TutorialAdapter::instance();
}

} // namespace

// Both ids are cleared before the level is looked at, so without a level no earlier step stays
// current.
void TutorialMobile::startIngameStepsSequence() {
    _currentStepId = -1;
    _nextStepId = -1;
    const auto& level = GVars::currentLevel();
    if (!level) {
        return;
    }
    TutorialStepData* step = _steps.forLevel(level->id(), true, level->jigsawLevelSettings() != nullptr);
    if (isStepAvailable(step)) {
        runStep(step);
    }
}

void TutorialMobile::runStep(TutorialStepData* step) {
    // A one-off step already shown returns before the ids are cleared, so whatever step is current
    // stays so.
    if (!step || (step->oneOff && step->shown)) {
        return;
    }
    _currentStepId = -1;
    _nextStepId = -1;
    Log::info(fmt::format("TutorialMobile | runStep | stepId: {} stepRealm:{}", step->id, step->realm));
    // Holds the step to the end of the method, even if a call below makes the list let go of it.
    const Ref<TutorialStepData> running = step;
    if (isStepAvailable(step)) {
        _currentStepId = step->id;
        // Only an id above 0 is taken over; otherwise the next id stays at -1 from the reset
        // above.
        if (step->nextStepId > 0) {
            _nextStepId = step->nextStepId;
        }
        setVisible(true);
        step->shown = true;
        TutorialLevelActions::lendBooster(*step);
        if (step->hasMask()) {
            _screen.buildMask(*step);
            _input.listenToMask(*step);
            // Asked only after the mask is built and listened to. Such a step is passed at once
            // with its condition unmet but forced as done, and the early return keeps its arrows,
            // hint and pass listeners from being set up after it has finished.
            if (_screen.hasNoWayOut(*step)) {
                Log::warning(fmt::format("TutorialMobile | runStep | stepId: {} has no target on the screen and no "
                                         "button, so it is skipped",
                                         step->id));
                stepPassed(false, true);
                return;
            }
            if (step->is(TutorialStepData::TYPE_FIELD) && !step->jigsaw) {
                TutorialLevelActions::lockSwitches(*step);
            }
        } else {
            _screen.hideMask();
        }
        _screen.showArrows(*step);
        _screen.showHint(*step);
        if (TutorialStepInput::listensToStage(*step)) {
            _input.listenToStage(step->skipByMask);
        }
        if (step->hideAllDialogs) {
            DialogManager::instance().hideAllDialogs(true);
        }
        adapter().placeTutorialSpriteAtCorrectLayer(this);
        _input.listenToPass(*step);
    }
    updateActive();
}

void TutorialMobile::stepPassed(bool conditionMet, bool forceSetDone) {
    _isActive = false;
    const Ref<TutorialStepData> step = currentStep();
    if (!step) {
        return;
    }
    // The special conditions and the tracking come before the finish, which may clear the current
    // id. The next step then starts from the delayed call, which relies on the next id that the
    // finish leaves standing.
    TutorialLevelActions::applySpecialConditions(*step);
    TutorialTracking::track(*step, conditionMet);
    finishCurrentStep(false, forceSetDone);
    Clock::main().delayCall(callback(this, &TutorialMobile::runNextStep), NEXT_STEP_DELAY);
}

void TutorialMobile::finishCurrentStep(bool isForce, bool forceSetDone) {
    _isActive = false;
    adapter().resetJigsawPiece();
    _input.removePassListeners();
    // The step is fetched and held here because the ids may be cleared further down, while the log
    // and the tracking record still need it.
    const Ref<TutorialStepData> step = currentStep();
    setTutorialDone(_currentStepId, forceSetDone);
    // Whether a step follows has to be asked before the ids are cleared below; a forced finish
    // counts as having none.
    _screen.hideArrows(!isForce && hasNextStep());
    adapter().setGamePersonageVisibile(true);
    _screen.removeMask();
    _input.stopStageListening();
    if (!isForce) {
        BallsSwitchHelper::setCorrectBallsSwitches();
    }
    if (step) {
        Log::info(fmt::format("TutorialMobile | finishCurrentStep | stepId: {} isForce:{} forceSetDone:{}", step->id,
                              isForce, forceSetDone));
        TutorialTracking::sendRecord(*step);
    }
    // The ids survive when another step follows, so that `runNextStep` can find it: with a next id
    // of 7 the hint is told that the tutorial goes on, with -1 that it ends.
    if (!step || step->nextStepId == -1) {
        _currentStepId = -1;
        _nextStepId = -1;
    }
    _screen.endHint(_nextStepId == -1);
}

void TutorialMobile::runNextStep() {
    // `triggerHandler` can arrive here without finishing the running step, so its pass listeners
    // are removed here as well. If the next step is not available, the ids stay as they are.
    _input.removePassListeners();
    TutorialStepData* next = getStepById(_nextStepId);
    if (next && isStepAvailable(next)) {
        runStep(next);
    }
}

void TutorialMobile::skipStep(bool isForce, bool forceSetDone) {
    // Finishing may reset the current id, so the start of the chain is saved first. From there the
    // whole chain is marked, not just the running step: 4, 5, 6 and back to 5 marks three steps
    // and stops.
    const int firstId = _currentStepId;
    finishCurrentStep(isForce, forceSetDone);
    // Each step is visited once, so that a chain that returns to itself still ends.
    std::vector<int> visited;
    for (int id = firstId; id >= 0 && std::ranges::count(visited, id) == 0;) {
        const TutorialStepData* step = getStepById(id);
        if (!step) {
            break;
        }
        visited.push_back(id);
        if (const auto& level = GVars::currentLevel()) {
            TutorialTracking::track(*step, false);
        }
        setTutorialDone(id, forceSetDone);
        id = step->nextStepId;
    }
    _currentStepId = -1;
    _nextStepId = -1;
}

void TutorialMobile::removeTutorial(bool goToGame) {
    _isActive = false;
    const TutorialStepData* step = currentStep();
    // On the way into the game, a step that belongs to the field or the game place is kept: only
    // the active flag drops, and its ids, mask and listeners remain.
    if (goToGame && step && (step->is(TutorialStepData::TYPE_FIELD) || step->hasPlace(TutorialStepData::PLACE_GAME))) {
        return;
    }
    skipStep(true, false);
    _currentStepId = -1;
    _mapSteps.forgetWaiting();
}

void TutorialMobile::triggerHandler(EventTrigger* trigger, int stepId) {
    if (stepId != -1 && stepId != _currentStepId && currentStep()) {
        finishCurrentStep();
    }
    TutorialStepData* owner = _steps.byTrigger(trigger);
    if (trigger->showDialog && owner && isStepAvailable(owner)) {
        adapter().showDialog(*trigger->showDialog, trigger->data());
    }
    if (owner && owner->is(TutorialStepData::TYPE_EVENT)) {
        // `finishCurrentStep` works on the current id, so the event's step takes that place for
        // the call and the previous id is put back. With step 3 running and owner 8, step 8 is
        // finished and 3 is current again.
        const int previous = std::exchange(_currentStepId, owner->id);
        finishCurrentStep(false, true);
        _currentStepId = previous;
    }
    // Without a step id from the trigger, the current step becomes the next one and so is run
    // again.
    _nextStepId = stepId != -1 ? stepId : _currentStepId;
    // When the step about to run is one of the owner's related steps, it is bypassed: with owner
    // 8, related step 3 and next step 9, a pending 3 gives way to 9. The next id is set after the
    // finish, which may reset it to -1.
    if (owner && std::ranges::count(owner->relatedSteps, _nextStepId) > 0 && isStepAvailable(owner)) {
        finishCurrentStep(false, true);
        _nextStepId = owner->nextStepId;
    }
    runNextStep();
}

void TutorialMobile::onBallsSwapped() {
    // Only the visuals go; the ids and the pass listeners stay, so the step is still current and
    // has yet to be passed.
    _screen.hideArrows(hasNextStep());
    _screen.hideMask();
    _screen.hideHint();
}

} // namespace skyrowan
