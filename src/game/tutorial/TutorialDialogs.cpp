// How `TutorialMobile` follows dialogs, and shows a step again after a turn of the screen.
#include "foundation/Log.h"
#include "game/level/dialogs/ICompleteWindow.h"
#include "game/level/dialogs/IPlayGameDialog.h"
#include "game/player/LevelHelper.h"
#include "game/session/GVars.h"
#include "game/shell/Realms.h"
#include "game/tutorial/TutorialAdapter.h"
#include "game/tutorial/TutorialMobile.h"
#include "game/tutorial/TutorialStepData.h"
#include "game/ui/dialogs/DialogManager.h"

namespace skyrowan {
namespace {

// Seconds. Only a panel or map step that is not subsequent, and is not a map step on the map,
// waits this long before a dialog ends it.
constexpr double HALT_DELAY = 0.1;
constexpr double LEVEL_START_PASS_DELAY = 1;
constexpr auto LEVEL_START_DIALOG = "LevelStartMobile";
constexpr auto LEVEL_COMPLETE_DIALOG = "LevelCompleteMobile";

TutorialAdapter& adapter() {
    return TutorialAdapter::instance();
}

// The current realm answers first, and a result of 0 or less falls back to the regular realm. With
// 0 in the current one and 25 in the regular one, steps are looked up for level 25.
int lastAvailableLevel() {
    const int level = LevelHelper::getLastAvailableLevelId(GVars::realm());
    return level > 0 ? level : LevelHelper::getLastAvailableLevelId(Realms::REGULAR);
}

bool isPanelOrMap(const TutorialStepData& step) {
    return step.is(TutorialStepData::TYPE_PANEL) || step.is(TutorialStepData::TYPE_MAP);
}

bool isMapStepOnMap(const TutorialStepData& step) {
    return step.is(TutorialStepData::TYPE_MAP) && step.hasPlace(TutorialStepData::PLACE_MAP);
}

} // namespace

// Any dialog hides the tutorial, but only a panel or map step goes further. A field or dialog step
// stays current underneath, which lets onDialogHide bring it back.
void TutorialMobile::onDialogShow(DialogMobile* dialog, const std::string&) {
    setVisible(false);
    _isActive = false;
    TutorialStepData* step = currentStep();
    if (!step || !isPanelOrMap(*step)) {
        return;
    }
    if (auto* playDialog = dynamic_cast<IPlayGameDialog*>(dialog);
        playDialog && step->hideDialogCloseButton && isStepAvailable(step)) {
        playDialog->hideCloseButton();
    }
    // One of three things happens to the step: a subsequent one lives on with its mask updated, a
    // map step on the map ends at once, and the rest end after HALT_DELAY.
    if (step->subsequent) {
        _screen.updateMask();
    } else if (isMapStepOnMap(*step)) {
        haltStep();
    } else {
        Clock::main().delayCall(callback(this, &TutorialMobile::haltStep), HALT_DELAY);
    }
}

// While more than one dialog is counted nothing is resumed or started; the call that finds one or
// none does the work.
void TutorialMobile::onDialogHide(DialogMobile* dialog, const std::string&) {
    if (DialogManager::instance().dialogsCount() > 1) {
        _isActive = false;
        return;
    }
    const bool leadsToGame = adapter().isDialogLeadsToGame(dialog);
    const int level = lastAvailableLevel();
    if (TutorialStepData* step = _steps.forPanel(level); step && !step->waitForTriggers) {
        // A levelId of -1 fits every level: with level 12 as the last available, steps for -1 and
        // 12 pass and one for 11 does not. The step's element must also be found on the panel at
        // this moment.
        const bool canStart = !(step->oneOff && step->shown) && step->is(TutorialStepData::TYPE_PANEL) &&
                              step->dialog && (step->levelId == -1 || step->levelId == level) && !step->subsequent &&
                              !step->skipByMask &&
                              adapter().getStatePanelElement(*step->dialog, step->element.value_or(""));
        if (!leadsToGame && canStart) {
            _nextStepId = step->id;
            runStep(step);
        } else if (leadsToGame && step->id == _currentStepId) {
            finishCurrentStep(true);
            // finishCurrentStep clears the id only when the step has no next one, so a step within
            // a chain would stay current without this line.
            _currentStepId = -1;
        }
    }
    if (const TutorialStepData* running = currentStep(); running && isMapStepOnMap(*running) && leadsToGame) {
        finishCurrentStep(true);
        _currentStepId = -1;
    }
    // The current step is read anew, since the blocks above may have ended or replaced it.
    if (TutorialStepData* running = currentStep()) {
        _screen.refillEmptyMask(*running);
    }
    _mapSteps.checkWaiting();
    setVisible(true);
    // A step that the dialogs only covered is on screen again.
    _isActive = currentStep() && _screen.isShowing();
}

void TutorialMobile::onDialogActivate(DialogMobile* dialog, const std::string& name) {
    TutorialStepData* step = _steps.forDialog(lastAvailableLevel(), name);
    if (!step || !step->is(TutorialStepData::TYPE_DIALOG) || step->dialog != name) {
        return;
    }
    _nextStepId = step->id;
    // A step about a booster that has no slot in the dialog is passed over, and its next step is
    // tried instead. A negative boosterId means that no slot is needed.
    if (step->boosterId >= 0 && !adapter().getBoosterSlot(step->boosterId, false)) {
        _nextStepId = step->nextStepId;
    } else if (auto* complete = dynamic_cast<ICompleteWindow*>(dialog);
               complete && name == LEVEL_COMPLETE_DIALOG && !step->element) {
        complete->setForceShowNextLevel(true);
    }
    runNextStep();
}

// Closing the dialog that a step belongs to passes the step: at once for most names, and after a
// delay for the level start dialog.
void TutorialMobile::onDialogDeactivate(DialogMobile*, const std::string& name) {
    setVisible(false);
    const TutorialStepData* step = currentStep();
    if (!step || !step->is(TutorialStepData::TYPE_DIALOG) || step->dialog != name) {
        return;
    }
    if (name != LEVEL_START_DIALOG) {
        stepPassed();
        return;
    }
    _screen.hideArrowsNow();
    _screen.hideHint();
    _screen.hideMask();
    // The id is copied because the current step may change during the delay. If another one is
    // current by then, or this one is no longer available, the callback does nothing.
    const int stepId = step->id;
    Clock::main().delayCall(callback(this,
                                     [this, stepId] {
                                         if (_currentStepId == stepId && isStepAvailable(currentStep())) {
                                             stepPassed();
                                         }
                                     }),
                            LEVEL_START_PASS_DELAY);
}

void TutorialMobile::onOrientationChanged() {
    TutorialStepData* step = currentStep();
    if (!step) {
        return;
    }
    _screen.dropArrows();
    _screen.removeMask();
    _screen.hideHint();
    if (step->mapSelectorId) {
        // The handler ignores its argument, and reRunStep reads the current step again after the
        // scroll, so a tutorial that ended meanwhile is not drawn.
        _mapSteps.focusOnTarget(step, callback(this, [this](TutorialStepData*) { reRunStep(); }));
    } else {
        reRunStep();
    }
}

// Draws the current step again without starting it: unlike runStep, it leaves `shown` and
// _nextStepId alone and calls neither lendBooster nor lockSwitches.
void TutorialMobile::reRunStep() {
    TutorialStepData* step = currentStep();
    if (!step || !isStepAvailable(step, true)) {
        return;
    }
    Log::info(fmt::format("TutorialMobile | reRunStep | stepId: {} stepRealm:{}", step->id, step->realm));
    setVisible(true);
    if (step->hasMask()) {
        _screen.buildMask(*step);
        _input.listenToMask(*step);
    } else {
        _screen.hideMask();
    }
    _screen.showArrows(*step);
    _screen.showHint(*step);
    adapter().placeTutorialSpriteAtCorrectLayer(this);
    if (step->hideAllDialogs) {
        DialogManager::instance().hideAllDialogs(true);
    }
    // The paths may be several, and only the first one's element gets the listener that passes the
    // step.
    if (step->is(TutorialStepData::TYPE_DIALOG) && step->boosterId > 0 && step->dialog && step->element) {
        adapter().addDialogElementTouchListener(
            callback(this, [this](TouchEvent&) { stepPassed(); }),
            adapter().getDialogViewElement(*step->dialog, TutorialStepData::pathsOf(step->element).front()));
    }
    updateActive();
}

// Ends the step with force and schedules no next one. The id is cleared by hand, as the step may
// have a next one.
void TutorialMobile::haltStep() {
    finishCurrentStep(true, false);
    _currentStepId = -1;
}

} // namespace skyrowan
