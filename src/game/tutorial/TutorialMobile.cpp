/*
 * Runs the tutorial as chains of steps, which start with a level, a dialog, a trigger or the map.
 * The state they share is _currentStepId and _nextStepId, with -1 for none: runStep sets both,
 * finishCurrentStep takes the step down, and runNextStep goes on to the next. stepPassed joins
 * these with a short delay, while skipStep and removeTutorial give up the rest of a chain.
 * TutorialProgress stores what is done, _screen draws the mask, arrows and hint, and _input
 * listens for touches.
 */
#include "game/tutorial/TutorialMobile.h"

#include "foundation/Log.h"
#include "game/level/dialogs/ICompleteWindow.h"
#include "game/level/dialogs/IPlayGameDialog.h"
#include "game/player/LevelHelper.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/TutorialGate.h"
#include "game/shell/Realms.h"
#include "game/tutorial/BallsSwitchHelper.h"
#include "game/tutorial/TutorialAdapter.h"
#include "game/tutorial/TutorialLevelActions.h"
#include "game/tutorial/TutorialProgress.h"
#include "game/tutorial/TutorialProperties.h"
#include "game/tutorial/TutorialStepData.h"
#include "game/tutorial/TutorialStepMask.h"
#include "game/tutorial/TutorialTracking.h"
#include "game/ui/dialogs/Dialogs.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// The tutorial's answer to what the lower folders ask of it.
class TutorialGateAnswer : public TutorialGate {
public:
    // Visibility alone does not tell, since onDialogHide makes the sprite visible even when no
    // step runs; so the children are counted too.
    bool isStepShowing() override {
        const TutorialMobile& tutorial = context().one<TutorialMobile>();
        return tutorial.visible() && tutorial.numChildren() > 0;
    }
    DisplayObjectContainer* stepLayer() override {
        return isStepShowing() ? &context().one<TutorialMobile>() : nullptr;
    }
    void hide() override { context().one<TutorialMobile>().setVisible(false); }
    void gameStateStart() override { TutorialMobile::gameStateStart(); }
    bool hasStepsOnLevel(int levelId) override { return context().one<TutorialMobile>().hasStepsOnLevel(levelId); }
    bool isShowLevelStartBlocked(int levelId, bool runBlockerStep) override {
        return context().one<TutorialMobile>().isShowLevelStartBlocked(levelId, runBlockerStep);
    }
    std::vector<Ref<BallMobile>> ballsAllowedForBooster(int boosterId,
                                                        const std::vector<Ref<BallMobile>>& balls) override {
        return TutorialMobile::getBallsAlowedForBooster(boosterId, balls);
    }
};

constexpr double NEXT_STEP_DELAY = 0.1;
constexpr double HALT_DELAY = 0.1;
constexpr double LEVEL_START_PASS_DELAY = 1;
constexpr auto LEVEL_START_DIALOG = "LevelStartMobile";
constexpr auto LEVEL_COMPLETE_DIALOG = "LevelCompleteMobile";

TutorialAdapter& adapter() {
    return context().one<TutorialAdapter>();
}

// Steps for panels and dialogs are looked up by this level. A realm that reports none, with 0 or
// less, borrows the regular realm's.
int lastAvailableLevel() {
    const int level = LevelHelper::getLastAvailableLevelId(context().flags().realm);
    return level > 0 ? level : LevelHelper::getLastAvailableLevelId(Realms::REGULAR);
}

bool isPanelOrMap(const TutorialStepData& step) {
    return step.is(TutorialStepData::TYPE_PANEL) || step.is(TutorialStepData::TYPE_MAP);
}

// The place is tested as well as the type, because only a map step that stands on the map is ended
// at once by a dialog, or ended when a closing dialog leads to the game.
bool isMapStepOnMap(const TutorialStepData& step) {
    return step.is(TutorialStepData::TYPE_MAP) && step.hasPlace(TutorialStepData::PLACE_MAP);
}

} // namespace

const TutorialProperties& TutorialMobile::properties() {
    return TutorialProperties::ofGame();
}

void TutorialMobile::construct() {
    Sprite::construct();
    setName("TutorialMobile");
}

