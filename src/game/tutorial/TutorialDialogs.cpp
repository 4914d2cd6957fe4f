// How `TutorialMobile` follows dialogs, focuses the map for its steps, and shows a step again after a turn.
#include "foundation/Log.h"
#include "game/level/dialogs/ICompleteWindow.h"
#include "game/level/dialogs/IPlayGameDialog.h"
#include "game/map/EpisodeView.h"
#include "game/map/MapStateView.h"
#include "game/player/LevelHelper.h"
#include "game/session/GVars.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/tutorial/TutorialAdapter.h"
#include "game/tutorial/TutorialArrows.h"
#include "game/tutorial/TutorialHint.h"
#include "game/tutorial/TutorialMobile.h"
#include "game/tutorial/TutorialStepData.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/widgets/Spotlight.h"

namespace skyrowan {
namespace {

constexpr double HALT_DELAY = 0.1;
constexpr double LEVEL_START_PASS_DELAY = 1;
constexpr double MAP_SCROLL_SECONDS = 0.5;
constexpr auto LEVEL_START_DIALOG = "LevelStartMobile";
constexpr auto LEVEL_COMPLETE_DIALOG = "LevelCompleteMobile";

TutorialAdapter& adapter() {
    return TutorialAdapter::instance();
}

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
    if (step->subsequent) {
        if (_mask) {
            _mask->update();
        }
    } else if (isMapStepOnMap(*step)) {
        haltStep();
    } else {
        Clock::main().delayCall(callback(this, &TutorialMobile::haltStep), HALT_DELAY);
    }
}

void TutorialMobile::onDialogHide(DialogMobile* dialog, const std::string&) {
    if (DialogManager::instance().dialogsCount() > 1) {
        _isActive = false;
        return;
    }
    const bool leadsToGame = adapter().isDialogLeadsToGame(dialog);
    const int level = lastAvailableLevel();
    if (TutorialStepData* step = getStepForPanel(level); step && !step->waitForTriggers) {
        const bool canStart = !(step->oneOff && step->shown) && step->is(TutorialStepData::TYPE_PANEL) &&
                              step->dialog && (step->levelId == -1 || step->levelId == level) && !step->subsequent &&
                              !step->skipByMask &&
                              adapter().getStatePanelElement(*step->dialog, step->element.value_or(""));
        if (!leadsToGame && canStart) {
            _nextStepId = step->id;
            runStep(step);
        } else if (leadsToGame && step->id == _currentStepId) {
            finishCurrentStep(true);
            _currentStepId = -1;
        }
    }
    if (const TutorialStepData* running = currentStep(); running && isMapStepOnMap(*running) && leadsToGame) {
        finishCurrentStep(true);
        _currentStepId = -1;
    }
    if (TutorialStepData* running = currentStep(); running && _mask && _mask->objectsCount() == 0) {
        getStepMask(running, _mask);
    }
    checkWaitingMapStep();
    setVisible(true);
    // A step that the dialogs only covered is on screen again.
    _isActive = currentStep() &&
                ((_mask && _mask->visible()) || (_hint && _hint->visible()) || (_arrows && _arrows->visible()));
}

void TutorialMobile::onDialogActivate(DialogMobile* dialog, const std::string& name) {
    TutorialStepData* step = getStepForDialog(lastAvailableLevel(), name);
    if (!step || !step->is(TutorialStepData::TYPE_DIALOG) || step->dialog != name) {
        return;
    }
    _nextStepId = step->id;
    if (step->boosterId >= 0 && !adapter().getBoosterSlot(step->boosterId, false)) {
        _nextStepId = step->nextStepId;
    } else if (auto* complete = dynamic_cast<ICompleteWindow*>(dialog);
               complete && name == LEVEL_COMPLETE_DIALOG && !step->element) {
        complete->setForceShowNextLevel(true);
    }
    runNextStep();
}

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
    if (_arrows) {
        _arrows->setVisible(false);
    }
    if (_hint) {
        _hint->setVisible(false);
    }
    hideMask();
    const int stepId = step->id;
    Clock::main().delayCall(callback(this,
                                     [this, stepId] {
                                         if (_currentStepId == stepId && isStepAvailable(currentStep())) {
                                             stepPassed();
                                         }
                                     }),
                            LEVEL_START_PASS_DELAY);
}

void TutorialMobile::focusMapOnStepTarget(TutorialStepData* step, StepHandler onFocused) {
    const Ref<TutorialStepData> focused = step;
    auto* mapView = dynamic_cast<MapStateView*>(MobileRoot::instance().getCurrentStateView());
    EpisodeView* episode = mapView ? mapView->currentEpisodeView() : nullptr;
    if (!step || !step->mapSelectorId || !episode) {
        onFocused(step);
        return;
    }
    Ref<Spotlight> darkening;
    if (step->hasMask()) {
        showHint(*step);
        darkening = getStepMask(nullptr);
        addChildAt(darkening, 0);
        if (!stage()) {
            adapter().placeTutorialSpriteAtCorrectLayer(this);
        }
    }
    episode->scrollToSelectorById(*step->mapSelectorId, MAP_SCROLL_SECONDS,
                                  callback(this, [darkening, focused, onFocused] {
                                      if (darkening) {
                                          darkening->removeFromParent(true);
                                      }
                                      onFocused(focused);
                                  }));
}

void TutorialMobile::checkWaitingMapStep() {
    if (_waitingMapStepId == -1 || currentStep() || DialogManager::instance().dialogsCount() > 1) {
        return;
    }
    TutorialStepData* step = getStepById(_waitingMapStepId);
    if (!step) {
        return;
    }
    forgetWaitingMapStep();
    focusMapOnStepTarget(step, callback(this, &TutorialMobile::runStep));
}

void TutorialMobile::onOrientationChanged() {
    TutorialStepData* step = currentStep();
    if (!step) {
        return;
    }
    if (_arrows) {
        _arrows->remove();
    }
    _arrows = nullptr;
    removeMask();
    if (_hint) {
        _hint->setVisible(false);
    }
    if (step->mapSelectorId) {
        focusMapOnStepTarget(step, callback(this, [this](TutorialStepData*) { reRunStep(); }));
    } else {
        reRunStep();
    }
}

void TutorialMobile::reRunStep() {
    TutorialStepData* step = currentStep();
    if (!step || !isStepAvailable(step, true)) {
        return;
    }
    Log::info(fmt::format("TutorialMobile | reRunStep | stepId: {} stepRealm:{}", step->id, step->realm));
    setVisible(true);
    if (step->hasMask()) {
        buildMask(*step);
    } else {
        hideMask();
    }
    showArrows(*step);
    showHint(*step);
    adapter().placeTutorialSpriteAtCorrectLayer(this);
    if (step->hideAllDialogs) {
        DialogManager::instance().hideAllDialogs(true);
    }
    if (step->is(TutorialStepData::TYPE_DIALOG) && step->boosterId > 0 && step->dialog && step->element) {
        adapter().addDialogElementTouchListener(
            callback(this, [this](TouchEvent&) { stepPassed(); }),
            adapter().getDialogViewElement(*step->dialog, TutorialStepData::pathsOf(step->element).front()));
    }
    _isActive =
        _isActive || (_mask && _mask->visible()) || (_hint && _hint->visible()) || (_arrows && _arrows->visible());
}

void TutorialMobile::haltStep() {
    finishCurrentStep(true, false);
    _currentStepId = -1;
}

} // namespace skyrowan
