#pragma once

#include "engine/core/Callback.h"
#include "engine/time/Clock.h"

namespace skyrowan {

class TutorialMobile;
class TutorialStepData;

/// The steps of the map: one that holds back a level's start dialog, waits while other dialogs show, and runs once
/// the map has scrolled to what it points at.
class TutorialMapSteps {
public:
    using StepHandler = Callback<TutorialStepData*>;

    explicit TutorialMapSteps(TutorialMobile& tutorial) : _tutorial(tutorial) {}

    /// True when a map step of the level holds back its start dialog; with `runBlockerStep` it starts that step.
    bool blocksLevelStart(int levelId, bool runBlockerStep);
    /// Scrolls the map to the step's marker under a darkening, and then hands the step on.
    void focusOnTarget(TutorialStepData* step, StepHandler onFocused);
    /// Runs the step that waited, once the dialogs have gone.
    void checkWaiting();
    void forgetWaiting();

private:
    void waitFor(int stepId);

    TutorialMobile& _tutorial;
    int _waitingStepId = -1;
    ClockId _recheck = 0;
};

} // namespace skyrowan