// The steps must be loaded first, because their number is the length that the saved state is
// padded to.
std::string TutorialMobile::validateStateLength(const std::string& oldState) {
    TutorialMobile& tutorial = context().one<TutorialMobile>();
    tutorial.initialize();
    return TutorialProgress::padded(oldState, tutorial.steps().size());
}

void TutorialMobile::gameStateStart() {
    TutorialMobile& tutorial = context().one<TutorialMobile>();
    context().one<TutorialAdapter>().addGlobalListeners(
        callback(&tutorial, &TutorialMobile::startIngameStepsSequence),
        callback(&tutorial, [&tutorial] { tutorial.removeTutorial(); }));
}

// The new steps are loaded before the old run is removed. Passing false makes removeTutorial end
// even a field step, which it would otherwise leave running.
void TutorialMobile::reinitSteps() {
    TutorialMobile& tutorial = context().one<TutorialMobile>();
    tutorial.initSteps();
    tutorial.removeTutorial(false);
}

void TutorialMobile::initialize() {
    if (_isInitialized) {
        return;
    }
    // With nothing left to do in either realm, this returns without setting _isInitialized, so a
    // later call tries again, for example after the realm has changed.
    if (!TutorialProgress::hasStepsToDo(Realms::REGULAR) && !TutorialProgress::hasStepsToDo(context().flags().realm)) {
        return;
    }
    initSteps();
    setTouchable(true);
    TutorialAdapter& adapter = context().one<TutorialAdapter>();
    adapter.addGlobalListeners(callback(this, &TutorialMobile::startIngameStepsSequence),
                               callback(this, [this] { removeTutorial(); }));
    adapter.addDialogsListeners(
        callback(this, &TutorialMobile::onDialogShow), callback(this, &TutorialMobile::onDialogHide),
        callback(this, &TutorialMobile::onDialogActivate), callback(this, &TutorialMobile::onDialogDeactivate));
    adapter.addOrientationUpdateHandler(callback(this, &TutorialMobile::onOrientationChanged));
    _isInitialized = true;
}

void TutorialMobile::initSteps() {
    _steps.load(callback(this, &TutorialMobile::triggerHandler));
}

void TutorialMobile::parseSteps(const Value& config) {
    _steps.parse(config, callback(this, &TutorialMobile::triggerHandler));
}

// Data that matches no custom step gives false, just as a step that is already done does.
bool TutorialMobile::isCustomStepAvailable(const Value& data) const {
    const TutorialStepData* step = _steps.customByData(data);
    return step && !TutorialProgress::isDone(*step);
}

void TutorialMobile::setCustomStepComplete(const Value& data) {
    if (const TutorialStepData* step = _steps.customByData(data)) {
        setTutorialDone(step->id);
    }
}

bool TutorialMobile::hasStepsOnLevel(int levelId) {
    return isStepAvailable(_steps.forLevel(levelId, true, false));
}

void TutorialMobile::setTutorialDone(int stepId, bool force) {
    TutorialProgress::markDone(_steps, stepId, force);
}

std::vector<Ref<BallMobile>> TutorialMobile::getBallsAlowedForBooster(int boosterId,
                                                                      const std::vector<Ref<BallMobile>>& balls) {
    // Outside a level the step is null, and the balls come back unfiltered.
    const auto& level = context().flags().currentLevel;
    const TutorialStepData* step =
        level ? context().one<TutorialMobile>()._steps.forLevel(level->id(), true, false) : nullptr;
    return TutorialLevelActions::ballsAllowedForBooster(step, boosterId, balls);
}

Ref<Spotlight> TutorialMobile::getStepMask(TutorialStepData* step, Spotlight* current) const {
    return TutorialStepMask::build(step, current);
}

// Reads the current step, so it must be asked before _currentStepId is cleared.
bool TutorialMobile::hasNextStep() const {
    const TutorialStepData* step = currentStep();
    return step && getStepById(step->nextStepId);
}

// Both ids are reset even when there is no level, so that a chain from an earlier level does not
// go on.
void TutorialMobile::startIngameStepsSequence() {
    _currentStepId = -1;
    _nextStepId = -1;
    const auto& level = context().flags().currentLevel;
    if (!level) {
        return;
    }
    TutorialStepData* step =
        firstStepNotDone(_steps.forLevel(level->id(), true, level->jigsawLevelSettings() != nullptr));
    if (isStepAvailable(step)) {
        runStep(step);
    }
}

