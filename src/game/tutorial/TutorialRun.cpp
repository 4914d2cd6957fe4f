// Running, passing and skipping the steps of `TutorialMobile`.
#include "engine/display/Display.h"
#include "engine/display/Stage.h"
#include "engine/display/input/TouchEvent.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/field/model/LevelInfo.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/boosters/BoosterRegistry.h"
#include "game/server/SocialFBMobile.h"
#include "game/session/GVars.h"
#include "game/shell/DisplayManager.h"
#include "game/tracking/TrackGame.h"
#include "game/tracking/TrackService_1.h"
#include "game/tutorial/BallsSwitchHelper.h"
#include "game/tutorial/TutorialAdapter.h"
#include "game/tutorial/TutorialArrows.h"
#include "game/tutorial/TutorialHint.h"
#include "game/tutorial/TutorialMobile.h"
#include "game/tutorial/TutorialProperties.h"
#include "game/tutorial/TutorialStepData.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/widgets/Spotlight.h"

#include <cmath>

namespace skyrowan {
namespace {

constexpr double NEXT_STEP_DELAY = 0.1;
constexpr double SKIP_BY_MASK_DELAY = 1;
constexpr double HINT_DISPOSE_DELAY = 1;
constexpr auto LEVEL_START_DIALOG = "LevelStartMobile";
constexpr auto JIGSAW_PIECE_ELEMENT = "JigsawPiece";

TutorialAdapter& adapter() {
    return TutorialAdapter::instance();
}

/// The first path of the step's element, or nothing.
std::string element(const TutorialStepData& step) {
    const auto paths = TutorialStepData::pathsOf(step.element);
    return paths.empty() ? std::string() : paths.front();
}

std::string touchPhaseName(TouchPhase phase) {
    return phase == TouchPhase::Began ? "began" : phase == TouchPhase::Ended ? "ended" : "";
}

/// The stage that the game draws on, which every touch of the game reaches, also one that lands on nothing.
Stage* gameStage() {
    Display* display = DisplayManager::displayFramework();
    return display ? display->stage().get() : nullptr;
}

bool isInside(const DisplayObject* object, const DisplayObject* container) {
    for (; object; object = object->parent()) {
        if (object == container) {
            return true;
        }
    }
    return false;
}

} // namespace

void TutorialMobile::startIngameStepsSequence() {
    _currentStepId = -1;
    _nextStepId = -1;
    const auto& level = GVars::currentLevel();
    if (!level) {
        return;
    }
    TutorialStepData* step = getStepForLevel(level->id(), true, level->jigsawLevelSettings() != nullptr);
    if (isStepAvailable(step)) {
        runStep(step);
    }
}

void TutorialMobile::runStep(TutorialStepData* step) {
    if (!step || (step->oneOff && step->shown)) {
        return;
    }
    _currentStepId = -1;
    _nextStepId = -1;
    Log::info(fmt::format("TutorialMobile | runStep | stepId: {} stepRealm:{}", step->id, step->realm));
    const Ref<TutorialStepData> running = step;
    if (isStepAvailable(step)) {
        _currentStepId = step->id;
        if (step->nextStepId > 0) {
            _nextStepId = step->nextStepId;
        }
        setVisible(true);
        step->shown = true;
        checkBooster(*step);
        if (step->hasMask()) {
            buildMask(*step);
            if (hasNoWayOut(*step)) {
                Log::warning(fmt::format("TutorialMobile | runStep | stepId: {} has no target on the screen and no "
                                         "button, so it is skipped",
                                         step->id));
                stepPassed(false, true);
                return;
            }
            if (step->is(TutorialStepData::TYPE_FIELD) && !step->jigsaw) {
                setBallsSwitches(*step);
            }
        } else {
            hideMask();
        }
        showArrows(*step);
        showHint(*step);
        if (listensToStage(*step)) {
            listenToStage(step->skipByMask);
        }
        if (step->hideAllDialogs) {
            DialogManager::instance().hideAllDialogs(true);
        }
        adapter().placeTutorialSpriteAtCorrectLayer(this);
        listenToPass(*step);
    }
    _isActive =
        _isActive || (_mask && _mask->visible()) || (_hint && _hint->visible()) || (_arrows && _arrows->visible());
}

void TutorialMobile::listenToPass(TutorialStepData& step) {
    removePassListeners();
    if (step.boosterId != -1) {
        adapter().addBoosterSelectedListener(callback(this, &TutorialMobile::onPassEvent));
    } else if (step.is(TutorialStepData::TYPE_FIELD)) {
        adapter().addBallsSwapEndListener(callback(this, &TutorialMobile::onBallsSwapped));
        adapter().addFieldStepCompleteListener(callback(this, &TutorialMobile::onPassEvent));
    } else if (step.is(TutorialStepData::TYPE_DIALOG) && step.dialog == LEVEL_START_DIALOG) {
        adapter().addGotoGameListener(callback(this, &TutorialMobile::onPassEvent));
    } else if (step.is(TutorialStepData::TYPE_PANEL) && step.dialog) {
        adapter().addDialogElementTouchListener(callback(this, &TutorialMobile::onPanelTouch),
                                                adapter().getStatePanelElement(*step.dialog, ""));
    }
}

void TutorialMobile::removePassListeners() {
    adapter().removeBoosterSelectedListener();
    adapter().removeBallsSwapEndListener();
    adapter().removeFieldStepCompleteListener();
    adapter().removeGotoGameListener();
    adapter().removeDialogElementTouchListener();
}

void TutorialMobile::stepPassed(bool conditionMet, bool forceSetDone) {
    _isActive = false;
    const Ref<TutorialStepData> step = currentStep();
    if (!step) {
        return;
    }
    checkSpecialConditions(*step);
    track(*step, conditionMet);
    finishCurrentStep(false, forceSetDone);
    Clock::main().delayCall(callback(this, &TutorialMobile::runNextStep), NEXT_STEP_DELAY);
}

void TutorialMobile::track(const TutorialStepData& step, bool completed) const {
    const auto& level = GVars::currentLevel();
    const int levelId = level ? level->id() : -1;
    const char* what = completed ? "completeTutorial" : "skipTutorial";
    try {
        TrackService_1& service = TrackGame::instance().ts1();
        const std::string stepText = std::to_string(step.id);
        const std::string levelType = level ? level->levelType() : "";
        if (completed) {
            service.completeTutorial(toUint32(levelId), GVars::realm(), levelType, stepText);
        } else {
            service.skipTutorial(toUint32(levelId), GVars::realm(), levelType, stepText);
        }
    } catch (const std::exception&) {
        Log::error(fmt::format("Can not track '{}' for step {} on level {}", what, step.id, levelId));
    }
}

void TutorialMobile::finishCurrentStep(bool isForce, bool forceSetDone) {
    _isActive = false;
    adapter().resetJigsawPiece();
    removePassListeners();
    const Ref<TutorialStepData> step = currentStep();
    setTutorialDone(_currentStepId, forceSetDone);
    hideArrows(isForce);
    adapter().setGamePersonageVisibile(true);
    removeMask();
    stopStageListening();
    if (!isForce) {
        BallsSwitchHelper::setCorrectBallsSwitches();
    }
    if (step) {
        Log::info(fmt::format("TutorialMobile | finishCurrentStep | stepId: {} isForce:{} forceSetDone:{}", step->id,
                              isForce, forceSetDone));
        sendTrackRecord(*step);
    }
    if (!step || step->nextStepId == -1) {
        _currentStepId = -1;
        _nextStepId = -1;
    }
    if (_hint) {
        _nextStepId == -1 ? _hint->disposeView(HINT_DISPOSE_DELAY) : _hint->setVisible(false);
    }
}

void TutorialMobile::sendTrackRecord(const TutorialStepData& step) const {
    if (!step.track) {
        return;
    }
    if (step.track->type == TutorialStepTrackData::COMPLETE) {
        SocialFBMobile::trackTutorialComplete();
    } else if (step.track->type == TutorialStepTrackData::START_FUNNEL && !step.track->startFunnelStepName.empty()) {
        const auto& level = GVars::currentLevel();
        TrackGame::instance().ts1().startFunnel(toUint32(level ? level->id() : -1), step.track->startFunnelStepName);
    }
}

void TutorialMobile::runNextStep() {
    removePassListeners();
    TutorialStepData* next = getStepById(_nextStepId);
    if (next && isStepAvailable(next)) {
        runStep(next);
    }
}

void TutorialMobile::skipStep(bool isForce, bool forceSetDone) {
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
            track(*step, false);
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
    if (goToGame && step && (step->is(TutorialStepData::TYPE_FIELD) || step->hasPlace(TutorialStepData::PLACE_GAME))) {
        return;
    }
    skipStep(true, false);
    _currentStepId = -1;
    forgetWaitingMapStep();
}

void TutorialMobile::triggerHandler(EventTrigger* trigger, int stepId) {
    if (stepId != -1 && stepId != _currentStepId && currentStep()) {
        finishCurrentStep();
    }
    TutorialStepData* owner = getStepByTrigger(trigger);
    if (trigger->showDialog && owner && isStepAvailable(owner)) {
        adapter().showDialog(*trigger->showDialog, trigger->data());
    }
    if (owner && owner->is(TutorialStepData::TYPE_EVENT)) {
        const int previous = std::exchange(_currentStepId, owner->id);
        finishCurrentStep(false, true);
        _currentStepId = previous;
    }
    _nextStepId = stepId != -1 ? stepId : _currentStepId;
    if (owner && std::ranges::count(owner->relatedSteps, _nextStepId) > 0 && isStepAvailable(owner)) {
        finishCurrentStep(false, true);
        _nextStepId = owner->nextStepId;
    }
    runNextStep();
}

void TutorialMobile::buildMask(TutorialStepData& step) {
    removeMask();
    _mask = getStepMask(&step);
    if (step.hint && (step.hint->nextBtn || step.skipByMask)) {
        const Callback<> listen = callback(this, [this] {
            if (_mask) {
                _mask->addEventListener(TouchEvent::TOUCH, callback(this, &TutorialMobile::onStageTouch));
            }
        });
        if (step.skipByMask) {
            Clock::main().delayCall(listen, SKIP_BY_MASK_DELAY);
        } else {
            listen();
        }
    }
    addChildAt(_mask, 0);
}

void TutorialMobile::hideMask() {
    if (_mask) {
        _mask->setVisible(false);
        _mask->removeEventListeners(TouchEvent::TOUCH);
    }
}

void TutorialMobile::removeMask() {
    if (const Ref<Spotlight> mask = std::exchange(_mask, nullptr)) {
        mask->removeEventListeners(TouchEvent::TOUCH);
        mask->removeFromParent(true);
    }
}

bool TutorialMobile::hasNoWayOut(const TutorialStepData& step) const {
    const bool hasButton = step.hint && (step.hint->nextBtn || step.hint->skipBtn);
    return _mask && _mask->objectsCount() == 0 && !hasButton && !step.skipByMask;
}

bool TutorialMobile::listensToStage(const TutorialStepData& step) const {
    if (step.hasMask()) {
        return step.skipByMask;
    }
    const bool hasNoHintButton = !step.hint || (!step.hint->nextBtn && !step.hint->skipBtn);
    const bool hasNoArrow = !step.arrow && !step.arrow2;
    return hasNoHintButton != hasNoArrow;
}

void TutorialMobile::listenToStage(bool later) {
    if (later) {
        Clock::main().delayCall(callback(this, &TutorialMobile::startStageListening), SKIP_BY_MASK_DELAY);
    } else {
        startStageListening();
    }
}

void TutorialMobile::startStageListening() {
    if (Stage* stage = gameStage()) {
        stage->addEventListener(TouchEvent::TOUCH, callback(this, &TutorialMobile::onStageTouch));
        _listensToStage = true;
    }
}

void TutorialMobile::stopStageListening() {
    if (Stage* stage = gameStage(); stage && _listensToStage) {
        stage->removeEventListener(TouchEvent::TOUCH, callback(this, &TutorialMobile::onStageTouch));
    }
    _listensToStage = false;
}

void TutorialMobile::onStageTouch(TouchEvent& event) {
    const Ref<TutorialStepData> step = currentStep();
    if (!step || !step->skipByMask || !_isActive) {
        return;
    }
    Touch* touch = event.getTouch(as<DisplayObject>(event.currentTarget()), TouchPhase::Began);
    touch = touch ? touch : event.getTouch(as<DisplayObject>(event.currentTarget()), TouchPhase::Ended);
    if (!touch) {
        return;
    }
    DisplayObject* target = touch->target();
    const bool reachesOverlay = _mask && event.currentTarget() == _mask.get();
    const bool isOutside = !isInside(target, this);
    if (!reachesOverlay && !isOutside) {
        return;
    }
    if (_hint && _hint->view() && isInside(target, _hint->view())) {
        return;
    }
    const bool isMet = !_mask || target == _mask.get() || touchPhaseName(touch->phase()) == step->touchPhase;
    if (isStepAvailable(step)) {
        stepPassed(isMet, step->is(TutorialStepData::TYPE_PANEL));
    }
}

void TutorialMobile::onPanelTouch(TouchEvent& event) {
    setVisible(false);
    const Ref<TutorialStepData> step = currentStep();
    if (!step || !step->is(TutorialStepData::TYPE_PANEL) || !step->dialog) {
        return;
    }
    const Touch* touch = event.getTouch(as<DisplayObject>(event.currentTarget()), TouchPhase::Ended);
    const DisplayObject* target = touch ? touch->target() : nullptr;
    std::vector<const DisplayObject*> elements;
    for (const std::string& path : TutorialStepData::pathsOf(step->element)) {
        elements.push_back(adapter().getStatePanelElement(*step->dialog, path));
    }
    if (!step->element) {
        elements.push_back(adapter().getStatePanelElement(*step->dialog, ""));
    }
    const bool isOnTarget = std::ranges::any_of(
        elements, [target](const DisplayObject* element) { return element && isInside(target, element); });
    if (isOnTarget) {
        stepPassed(true, step->passByTouchTarget);
    } else {
        finishCurrentStep();
    }
}

void TutorialMobile::onBallsSwapped() {
    const TutorialStepData* step = currentStep();
    hideArrows(!step || !getStepById(step->nextStepId));
    hideMask();
    if (_hint) {
        _hint->setVisible(false);
    }
}

DisplayObject* TutorialMobile::stepTarget(const TutorialStepData& step) const {
    const std::string element = TutorialStepData::pathsOf(step.element).empty()
                                    ? std::string()
                                    : TutorialStepData::pathsOf(step.element).front();
    if (step.is(TutorialStepData::TYPE_PANEL) || step.is(TutorialStepData::TYPE_MAP)) {
        return step.dialog ? adapter().getStatePanelElement(*step.dialog, element)
                           : adapter().getDisplayObjectByName(element);
    }
    if (step.boosterId >= 0) {
        return adapter().getBoosterSlot(step.boosterId, step.is(TutorialStepData::TYPE_FIELD));
    }
    if (step.dialog && step.element) {
        return adapter().getDialogViewElement(*step.dialog, element);
    }
    return adapter().getDisplayObjectByName(element);
}

void TutorialMobile::showArrows(TutorialStepData& step) {
    Ref<TutorialStepArrowData> arrow = step.arrow;
    if (arrow && (!arrow->x || !arrow->y)) {
        arrow = make<TutorialStepArrowData>(SerializableObject::copyObject(Value(step.arrow)));
        if (const Ref<DisplayObject> target = stepTarget(step)) {
            if (!target->stage() && step.addTargetToMask && !stage()) {
                adapter().placeTutorialSpriteAtCorrectLayer(this);
            }
            Rectangle bounds = target->stage() ? target->getBounds(target->stage()) : target->getBounds(target);
            const Rectangle own = target->getBounds(target);
            const double widthRatio = own.width > 0 ? bounds.width / own.width : 1;
            const double heightRatio = own.height > 0 ? bounds.height / own.height : 1;
            if (!step.is(TutorialStepData::TYPE_FIELD)) {
                const Rectangle screen{0, 0, static_cast<double>(DisplayManager::stageWidth()),
                                       static_cast<double>(DisplayManager::stageHeight())};
                bounds = bounds.intersection(screen);
            }
            arrow->x = bounds.x + std::floor(bounds.width / 2);
            arrow->y = bounds.y + std::floor(bounds.height / 2);
            // The hand of a jigsaw step glides on from the piece to its place on the board.
            if (step.jigsaw && element(step) == JIGSAW_PIECE_ELEMENT) {
                if (const auto offset = adapter().getJigsawPieceTargetPosition()) {
                    arrow->x2 = *arrow->x + offset->x * widthRatio;
                    arrow->y2 = *arrow->y + offset->y * heightRatio;
                }
            }
        }
    }
    for (const Ref<Image>& image : arrows().getArrows(arrow, step.arrow2)) {
        addChild(image);
    }
    arrows().setVisible(true);
}

void TutorialMobile::hideArrows(bool isForce) {
    if (!_arrows) {
        return;
    }
    const TutorialStepData* step = currentStep();
    if (!isForce && step && getStepById(step->nextStepId)) {
        _arrows->setVisible(false);
    } else {
        _arrows->remove();
    }
}

void TutorialMobile::showHint(TutorialStepData& step) {
    DisplayObject* view = hint().getView(&step);
    if (!view) {
        return;
    }
    view->setVisible(true);
    addChild(view);
    if (step.hidePersonage) {
        adapter().setGamePersonageVisibile(false);
    }
}

void TutorialMobile::checkBooster(const TutorialStepData& step) {
    if (!step.is(TutorialStepData::TYPE_FIELD) || step.boosterId < 0) {
        return;
    }
    const Ref<BoosterMobile> booster = BoosterRegistry::getBoosterByType(step.boosterId);
    if (booster && booster->count() <= 0) {
        booster->setCount(1);
        BoosterMobile::setCheat(true);
        booster->updateCount();
    }
}

void TutorialMobile::checkSpecialConditions(const TutorialStepData& step) {
    if (step.is(TutorialStepData::TYPE_CUSTOM)) {
        return;
    }
    const Value gingerman = Config::getTutorialConfig("stepGingerman");
    if (step.id == (gingerman.isAbsent() ? 0 : gingerman.toInt())) {
        adapter().makeGingermanTakeStep();
    }
    const Value basket = Config::getTutorialConfig("stepBasket");
    if (basket.size() >= 3) {
        if (step.id == basket[0].toInt()) {
            adapter().emptyBasket(basket[1].toInt(), basket[2].toInt());
        } else if (step.id == basket[0].toInt() - 1) {
            adapter().shakeBasket(basket[1].toInt(), basket[2].toInt());
        }
    }
}

void TutorialMobile::setBallsSwitches(const TutorialStepData& step) {
    BallsSwitchHelper::setAlowedSwitches(BallsSwitchHelper::getAlowedStepCells(step.arrow, step.arrow2));
    BallsSwitchHelper::setNoneSwitches(BallsSwitchHelper::getNotAlowedStepCells(*step.mask));
}

} // namespace skyrowan
