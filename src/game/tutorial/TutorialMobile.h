#pragma once

#include "engine/core/Callback.h"
#include "engine/display/Sprite.h"
#include "engine/time/Clock.h"

#include <map>
#include <string>
#include <vector>

namespace skyrowan {

class BallMobile;
class DialogMobile;
class EventTrigger;
class Spotlight;
class TouchEvent;
class TutorialArrows;
class TutorialHint;
class TutorialProperties;
class TutorialStepData;

/// The tutorial: which step may run, the steps' progress in the save, and the running step with its darkened screen,
/// hint and hand. It reaches the rest of the game only through `TutorialAdapter`.
class TutorialMobile : public Sprite {
public:
    using Steps = std::vector<Ref<TutorialStepData>>;
    using StepHandler = Callback<TutorialStepData*>;

    static TutorialMobile& instance();
    static const TutorialProperties& properties();

    /// Initialises the engine, and pads the progress so that every step has its character.
    static std::string validateStateLength(const std::string& oldState);
    /// False lets a step's level be the level being played instead of the player's progress.
    static void setCheckLevelProgressNeeded(bool needed) { _checkLevelProgressNeeded = needed; }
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
    bool isShowLevelStartBlocked(int levelId, bool runBlockerStep = true);
    bool hasStepsOnLevel(int levelId);
    TutorialStepData* getCustomStepByData(const Value& data) const;
    bool isCustomStepAvailable(const Value& data) const;
    void setCustomStepComplete(const Value& data);
    void saveTutorialState(const std::string& realm);

    // Steps and progress.
    void initSteps();
    /// Makes the current realm's list from a "steps" object of the configuration.
    void parseSteps(const Value& config);
    TutorialStepData* getStepById(int id) const;
    TutorialStepData* getStepByTrigger(const EventTrigger* trigger) const;
    TutorialStepData* getStepForLevel(int levelId, bool ingameStep = true, bool isJigsaw = false) const;
    TutorialStepData* getStepForDialog(int levelId, const std::string& dialogName) const;
    TutorialStepData* getStepForPanel(int levelId) const;
    bool isStepAvailable(const TutorialStepData* step, bool force = false) const;
    void setTutorialDone(int stepId, bool force = false);
    const Steps& steps() const { return _steps; }

    // Running, passing and skipping.
    void startIngameStepsSequence();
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
    DisplayObject* stepTarget(const TutorialStepData& step) const;

    // Dialogs, map steps and orientation.
    void onDialogShow(DialogMobile* dialog, const std::string& name);
    void onDialogHide(DialogMobile* dialog, const std::string& name);
    void onDialogActivate(DialogMobile* dialog, const std::string& name);
    void onDialogDeactivate(DialogMobile* dialog, const std::string& name);
    void onOrientationChanged();
    void focusMapOnStepTarget(TutorialStepData* step, StepHandler onFocused);
    void checkWaitingMapStep();
    void reRunStep();
    void haltStep();

    /// The overlay for a step, or a full darkening for none; a given overlay is rebuilt in place.
    Ref<Spotlight> getStepMask(TutorialStepData* step, Spotlight* current = nullptr) const;
    Spotlight* mask() const { return _mask; }
    TutorialHint& hint();
    TutorialArrows& arrows();

private:
    friend class TutorialMobileRun;

    static bool isStepDone(const TutorialStepData& step);
    void markDone(int stepId, bool force, std::vector<int>& visited);
    /// A darkened screen with nothing to touch and no button would hold the player for good.
    bool hasNoWayOut(const TutorialStepData& step) const;
    bool matchesRealm(const TutorialStepData& step) const;
    bool fitsPlace(const TutorialStepData& step) const;
    int referenceLevel(const TutorialStepData& step) const;
    void chargeTrigger(TutorialStepData& step);
    void forgetWaitingMapStep();
    void waitForMapStep(int stepId);

    void buildMask(TutorialStepData& step);
    void hideMask();
    void removeMask();
    void showArrows(TutorialStepData& step);
    void hideArrows(bool isForce = false);
    void showHint(TutorialStepData& step);
    void listenToPass(TutorialStepData& step);
    void removePassListeners();
    void checkBooster(const TutorialStepData& step);
    void checkSpecialConditions(const TutorialStepData& step);
    void track(const TutorialStepData& step, bool completed) const;
    void sendTrackRecord(const TutorialStepData& step) const;
    bool listensToStage(const TutorialStepData& step) const;
    void listenToStage(bool later);
    void startStageListening();
    void stopStageListening();
    void onStageTouch(TouchEvent& event);
    void onPanelTouch(TouchEvent& event);
    void onBallsSwapped();
    void onPassEvent() { stepPassed(); }
    void setBallsSwitches(const TutorialStepData& step);

    static inline bool _checkLevelProgressNeeded = true;

    std::map<std::string, Steps, std::less<>> _realmsSteps;
    Steps _steps;
    bool _isInitialized = false;
    int _currentStepId = -1;
    int _nextStepId = -1;
    bool _isActive = false;
    int _waitingMapStepId = -1;
    ClockId _waitingMapStepIdTimeout = 0;
    bool _listensToStage = false;
    Ref<Spotlight> _mask;
    Ref<TutorialHint> _hint;
    Ref<TutorialArrows> _arrows;
};

} // namespace skyrowan
