#include "game/tutorial/TutorialMobile.h"

#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/LevelInfo.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/player/levels/WinProgress.h"
#include "game/realms/OptionalLevelsManager.h"
#include "game/server/ServerAPI.h"
#include "game/session/GVars.h"
#include "game/session/TutorialGate.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/tutorial/TutorialAdapter.h"
#include "game/tutorial/TutorialArrows.h"
#include "game/tutorial/TutorialHint.h"
#include "game/tutorial/TutorialProperties.h"
#include "game/tutorial/TutorialStepData.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/widgets/Spotlight.h"

#include <algorithm>
#include <stdexcept>

namespace skyrowan {
namespace {

constexpr auto STEPS_KEY = "steps";
constexpr std::string_view STEP_KEY_PREFIX = "step_";
constexpr double WAITING_MAP_STEP_RECHECK_SECONDS = 2;

AppUserModel& player() {
    return *Main::userModel();
}

bool isOnLevelScreen() {
    return MobileRoot::isInGameState();
}

/// A level screen of the campaign or a realm, not of the bonus or an optional level.
bool isOnRegularLevel() {
    return isOnLevelScreen() && !GVars::isBonusLevel() && !GVars::isOptionalLevel();
}

const LevelInfo* currentRegularLevel() {
    const auto& level = GVars::currentLevel();
    return level && !GVars::isOptionalLevel() ? level.get() : nullptr;
}

/// The progress reaches the server with the next synchronisation; nothing waits for this reply.
void ignoreReply(const Value&) {}

bool hasStepsToDo(const std::string& progress) {
    return progress.find('0') != std::string::npos;
}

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
    std::string state = oldState;
    const std::size_t length = tutorial._steps.size() + 1;
    if (state.size() < length) {
        state.append(length - state.size(), '0');
    }
    return state;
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
    if (!hasStepsToDo(player().getTutorialByRealm(Realms::REGULAR)) &&
        !hasStepsToDo(player().getTutorialByRealm(GVars::realm()))) {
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
    const std::string realm = GVars::realm();
    if (const auto loaded = _realmsSteps.find(realm); loaded != _realmsSteps.end() && !loaded->second.empty()) {
        _steps = loaded->second;
        return;
    }
    const Value config = Config::getTutorialConfig(STEPS_KEY);
    if (config.isNull()) {
        throw std::runtime_error("Invalid tutorialConfig.json");
    }
    parseSteps(config);
}

void TutorialMobile::parseSteps(const Value& config) {
    const std::string realm = GVars::realm();
    Steps steps;
    for (const auto& [key, stepConfig] : config.members()) {
        if (!std::string_view(key).starts_with(STEP_KEY_PREFIX)) {
            continue;
        }
        const Ref<TutorialStepData> step = TutorialStepData::fromConfig(stepConfig);
        if (step->hwDependent && !DisplayManager::isHW()) {
            continue;
        }
        chargeTrigger(*step);
        for (const Ref<TutorialStepMaskData>& hole : step->mask.value_or(std::vector<Ref<TutorialStepMaskData>>())) {
            if (!hole->type) {
                hole->type = hole->inferredType();
            }
        }
        if (step->oneOff && step->realm == TutorialStepData::REALM_ANY) {
            for (auto& [otherRealm, otherSteps] : _realmsSteps) {
                for (const Ref<TutorialStepData>& other : otherSteps) {
                    if (other->oneOff && other->id == step->id) {
                        if (step->shown) {
                            other->shown = true;
                        } else if (other->shown) {
                            step->shown = true;
                        }
                    }
                }
            }
        }
        steps.push_back(step);
    }
    std::ranges::stable_sort(steps, std::less(), [](const Ref<TutorialStepData>& step) { return step->id; });
    _realmsSteps[realm] = steps;
    _steps = std::move(steps);
}

void TutorialMobile::chargeTrigger(TutorialStepData& step) {
    if (!step.eventTrigger || step.eventTrigger->isTriggered()) {
        return;
    }
    EventTrigger::Handler handler;
    if (!step.is(TutorialStepData::TYPE_DIALOG)) {
        handler = callback(this, &TutorialMobile::triggerHandler);
    }
    step.eventTrigger->charge(handler, step.levelId, step.realm, step.place);
}

bool TutorialMobile::matchesRealm(const TutorialStepData& step) const {
    return step.realm == GVars::realm() || step.realm == TutorialStepData::REALM_ANY;
}

TutorialStepData* TutorialMobile::getStepById(int id) const {
    if (id < 0) {
        return nullptr;
    }
    for (const Ref<TutorialStepData>& step : _steps) {
        if (step->id == id && matchesRealm(*step)) {
            return step;
        }
    }
    return nullptr;
}

TutorialStepData* TutorialMobile::getStepByTrigger(const EventTrigger* trigger) const {
    for (const Ref<TutorialStepData>& step : _steps) {
        if (step->eventTrigger == trigger && matchesRealm(*step)) {
            return step;
        }
    }
    return nullptr;
}

TutorialStepData* TutorialMobile::getStepForLevel(int levelId, bool ingameStep, bool isJigsaw) const {
    if (levelId <= 0) {
        return nullptr;
    }
    for (const Ref<TutorialStepData>& step : _steps) {
        if (matchesRealm(*step) && step->levelId == levelId && !step->is(TutorialStepData::TYPE_CUSTOM) &&
            step->isIngame() == ingameStep && step->jigsaw == isJigsaw) {
            return step;
        }
    }
    return nullptr;
}

bool TutorialMobile::fitsPlace(const TutorialStepData& step) const {
    if (step.hasPlace(TutorialStepData::PLACE_MAP)) {
        return !isOnLevelScreen();
    }
    if (step.hasPlace(TutorialStepData::PLACE_BONUS_LEVEL)) {
        return GVars::isBonusLevel();
    }
    if (step.hasPlace(TutorialStepData::PLACE_GAME)) {
        return isOnLevelScreen();
    }
    return true;
}

bool TutorialMobile::isStepDone(const TutorialStepData& step) {
    const std::string progress = player().getTutorialByRealm(step.progressRealm());
    return step.id < 0 || static_cast<std::size_t>(step.id) >= progress.size() || progress[step.id] != '0';
}

TutorialStepData* TutorialMobile::getStepForDialog(int levelId, const std::string& dialogName) const {
    if (levelId < 0 || dialogName.empty()) {
        return nullptr;
    }
    TutorialStepData* anyLevel = nullptr;
    for (const Ref<TutorialStepData>& step : _steps) {
        const bool fits = matchesRealm(*step) && step->is(TutorialStepData::TYPE_DIALOG) && step->isTriggered() &&
                          (step->levelId == levelId || step->levelId == 0) && step->dialog == dialogName &&
                          fitsPlace(*step);
        if (fits && step->levelId == levelId) {
            return step;
        }
        if (fits && step->levelId == 0 && !anyLevel && !isStepDone(*step)) {
            anyLevel = step;
        }
    }
    return anyLevel;
}

TutorialStepData* TutorialMobile::getStepForPanel(int levelId) const {
    if (levelId < 0) {
        return nullptr;
    }
    for (const Ref<TutorialStepData>& step : _steps) {
        if (matchesRealm(*step) && step->is(TutorialStepData::TYPE_PANEL) && step->isTriggered() && step->dialog &&
            (step->levelId == 0 || step->levelId <= levelId) && fitsPlace(*step) && !isStepDone(*step)) {
            return step;
        }
    }
    return nullptr;
}

TutorialStepData* TutorialMobile::getCustomStepByData(const Value& data) const {
    if (data.isNull()) {
        return nullptr;
    }
    for (const Ref<TutorialStepData>& step : _steps) {
        const bool isOwnRealm =
            step->realm.empty() || step->realm == GVars::realm() || step->realm == TutorialStepData::REALM_ANY;
        const bool hasPlace = step->place && *step->place != TutorialStepData::PLACE_ANY && fitsPlace(*step);
        if (step->is(TutorialStepData::TYPE_CUSTOM) && step->customData.toString() == data.toString() &&
            !step->customData.isNull() && isOwnRealm && hasPlace) {
            return step;
        }
    }
    return nullptr;
}

bool TutorialMobile::isCustomStepAvailable(const Value& data) const {
    const TutorialStepData* step = getCustomStepByData(data);
    return step && !isStepDone(*step);
}

void TutorialMobile::setCustomStepComplete(const Value& data) {
    if (const TutorialStepData* step = getCustomStepByData(data)) {
        setTutorialDone(step->id);
    }
}

bool TutorialMobile::hasStepsOnLevel(int levelId) {
    return isStepAvailable(getStepForLevel(levelId, true, false));
}

int TutorialMobile::referenceLevel(const TutorialStepData& step) const {
    int level = player().getLastLevelIdByRealm(Realms::REGULAR);
    const bool isOwnRealm = step.realm != Realms::REGULAR && step.realm != TutorialStepData::REALM_ANY;
    if (step.is(TutorialStepData::TYPE_EVENT) || isOwnRealm) {
        level = WinProgress::getLastWinLevelId(GVars::realm()) + (isOnRegularLevel() ? 1 : 0);
    }
    if (level == 0 && currentRegularLevel()) {
        level = currentRegularLevel()->id();
    }
    return level;
}

bool TutorialMobile::isStepAvailable(const TutorialStepData* step, bool force) const {
    if (!step || step->is(TutorialStepData::TYPE_CUSTOM) || !matchesRealm(*step)) {
        return false;
    }
    bool matchesLevel = step->levelId == referenceLevel(*step);
    if (!matchesLevel && !_checkLevelProgressNeeded && currentRegularLevel()) {
        matchesLevel = step->levelId == currentRegularLevel()->id();
    }
    bool levelRule = !_checkLevelProgressNeeded || matchesLevel || step->levelId == -1 ||
                     (step->levelId == 0 && !step->is(TutorialStepData::TYPE_FIELD));
    if (step->is(TutorialStepData::TYPE_FIELD) && GVars::isBonusLevel() && _checkLevelProgressNeeded) {
        levelRule = false;
    }
    if (step->mapSelectorId && step->optionalLevelId != -1 &&
        OptionalLevelsManager::instance().isLevelCompleted(step->optionalLevelId)) {
        levelRule = false;
    }
    if (!levelRule || (!force && isStepDone(*step))) {
        return false;
    }
    if (step->hasPlace(TutorialStepData::PLACE_GAME) && !(isOnLevelScreen() && matchesLevel)) {
        return false;
    }
    return fitsPlace(*step) && step->isTriggered() && !(step->oneOff && step->shown);
}

void TutorialMobile::setTutorialDone(int stepId, bool force) {
    std::vector<int> visited;
    markDone(stepId, force, visited);
}

void TutorialMobile::markDone(int stepId, bool force, std::vector<int>& visited) {
    // Each step is visited once, so that related steps that name each other still end.
    if (stepId < 0 || std::ranges::count(visited, stepId) > 0) {
        return;
    }
    visited.push_back(stepId);
    std::string realm = GVars::realm();
    if (const TutorialStepData* step = getStepById(stepId)) {
        if (step->is(TutorialStepData::TYPE_PANEL) && !force) {
            return;
        }
        Log::info(fmt::format("TutorialMobile | setTutorialDone | stepId: {} stepRealm:{}", stepId, step->realm));
        for (const int related : step->relatedSteps) {
            markDone(related, force, visited);
        }
        realm = step->progressRealm();
    }
    std::string progress = player().getTutorialByRealm(realm);
    if (progress.size() <= static_cast<std::size_t>(stepId)) {
        progress.append(stepId + 1 - progress.size(), '0');
    }
    if (progress[stepId] == '1') {
        return;
    }
    progress[stepId] = '1';
    player().setTutorialByRealm(progress, realm);
    saveTutorialState(realm);
}

void TutorialMobile::saveTutorialState(const std::string& realm) {
    ServerAPI::setTutorial(callback(&ignoreReply), player().getTutorialByRealm(realm), realm);
}

bool TutorialMobile::isShowLevelStartBlocked(int levelId, bool runBlockerStep) {
    TutorialStepData* step = getStepForLevel(levelId, false, false);
    if (!step || !step->is(TutorialStepData::TYPE_MAP) || !step->hasPlace(TutorialStepData::PLACE_MAP) ||
        !isStepAvailable(step)) {
        if (runBlockerStep) {
            forgetWaitingMapStep();
        }
        return false;
    }
    if (!runBlockerStep) {
        return step->id != _currentStepId;
    }
    if (DialogManager::instance().getState() == DialogManager::STATE_DEFAULT) {
        focusMapOnStepTarget(step, callback(this, &TutorialMobile::runStep));
    } else {
        waitForMapStep(step->id);
    }
    return true;
}

void TutorialMobile::waitForMapStep(int stepId) {
    forgetWaitingMapStep();
    _waitingMapStepId = stepId;
    _waitingMapStepIdTimeout =
        Clock::main()
            .delayCall(callback(this, &TutorialMobile::checkWaitingMapStep), WAITING_MAP_STEP_RECHECK_SECONDS)
            .id();
}

void TutorialMobile::forgetWaitingMapStep() {
    _waitingMapStepId = -1;
    Clock::main().removeById(std::exchange(_waitingMapStepIdTimeout, 0));
}

std::vector<Ref<BallMobile>> TutorialMobile::getBallsAlowedForBooster(int boosterId,
                                                                      const std::vector<Ref<BallMobile>>& balls) {
    const auto& level = GVars::currentLevel();
    const TutorialStepData* step = level ? instance().getStepForLevel(level->id(), true, false) : nullptr;
    if (!step || balls.empty()) {
        return balls;
    }
    std::vector<const BoosterAllowedCell*> cells;
    for (const Ref<BoosterAllowedCell>& cell : step->boostersCells) {
        if (cell->boosterId == boosterId || cell->boosterId == -1) {
            cells.push_back(cell);
        }
    }
    if (cells.empty()) {
        return balls;
    }
    std::vector<Ref<BallMobile>> allowed;
    for (const Ref<BallMobile>& ball : balls) {
        for (const BoosterAllowedCell* cell : cells) {
            if (ball && ball->position() == GridPoint{cell->x, cell->y}) {
                allowed.push_back(ball);
            }
        }
    }
    return allowed;
}

TutorialHint& TutorialMobile::hint() {
    if (!_hint) {
        _hint = make<TutorialHint>();
        _hint->setNextButtonHandler(callback(this, [this] { stepPassed(); }));
        _hint->setSkipButtonHandler(callback(this, [this] { skipStep(); }));
    }
    return *_hint;
}

TutorialArrows& TutorialMobile::arrows() {
    if (!_arrows) {
        _arrows = make<TutorialArrows>();
    }
    return *_arrows;
}

} // namespace skyrowan