// With the chain 5, 6, 7 and the first two done, this gives 7. When all are done it gives the last
// one, or the first again if the chain is a ring; the caller's isStepAvailable then decides. A
// null start gives null.
TutorialStepData* TutorialMobile::firstStepNotDone(TutorialStepData* first) const {
    // A game that ended within a chain stored the steps that it passed, each as it passed: the chain goes on from
    // the first that it did not, so that none of its steps is lost. Each step is visited once, so that a chain that
    // returns to itself still ends.
    std::vector<int> visited;
    TutorialStepData* step = first;
    while (step && TutorialProgress::isDone(*step) && std::ranges::count(visited, step->id) == 0) {
        visited.push_back(step->id);
        if (TutorialStepData* next = getStepById(step->nextStepId)) {
            step = next;
        } else {
            break;
        }
    }
    return step;
}

void TutorialMobile::runStep(TutorialStepData* step) {
    // This comes before the ids are reset, so asking for a one-off step that was already shown
    // leaves the running step alone.
    if (!step || (step->oneOff && step->shown)) {
        return;
    }
    // If the step turns out to be unavailable, both ids stay at -1 and no step is current.
    _currentStepId = -1;
    _nextStepId = -1;
    Log::info(fmt::format("TutorialMobile | runStep | stepId: {} stepRealm:{}", step->id, step->realm));
    // Keeps the step alive to the end of the method, whatever the calls below do with the list of
    // steps.
    const Ref<TutorialStepData> running = step;
    if (isStepAvailable(step)) {
        _currentStepId = step->id;
        // Only an id above 0 is taken as a next step; otherwise _nextStepId stays at -1.
        if (step->nextStepId > 0) {
            _nextStepId = step->nextStepId;
        }
        setVisible(true);
        // From here on a one-off step is refused, both at the top of this method and in
        // onDialogHide.
        step->shown = true;
        TutorialLevelActions::lendBooster(*step);
        if (step->hasMask()) {
            _screen.buildMask(*step);
            _input.listenToMask(*step);
            // The mask has to be built before this question is asked. A step whose mask lights
            // nothing and offers no button would hold the player on a dark screen.
            if (_screen.hasNoWayOut(*step)) {
                Log::warning(fmt::format("TutorialMobile | runStep | stepId: {} has no target on the screen and no "
                                         "button, so it is skipped",
                                         step->id));
                // The step is stored as done with force, and its next one follows after the usual
                // delay. The return matters, since stepPassed has already taken the step down and
                // the lines below would put it up again.
                stepPassed(false, true);
                return;
            }
            // lockSwitches reads the step's mask, so it belongs in this branch. Jigsaw steps keep
            // their swaps unlimited.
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
            context().get<Dialogs>().hideAllDialogs(true);
        }
        adapter().placeTutorialSpriteAtCorrectLayer(this);
        _input.listenToPass(*step);
    }
    updateActive();
}

// The normal end of a step: its effects on the level and its tracking, the cleanup, and then the
// next step. Without a current step it only clears _isActive, so a second call after the last step
// does no harm.
void TutorialMobile::stepPassed(bool conditionMet, bool forceSetDone) {
    _isActive = false;
    const Ref<TutorialStepData> step = currentStep();
    if (!step) {
        return;
    }
    TutorialLevelActions::applySpecialConditions(*step);
    TutorialTracking::track(*step, conditionMet);
    finishCurrentStep(false, forceSetDone);
    // _nextStepId is read when the delay ends and not now, so a trigger or dialog that changes it
    // in between decides which step runs.
    Clock::main().delayCall(callback(this, &TutorialMobile::runNextStep), NEXT_STEP_DELAY);
}

