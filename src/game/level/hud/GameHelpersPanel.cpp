/*
 * Builds a slot for each enabled helper, places the available ones and ties them to the level's
 * charging conditions. buildSlots makes the slots and, unless an unlock preview is due, requests
 * the start states through a delayed call. setHelperStartStates then gives each slot its condition
 * or makes it available, and starts the rotating locked animation. The flag _initStartStates lets
 * that step run once per build and keeps condition events out until then. A change of orientation
 * saves the conditions, lets the base class switch, and puts them back.
 */
#include "game/level/hud/GameHelpersPanel.h"

#include "engine/core/Error.h"
#include "engine/display/DisplayObject.h"
#include "engine/time/Chance.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "foundation/utils/ArrayUtils.h"
#include "game/level/hud/helpers/GameHelpersSlot.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/levels/TaskFlags.h"
#include "game/rules/farm/HelperUnlockPreviewController.h"
#include "game/rules/goals/tasks/GameHelperTasks.h"
#include "game/rules/helpers/GameHelperActions.h"
#include "game/rules/helpers/GameHelperConditionsConverter.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shop/Shop.h"
#include "game/ui/views/DialogView.h"

#include <algorithm>

namespace skyrowan {
namespace {

// Id 0 counts as a helper; a negative id means that no preview is due.
bool previewIsDue() {
    return HelperUnlockPreviewController::helperIdForShowUnlockPreview() >= 0;
}

Value levelHelperBlock() {
    const auto& level = context().flags().currentLevel;
    return level ? level->gameHelperConditions() : Value();
}

/// A helper bought for a level that charges no helper would never act there, so such a level sells none.
bool isHelperBuyingEnable() {
    const auto& level = context().flags().currentLevel;
    return GameHelperActions::isHelperBuyingEnable() && level &&
           (level->type() & TaskFlags::TASK_FLAG_GAME_HELPER_TASK) != 0;
}

} // namespace

void GameHelpersPanel::construct(std::string name, bool needStartStateDelay) {
    PanelController::construct(name.empty() ? std::string(PANEL_NAME) : std::move(name));
    _needStartStateDelay = needStartStateDelay;
}

// Read on first use and kept, so later calls return the same record.
const GameHelpersPanelConfig& GameHelpersPanel::config() {
    if (!_config) {
        _config = make<GameHelpersPanelConfig>(Config::getAnimationConfig("GameHelpersPanel"));
    }
    return *_config;
}

void GameHelpersPanel::initViewElements() {
    PanelController::initViewElements();
    buildSlots();
}

void GameHelpersPanel::update() {
    PanelController::update();
    if (_view) {
        buildSlots();
    }
}

// The rotation timer goes first, so that it cannot fire later and start a second rotation over a
// new set of slots.
void GameHelpersPanel::disposeSlots() {
    _rotation.cancel();
    for (const auto& slot : _helpersSlots) {
        slot->dispose();
    }
    _helpersSlots.clear();
}

void GameHelpersPanel::buildSlots() {
    // Cleared so that the new slots can receive start states; otherwise setHelperStartStates would
    // return at once.
    _initStartStates = false;
    disposeSlots();
    const std::vector<int>* ids = GameHelperActions::enableHelperIds();
    // An empty list is an error even without a view. arrangeSlots dereferences the same list
    // unchecked, so this test has to come before it.
    if (!ids || ids->empty()) {
        throw Error("GameHelpersPanel| helpers are empty");
    }
    if (_view) {
        for (const int id : *ids) {
            const std::string suffix = std::to_string(id);
            const auto slot = make<GameHelpersSlot>(_view.get(), SLOT_PATH + suffix, BOTTOM_SLOT_PATH + suffix,
                                                    TOP_SLOT_PATH + suffix, id);
            if (GameHelperActions::isAvailableHelperById(id)) {
                slot->setStartState();
                slot->setPriceValue(context().get<Shop>().getSoftItemPrice(id));
            } else {
                slot->setNotAvailableState();
            }
            _helpersSlots.push_back(slot);
        }
    }
    arrangeSlots();
    // While a preview is due the slots keep the state set above, until updateHelperStartStates is
    // called from outside.
    if (!previewIsDue()) {
        updateHelperStartStates();
    }
}

// Gives the available slots consecutive places and hides the others. It runs once after the build
// and again when conditions are set, because a condition moves a slot forward.
void GameHelpersPanel::arrangeSlots() {
    if (!_view) {
        return;
    }
    std::vector<const GameHelpersSlot*> shown;
    // Walks the ids and not _helpersSlots, whose order is shuffled later, so the places stay the
    // same from one call to the next.
    for (const int id : *GameHelperActions::enableHelperIds()) {
        const auto slot = std::ranges::find_if(_helpersSlots, [id](const auto& each) { return each->id() == id; });
        if (slot != _helpersSlots.end() && !(*slot)->notAvailable()) {
            shown.push_back(slot->get());
        }
    }
    // Slots with a condition come first and both halves keep their order: for ids 3, 5 and 7 with
    // a condition on 7 the places 0, 1 and 2 go to 7, 3 and 5.
    std::ranges::stable_partition(shown, [](const GameHelpersSlot* slot) { return slot->taskCondition() != nullptr; });
    const Ref<DisplayObject> unit = _view->getDisplayByName(PLACE_UNIT_PATH);
    for (const auto& slot : _helpersSlots) {
        const auto at = std::ranges::find(shown, slot.get());
        // A slot has no place when it is not available, when the view lacks the unit element, or
        // when there are more shown slots than places. All three cases hide it.
        const Ref<DisplayObject> place = at == shown.end() || !unit
                                             ? nullptr
                                             : _view->getDisplayByName(PLACE_PATH + std::to_string(at - shown.begin()));
        const std::string suffix = std::to_string(slot->id());
        // A slot is spread over three layers; each part that the view has gets the same position
        // and scale, so they stay aligned.
        for (const std::string& root : {SLOT_PATH + suffix, BOTTOM_SLOT_PATH + suffix, TOP_SLOT_PATH + suffix}) {
            const Ref<DisplayObject> element = _view->getDisplayByName(root);
            if (!element) {
                continue;
            }
            element->setVisible(place != nullptr);
            if (place) {
                const Rectangle spot = place->getBounds(place->parent());
                element->setX(spot.x);
                element->setY(spot.y);
                // The scale is relative to the unit's width: a place 90 wide and a unit 60 wide
                // give 1.5.
                element->setScale(spot.width / unit->getBounds(unit->parent()).width);
            }
        }
    }
}

void GameHelpersPanel::updateHelperStartStates() {
    // Each request allows a full number of ready animations again.
    _countShowingReadyAnimations = MAX_COUNT_SHOWING_READY_ANIMATIONS;
    double delay = 0;
    if (_needStartStateDelay) {
        delay = previewIsDue() ? config().startAnimWithPreviewDelay : config().startAnimDelay;
    }
    _startStates.hold(Clock::main().delayCall(callback(this, [this] { setHelperStartStates(); }), delay));
}

// Without an argument the conditions come from the level and its start charge is taken off.
// updateOrientation passes its own list, whose counts are used as they are.
void GameHelpersPanel::setHelperStartStates(const std::optional<TaskConditions>& conditions) {
    // A second request for the same build ends here, such as a delayed call that fires after
    // updateOrientation has already applied the states.
    if (std::exchange(_initStartStates, true)) {
        return;
    }
    const Value block = levelHelperBlock();
    const TaskConditions list = conditions ? *conditions : GameHelperTasks::getConditions(block);
    const int startCharge = conditions ? 0 : GameHelperConditionsConverter::getStartCharge(block);
    const bool buyingEnabled = isHelperBuyingEnable();
    for (const auto& slot : _helpersSlots) {
        const auto own = std::find_if(list.begin(), list.end(), [&slot](const Ref<TaskConditionModel>& condition) {
            return condition && condition->id() == slot->id();
        });
        // A helper that the level does not charge needs no condition and is only offered, for sale
        // if buying is enabled.
        if (own == list.end()) {
            slot->setAvailableState(buyingEnabled);
            continue;
        }
        slot->setDisabledState();
        // The slot gets the condition at its full count first and again after the start charge is
        // taken off. A count of 10 with a start charge of 3 becomes 7; a count of 2 becomes 0,
        // never negative.
        slot->setTaskCondition(*own);
        (*own)->setCount(std::max(0, (*own)->count() - startCharge));
        updateHelperTaskCondition(*own);
    }
    // Needed again here, as the conditions just set decide which slots come first.
    arrangeSlots();
    // Changes only the order in which the locked animation visits the slots, not where they stand.
    ArrayUtils::shuffleVector<ShowChance>(_helpersSlots);
    startRepeatedAnimation();
}

void GameHelpersPanel::activate() {
    PanelController::activate();
    EventDispatcher& bus = context().bus();
    _whileActive.listen(bus, GameEvents::TASK_CONDITION_CHANGED, callback(this, &GameHelpersPanel::onConditionChanged));
    _whileActive.listen(bus, GameEvents::TASK_CONDITION_SET_START_VALUE,
                        callback(this, &GameHelpersPanel::onConditionChanged));
    _whileActive.listen(bus, GameEvents::HELPER_READY_ANIMATION, callback(this, &GameHelpersPanel::onReadyAnimation));
    _whileActive.listen(bus, GameEvents::HELPER_ACTION, callback(this, &GameHelpersPanel::onHelperAction));
}

void GameHelpersPanel::deactivate() {
    _whileActive.cancel();
    PanelController::deactivate();
}

void GameHelpersPanel::destroy() {
    _startStates.cancel();
    disposeSlots();
    deactivate();
    PanelController::destroy();
}

void GameHelpersPanel::onConditionChanged(const Value& data) {
    auto* condition = data["condition"].toObject<TaskConditionModel>();
    // Before the start states are applied a change is dropped, since a slot without a condition
    // would take it on its id alone.
    if (_initStartStates && condition) {
        updateHelperTaskCondition(condition);
    }
}

void GameHelpersPanel::updateHelperTaskCondition(TaskConditionModel* condition) {
    for (const auto& slot : _helpersSlots) {
        const TaskConditionModel* followed = slot->taskCondition();
        // A slot that follows a condition accepts only one with the same id, key and flag; a slot
        // without one accepts any condition of its helper.
        const bool matches = followed ? followed->id() == condition->id() &&
                                            followed->conditionKey() == condition->conditionKey() &&
                                            followed->taskFlag() == condition->taskFlag()
                                      : slot->id() == condition->id();
        if (matches) {
            slot->setTaskCondition(condition);
        }
    }
}

void GameHelpersPanel::onReadyAnimation(const Value& helperId) {
    const bool anyPlaying = std::any_of(_helpersSlots.begin(), _helpersSlots.end(),
                                        [](const auto& slot) { return slot->readyAnimationPlaying(); });
    // Requests are dropped, not queued, while an animation plays or once the allowance is used up.
    // With an allowance of 2, a third request does nothing until updateHelperStartStates resets
    // it.
    if (anyPlaying || _countShowingReadyAnimations <= 0) {
        return;
    }
    --_countShowingReadyAnimations;
    // The loop runs over a copy, which keeps the slots alive and the iteration valid whatever the
    // call does to _helpersSlots.
    for (const auto& slot : std::vector(_helpersSlots)) {
        if (slot->id() == helperId.toInt()) {
            slot->playShowReadyAnimation();
        }
    }
}

void GameHelpersPanel::onHelperAction(const Value& data) {
    for (const auto& slot : std::vector(_helpersSlots)) {
        if (data.has("id") && slot->id() == data["id"].toInt()) {
            slot->showStrike();
        }
    }
}

// Stops the slot at lastIndex, then starts the next one that agrees to play and schedules itself
// with that index. With -1 nothing is stopped and the search begins at slot 0.
void GameHelpersPanel::startRepeatedAnimation(int lastIndex) {
    const int size = static_cast<int>(_helpersSlots.size());
    if (lastIndex >= 0 && lastIndex < size) {
        _helpersSlots[static_cast<std::size_t>(lastIndex)]->stopHelperLockedAnimation();
    }
    const int next = lastIndex + 1 >= size ? 0 : lastIndex + 1;
    for (int index = next; index < size; ++index) {
        if (_helpersSlots[static_cast<std::size_t>(index)]->startHelperLockedAnimation()) {
            _rotation.hold(Clock::main().delayCall(callback(this, [this, index] { startRepeatedAnimation(index); }),
                                                   config().lockedAnimDelay));
            return;
        }
    }
    // No slot from next onwards would play, so the search starts over once from slot 0. With three
    // slots and lastIndex 1, a refusal by slot 2 leads to trying 0, 1 and 2. If that pass also
    // fails, next is 0 and the rotation ends, which bounds the recursion.
    if (next > 0) {
        startRepeatedAnimation(-1);
    }
}

void GameHelpersPanel::updateOrientation(bool isLandscape) {
    if (isLandscape == _isLandscapeOrientation) {
        PanelController::updateOrientation(isLandscape);
        return;
    }
    // Both lists are filled before the base class switches, because a rebuild disposes of the
    // slots they are read from.
    TaskConditions carried;
    TaskConditions current;
    for (const auto& slot : _helpersSlots) {
        const TaskConditionModel* followed = slot->taskCondition();
        if (!followed) {
            continue;
        }
        const auto full = make<TaskConditionModel>(followed->taskFlag(), followed->conditionKey(), slot->totalCount(),
                                                   followed->id());
        carried.push_back(full);
        // An activated slot restarts from its total, the others resume their own count. With a
        // total of 10 and a count of 4, the slot is set to 10 and then to 4; if activated, it
        // stays at 10.
        current.push_back(slot->activated() ? Ref<TaskConditionModel>(full)
                                            : Ref<TaskConditionModel>(slot->taskCondition()));
    }
    // Read before the base call, as buildSlots clears the flag.
    const bool wereApplied = _initStartStates;
    PanelController::updateOrientation(isLandscape);
    // Before the first start states there is nothing to carry: the pending request applies them.
    if (!wereApplied) {
        return;
    }
    // The full counts go in first to set up the slots; the loop below then restores the progress.
    setHelperStartStates(carried);
    for (const auto& condition : current) {
        updateHelperTaskCondition(condition);
    }
}

std::optional<Rectangle> GameHelpersPanel::getTargetPosition(const std::string& key, int taskFlag, int helperId) {
    const GameHelpersSlot* taken = nullptr;
    for (const auto& slot : _helpersSlots) {
        const TaskConditionModel* followed = slot->taskCondition();
        // Any one of the three criteria is enough. A slot without a condition never matches, not
        // even by its helper id.
        const bool matches = followed && (followed->conditionKey() == key || followed->taskFlag() == taskFlag ||
                                          followed->id() == helperId);
        if (matches) {
            taken = slot.get();
        }
    }
    return taken ? std::optional<Rectangle>(taken->getTargetBounds()) : std::nullopt;
}

} // namespace skyrowan
