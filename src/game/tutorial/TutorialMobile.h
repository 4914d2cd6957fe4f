#pragma once

#include "engine/core/Callback.h"
#include "engine/display/Sprite.h"
#include "game/tutorial/TutorialMapSteps.h"
#include "game/tutorial/TutorialStepInput.h"
#include "game/tutorial/TutorialStepScreen.h"
#include "game/tutorial/TutorialSteps.h"

#include <string>
#include <vector>

namespace skyrowan {

class BallMobile;
class Context;
class DialogMobile;
class EventTrigger;
class Spotlight;
class TouchEvent;
class TutorialArrows;
class TutorialHint;
class TutorialProperties;
class TutorialStepData;

/// The tutorial: the layer above the game on which a step runs, and which step runs when. Its parts are classes of
/// their own: the steps and which may run (`TutorialSteps`), their progress in the save (`TutorialProgress`), what a
/// step shows (`TutorialStepScreen`), what passes it (`TutorialStepInput`), the map's steps (`TutorialMapSteps`), what
/// a step changes on the level (`TutorialLevelActions`) and what is tracked (`TutorialTracking`). It reaches the rest
/// of the game only through `TutorialAdapter`.
class TutorialMobile : public Sprite {
public:
    using Steps = TutorialSteps::Steps;
    using StepHandler = TutorialMapSteps::StepHandler;

    /// Answers what the lower folders ask of the tutorial (`TutorialGate`) in the context.
    static void answerGate(Context& context);
    static const TutorialProperties& properties();

    /// Initialises the engine, and pads the progress so that every step has its character.
    static std::string validateStateLength(const std::string& oldState);
    /// False lets a step's level be the level being played instead of the player's progress.
    static void setCheckLevelProgressNeeded(bool needed) { TutorialSteps::setCheckLevelProgressNeeded(needed); }
    /// The level and jigsaw screens call it when they are set up.
    static void gameStateStart();
    /// Every map screen calls it on entry: the realm's steps load, and a running step is given up as skipped.
    static void reinitSteps();
    /// Two boosters narrow their targets to the cells that the level's step allows them.
    static std::vector<Ref<BallMobile>> getBallsAlowedForBooster(int boosterId,
                                                                 const std::vector<Ref<BallMobile>>& balls);

    void construct();
    void initialize();
    bool isActive() const { return _isActive; }
    /// True when a map step of the level holds back its start dialog; with `runBlockerStep` it starts that step.
    bool isShowLevelStartBlocked(int levelId, bool runBlockerStep = true) {
        return _mapSteps.blocksLevelStart(levelId, runBlockerStep);
    }
    bool hasStepsOnLevel(int levelId);
    bool isCustomStepAvailable(const Value& data) const;
    void setCustomStepComplete(const Value& data);

    // Steps and progress (`TutorialSteps`, `TutorialProgress`).
    void initSteps();
    /// Makes the current realm's list from a "steps" object of the configuration.
    void parseSteps(const Value& config);
    TutorialStepData* getStepById(int id) const { return _steps.byId(id); }
    bool isStepAvailable(const TutorialStepData* step, bool force = false) const {
        return _steps.isAvailable(step, force);
    }
    void setTutorialDone(int stepId, bool force = false);
    const Steps& steps() const { return _steps.all(); }

    // Running, passing and skipping.
    void startIngameStepsSequence();
    /// The step itself while it is still to do, else the first of its chain that is; the last of the chain when all
    /// are.
    TutorialStepData* firstStepNotDone(TutorialStepData* first) const;
    void runStep(TutorialStepData* step);
    void stepPassed(bool conditionMet = true, bool forceSetDone = false);
    void finishCurrentStep(bool isForce = false, bool forceSetDone = false);
    void runNextStep();
    void skipStep(bool isForce = false, bool forceSetDone = true);
    void removeTutorial(bool goToGame = true);
    void triggerHandler(EventTrigger* trigger, int stepId);
    int currentStepId() const { return _currentStepId; }
    int nextStepId() const { return _nextStepId; }
    TutorialStepData* currentStep() const { return getStepById(_currentStepId); }
    /// What the step points at: its panel or dialog element, its booster's slot, or a named view; none when absent.
    DisplayObject* stepTarget(const TutorialStepData& step) const { return TutorialStepScreen::stepTarget(step); }

    // Dialogs and orientation.
    void onDialogShow(DialogMobile* dialog, const std::string& name);
    void onDialogHide(DialogMobile* dialog, const std::string& name);
    void onDialogActivate(DialogMobile* dialog, const std::string& name);
    void onDialogDeactivate(DialogMobile* dialog, const std::string& name);
    void onOrientationChanged();
    void reRunStep();
    void haltStep();

    // What the step shows (`TutorialStepScreen`).
    /// The overlay for a step, or a full darkening for none; a given overlay is rebuilt in place.
    Ref<Spotlight> getStepMask(TutorialStepData* step, Spotlight* current = nullptr) const;
    Spotlight* mask() const { return _screen.mask(); }
    TutorialHint& hint() { return _screen.hint(); }
    TutorialArrows& arrows() { return _screen.arrows(); }

private:
    friend class TutorialMapSteps;
    friend class TutorialStepInput;

    /// Whether the running step goes on to a step of the list.
    bool hasNextStep() const;
    /// A step is active while anything of it shows.
    void updateActive() { _isActive = _isActive || _screen.isShowing(); }

    // The receivers of what passes a step.
    void onStageTouch(TouchEvent& event) { _input.onStageTouch(event); }
    void onPanelTouch(TouchEvent& event) { _input.onPanelTouch(event); }
    void onBallsSwapped();
    void onPassEvent() { stepPassed(); }

    TutorialSteps _steps;
    TutorialStepScreen _screen{*this};
    TutorialStepInput _input{*this};
    TutorialMapSteps _mapSteps{*this};
    bool _isInitialized = false;
    int _currentStepId = -1;
    int _nextStepId = -1;
    bool _isActive = false;
};

} // namespace skyrowan