// Takes down what runStep put up and stores the step as done, but starts nothing; that is left to
// the caller. With isForce the step is cut short: hideArrows is told of no next step, and the ball
// switches are not set back here.
void TutorialMobile::finishCurrentStep(bool isForce, bool forceSetDone) {
    _isActive = false;
    adapter().resetJigsawPiece();
    _input.removePassListeners();
    // Taken before the ids are reset below, because the log and the record still need the step.
    const Ref<TutorialStepData> step = currentStep();
    setTutorialDone(_currentStepId, forceSetDone);
    // hasNextStep looks at the current step, so this line has to stay above the reset of
    // _currentStepId.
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
    // Only the end of a chain clears the ids. A step with a next one stays current until runStep
    // replaces it, so callers that stop in the middle of a chain set _currentStepId to -1
    // themselves.
    if (!step || step->nextStepId == -1) {
        _currentStepId = -1;
        _nextStepId = -1;
    }
    // This follows the reset above, so that the last step of a chain is seen here with -1.
    _screen.endHint(_nextStepId == -1);
}

// A next step that is missing or unavailable stops the chain; the one after it is not tried.
void TutorialMobile::runNextStep() {
    _input.removePassListeners();
    TutorialStepData* next = getStepById(_nextStepId);
    if (next && isStepAvailable(next)) {
        runStep(next);
    }
}

// Gives up the current step and all that follow it: with the chain 5, 6, 7 and 6 current, steps 6
// and 7 are passed to setTutorialDone.
void TutorialMobile::skipStep(bool isForce, bool forceSetDone) {
    // Kept because finishCurrentStep may clear _currentStepId, and the walk below starts from it.
    // With no current step it is -1, and the loop does not run.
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
        if (const auto& level = context().flags().currentLevel) {
            TutorialTracking::track(*step, false);
        }
        setTutorialDone(id, forceSetDone);
        id = step->nextStepId;
    }
    _currentStepId = -1;
    _nextStepId = -1;
}

// With goToGame, a field step or one placed in the game goes on, since it belongs to where the
// player is going. Any other step ends with the rest of its chain, and a waiting map step is
// forgotten.
void TutorialMobile::removeTutorial(bool goToGame) {
    _isActive = false;
    const TutorialStepData* step = currentStep();
    if (goToGame && step && (step->is(TutorialStepData::TYPE_FIELD) || step->hasPlace(TutorialStepData::PLACE_GAME))) {
        return;
    }
    skipStep(true, false);
    _currentStepId = -1;
    _mapSteps.forgetWaiting();
}

// Called when a trigger fires, with the id of the step to go to, or -1 to run the current step
// again. The step that owns the trigger may be a different one from both.
void TutorialMobile::triggerHandler(EventTrigger* trigger, int stepId) {
    // A trigger that leads to another step ends the running one first, or its mask and listeners
    // would remain.
    if (stepId != -1 && stepId != _currentStepId && currentStep()) {
        finishCurrentStep();
    }
    TutorialStepData* owner = _steps.byTrigger(trigger);
    if (trigger->showDialog && owner && isStepAvailable(owner)) {
        adapter().showDialog(*trigger->showDialog, trigger->data());
    }
    if (owner && owner->is(TutorialStepData::TYPE_EVENT)) {
        // finishCurrentStep works on _currentStepId, so the event step is made current just long
        // enough to be stored as done, and the former id then returns.
        const int previous = std::exchange(_currentStepId, owner->id);
        finishCurrentStep(false, true);
        _currentStepId = previous;
    }
    // Set only after the calls above, since finishCurrentStep puts -1 here at the end of a chain.
    _nextStepId = stepId != -1 ? stepId : _currentStepId;
    // A related step stands for the owner's own completion. If owner 4 relates to 9 and its next
    // step is 5, a trigger for 9 finishes the current step and runs 5.
    if (owner && std::ranges::count(owner->relatedSteps, _nextStepId) > 0 && isStepAvailable(owner)) {
        finishCurrentStep(false, true);
        _nextStepId = owner->nextStepId;
    }
    runNextStep();
}

// Only clears the screen: the step stays current and is not stored as done here.
void TutorialMobile::onBallsSwapped() {
    _screen.hideArrows(hasNextStep());
    _screen.hideMask();
    _screen.hideHint();
}

void TutorialMobile::onDialogShow(DialogMobile* dialog, const std::string&) {
    setVisible(false);
    _isActive = false;
    TutorialStepData* step = currentStep();
    if (!step || !isPanelOrMap(*step)) {
        return;
    }
    // The close button goes only when the step asks for it and is available, so a step that cannot
    // run does not keep the player in the dialog.
    if (auto* playDialog = dynamic_cast<IPlayGameDialog*>(dialog);
        playDialog && step->hideDialogCloseButton && isStepAvailable(step)) {
        playDialog->hideCloseButton();
    }
    if (step->subsequent) {
        _screen.updateMask();
    } else if (isMapStepOnMap(*step)) {
        haltStep();
    } else {
        // The delayed call reads the current step when it runs, as haltStep takes no id.
        Clock::main().delayCall(callback(this, &TutorialMobile::haltStep), HALT_DELAY);
    }
}

