#include "game/tutorial/TutorialMobile.h"

#include "game/field/model/LevelInfo.h"
#include "game/session/GVars.h"
#include "game/session/TutorialGate.h"
#include "game/shell/Realms.h"
#include "game/tutorial/TutorialAdapter.h"
#include "game/tutorial/TutorialLevelActions.h"
#include "game/tutorial/TutorialProgress.h"
#include "game/tutorial/TutorialProperties.h"
#include "game/tutorial/TutorialStepData.h"
#include "game/tutorial/TutorialStepMask.h"

#include <stdexcept>

namespace skyrowan {
namespace {

/// The tutorial's answer to what the lower folders ask of it.
class TutorialGateAnswer : public TutorialGate {
public:
    bool isStepShowing() override {
        const TutorialMobile& tutorial = TutorialMobile::instance();
        return tutorial.visible() && tutorial.numChildren() > 0;
    }
    DisplayObjectContainer* stepLayer() override { return isStepShowing() ? &TutorialMobile::instance() : nullptr; }
    void hide() override { TutorialMobile::instance().setVisible(false); }
    void gameStateStart() override { TutorialMobile::gameStateStart(); }
    bool hasStepsOnLevel(int levelId) override { return TutorialMobile::instance().hasStepsOnLevel(levelId); }
    bool isShowLevelStartBlocked(int levelId, bool runBlockerStep) override {
        return TutorialMobile::instance().isShowLevelStartBlocked(levelId, runBlockerStep);
    }
    std::vector<Ref<BallMobile>> ballsAllowedForBooster(int boosterId,
                                                        const std::vector<Ref<BallMobile>>& balls) override {
        return TutorialMobile::getBallsAlowedForBooster(boosterId, balls);
    }
};

/// The lower folders ask the tutorial through `TutorialGate`, answered from the start.
const bool answersTheGate = [] {
    static TutorialGateAnswer answer;
    TutorialGate::answerWith(&answer);
    return true;
}();

} // namespace

TutorialMobile& TutorialMobile::instance() {
    static const Ref<TutorialMobile> tutorial = make<TutorialMobile>();
    return *tutorial;
}

const TutorialProperties& TutorialMobile::properties() {
    return TutorialProperties::instance();
}

void TutorialMobile::construct() {
    static bool isMade = false;
    if (std::exchange(isMade, true)) {
        throw std::logic_error("TutorialMobile has been already instantiated.");
    }
    Sprite::construct();
    setName("TutorialMobile");
}

std::string TutorialMobile::validateStateLength(const std::string& oldState) {
    TutorialMobile& tutorial = instance();
    tutorial.initialize();
    return TutorialProgress::padded(oldState, tutorial.steps().size());
}

void TutorialMobile::gameStateStart() {
    TutorialMobile& tutorial = instance();
    TutorialAdapter::instance().addGlobalListeners(callback(&tutorial, &TutorialMobile::startIngameStepsSequence),
                                                   callback(&tutorial, [&tutorial] { tutorial.removeTutorial(); }));
}

void TutorialMobile::reinitSteps() {
    TutorialMobile& tutorial = instance();
    tutorial.initSteps();
    tutorial.removeTutorial(false);
}

void TutorialMobile::initialize() {
    if (_isInitialized) {
        return;
    }
    if (!TutorialProgress::hasStepsToDo(Realms::REGULAR) && !TutorialProgress::hasStepsToDo(GVars::realm())) {
        return;
    }
    initSteps();
    setTouchable(true);
    TutorialAdapter& adapter = TutorialAdapter::instance();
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
    const auto& level = GVars::currentLevel();
    const TutorialStepData* step = level ? instance()._steps.forLevel(level->id(), true, false) : nullptr;
    return TutorialLevelActions::ballsAllowedForBooster(step, boosterId, balls);
}

Ref<Spotlight> TutorialMobile::getStepMask(TutorialStepData* step, Spotlight* current) const {
    return TutorialStepMask::build(step, current);
}

bool TutorialMobile::hasNextStep() const {
    const TutorialStepData* step = currentStep();
    return step && getStepById(step->nextStepId);
}

} // namespace skyrowan