void TutorialMobile::onDialogHide(DialogMobile* dialog, const std::string&) {
    if (context().get<Dialogs>().dialogsCount() > 1) {
        _isActive = false;
        return;
    }
    const bool leadsToGame = adapter().isDialogLeadsToGame(dialog);
    const int level = lastAvailableLevel();
    if (TutorialStepData* step = _steps.forPanel(level); step && !step->waitForTriggers) {
        // The element lookup stands last because it dereferences step->dialog, which an earlier
        // test has to find set.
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
    // Looks at the current step again, which the block above may have changed. A map step has no
    // place in the game, so a dialog that leads there ends it.
    if (const TutorialStepData* running = currentStep(); running && isMapStepOnMap(*running) && leadsToGame) {
        finishCurrentStep(true);
        _currentStepId = -1;
    }
    if (TutorialStepData* running = currentStep()) {
        _screen.refillEmptyMask(*running);
    }
    // A waiting map step starts only when no step is current, so this follows the blocks that may
    // end one.
    _mapSteps.checkWaiting();
    setVisible(true);
    // A step that the dialogs only covered is on screen again.
    _isActive = currentStep() && _screen.isShowing();
}

// Finds the step for the dialog by the last available level and the dialog's name. It is started
// through _nextStepId and runNextStep, which also checks that it is available.
void TutorialMobile::onDialogActivate(DialogMobile* dialog, const std::string& name) {
    TutorialStepData* step = _steps.forDialog(lastAvailableLevel(), name);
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
    // Only the level start dialog keeps its step current after closing; its arrows, hint and mask
    // are taken off at once, and the pass itself waits.
    if (name != LEVEL_START_DIALOG) {
        stepPassed();
        return;
    }
    _screen.hideArrowsNow();
    _screen.hideHint();
    _screen.hideMask();
    const int stepId = step->id;
    Clock::main().delayCall(callback(this,
                                     [this, stepId] {
                                         if (_currentStepId == stepId && isStepAvailable(currentStep())) {
                                             stepPassed();
                                         }
                                     }),
                            LEVEL_START_PASS_DELAY);
}

// Arrows, mask and hint were placed for the old screen size, so they are removed before the step
// is drawn again. A step with a map selector has the map scrolled to its target first.
void TutorialMobile::onOrientationChanged() {
    TutorialStepData* step = currentStep();
    if (!step) {
        return;
    }
    _screen.dropArrows();
    _screen.removeMask();
    _screen.hideHint();
    if (step->mapSelectorId) {
        _mapSteps.focusOnTarget(step, callback(this, [this](TutorialStepData*) { reRunStep(); }));
    } else {
        reRunStep();
    }
}

void TutorialMobile::reRunStep() {
    TutorialStepData* step = currentStep();
    // The extra argument sets this check apart from the one in runStep; a step that fails it stays
    // off the screen but remains current.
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
        context().get<Dialogs>().hideAllDialogs(true);
    }
    // runStep sets its pass listeners through _input.listenToPass, while this path adds a touch
    // listener only for a booster step in a dialog.
    if (step->is(TutorialStepData::TYPE_DIALOG) && step->boosterId > 0 && step->dialog && step->element) {
        adapter().addDialogElementTouchListener(
            callback(this, [this](TouchEvent&) { stepPassed(); }),
            adapter().getDialogViewElement(*step->dialog, TutorialStepData::pathsOf(step->element).front()));
    }
    updateActive();
}

void TutorialMobile::haltStep() {
    finishCurrentStep(true, false);
    _currentStepId = -1;
}

// Makes TutorialGateAnswer the context's TutorialGate, so that code which knows only the interface
// reaches the tutorial through it.
void TutorialMobile::answerGate(Context& context) {
    context.provide<TutorialGate, TutorialGateAnswer>();
}

} // namespace skyrowan
