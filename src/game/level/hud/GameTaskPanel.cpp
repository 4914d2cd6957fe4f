/*
 * Shows the level's goals by matching each goal condition to an element of the view. initSlots
 * waits until there are goals and a view with a size, then replaces the old slots through
 * buildSlots. It also listens for the goals being initialized, so a new set of goals builds the
 * slots again. While the panel is active, changed conditions go to the matching slot and play a
 * sound. Other code can ask where a goal lies or have it animated.
 */
#include "game/level/hud/GameTaskPanel.h"

#include "engine/time/Clock.h"
#include "game/level/hud/goals/GameTaskSlot.h"
#include "game/records/levels/TaskConditionModel.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/sound/Sounds.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {
namespace {

constexpr double RETRY_DELAY = 0.5;
constexpr std::string_view PUZZLE_SLOT = "interactiveLayer.taskSingle";

/// A view may hold one group of slots for each number of goals.
std::string groupFor(std::size_t goalCount) {
    // The number in the name is one less than the count: three goals use taskCounter2. The count
    // must be at least 1, as it is unsigned.
    return fmt::format("interactiveLayer.taskCounter{}", goalCount - 1);
}

/// Puts a slot where another element lies, whatever their parents.
void moveOnto(DisplayObject* slot, const DisplayObject& place) {
    if (!slot || !slot->parent() || !place.parent()) {
        return;
    }
    // Goes through global coordinates. With unscaled parents, a place at (10, 20) in a parent at
    // (100, 0) is (110, 20) globally, and (60, 20) for a slot whose parent is at (50, 0).
    const Point there = slot->parent()->globalToLocal(place.parent()->localToGlobal({place.x(), place.y()}));
    slot->moveTo(there.x, there.y);
}

} // namespace

void GameTaskPanel::initViewElements() {
    initSlots();
}

void GameTaskPanel::initSlots() {
    context().bus().addEventListener(GameEvents::GAME_TASKS_INITIALIZED, callback(this, &GameTaskPanel::initSlots));
    // A waiting retry is dropped, as this call does its work, for example when the goals' event
    // arrives first.
    _retry.cancel();
    const Conditions conditions = GameTasksMobile::getTasksConditions();
    // Leaving here, or at the size check below, keeps the present slots: they are released only
    // when new ones can be built.
    if (conditions.empty() || !_view || (context().level().endGameInitialized && !GameTasksMobile::isGameEnded())) {
        return;
    }
    // A view without a size is not filled yet; the method calls itself again after the delay until
    // both sides are non-zero.
    if (_view->width() == 0 || _view->height() == 0) {
        _retry.hold(Ref(&Clock::main().delayCall(callback(this, &GameTaskPanel::initSlots), RETRY_DELAY)));
        return;
    }
    releaseSlots();
    buildSlots(conditions);
}

// Needs a view and at least one condition, both checked by initSlots.
void GameTaskPanel::buildSlots(const Conditions& conditions) {
    // Stops at the first missing number, so the groups must be numbered without gaps from
    // taskCounter0. addSlot shows the group in use again.
    for (std::size_t goalCount = 1; _view->getElementByName(groupFor(goalCount)); ++goalCount) {
        _view->setElementVisible(groupFor(goalCount), false);
    }
    bool hasPuzzle = false;
    // Runs over the view's elements and not the goals, so that spare ones are hidden too: with two
    // goals and four elements, 2 and 3 stay hidden. A goal beyond the last element gets no slot.
    for (std::size_t index = 0; const auto element = slotElement(conditions.size(), index); ++index) {
        element->setVisible(false);
        if (index >= conditions.size()) {
            continue;
        }
        if (is<TaskConditionalInteractiveModel>(conditions[index])) {
            hasPuzzle = true;
            // The puzzle's own element takes the place of the goal it stands for, so that beside other goals its
            // wide count clears the next one.
            const auto puzzle = _view->getDisplayByName(PUZZLE_SLOT);
            moveOnto(puzzle.get(), *element);
            addSlot(make<GameTaskSlotInteractive>(), puzzle.get(), conditions[index]);
        } else {
            addSlot(make<GameTaskSlot>(), element, conditions[index]);
        }
    }
    _view->setElementVisible("background.ingameMovesPanelBGNormal", !hasPuzzle);
    _view->setElementVisible("background.ingameMovesPanelBGPuzzle", hasPuzzle);
    _view->setElementVisible(PUZZLE_SLOT, hasPuzzle);
    // Comes last, when the visibility of groups and backgrounds is settled.
    _view->updateAlignGroup();
}

Ref<DisplayObject> GameTaskPanel::slotElement(std::size_t goalCount, std::size_t index) const {
    const auto grouped = _view->getDisplayByName(fmt::format("{}.task{}", groupFor(goalCount), index));
    // The fallback is decided for each index: a view without the group for this count, or with
    // fewer elements in it, supplies plain task elements.
    return grouped ? grouped : _view->getDisplayByName(fmt::format("interactiveLayer.task{}", index));
}

void GameTaskPanel::addSlot(Ref<GameTaskSlot> slot, DisplayObject* element, TaskConditionModel* condition) {
    auto* container = as<DisplayObjectContainer>(element);
    // Slots enter _slots only with a condition, which onConditionChanged and slotsOf rely on when
    // they dereference it.
    if (!container || !condition) {
        return;
    }
    if (DisplayObject* group = container->parent()) {
        group->setVisible(true);
        // Only a fully transparent group is made opaque; an alpha of 0.5 stays 0.5.
        group->setAlpha(group->alpha() == 0 ? 1 : group->alpha());
    }
    slot->setView(container);
    slot->setTaskCondition(condition);
    _slots.push_back(std::move(slot));
}

void GameTaskPanel::releaseSlots() {
    // The list is emptied before the first release, so nothing called from there finds a slot that
    // is being released.
    for (GameTaskSlot* slot : std::exchange(_slots, {})) {
        slot->release(false);
    }
}

void GameTaskPanel::onConditionChanged(const Value& data) {
    auto* changed = data["condition"].toObject<TaskConditionModel>();
    if (!changed) {
        return;
    }
    for (GameTaskSlot* slot : _slots) {
        const TaskConditionModel& shown = *slot->taskCondition();
        // Key and flag must both match here, unlike in slotsOf, and only the first such slot is
        // updated.
        if (shown.conditionKey() != changed->conditionKey() || shown.taskFlag() != changed->taskFlag()) {
            continue;
        }
        slot->setTaskCondition(changed);
        if (GameTasksMobile::isConditionComplete(changed->conditionKey())) {
            // A completed goal has its own sound. Progress on a boss goal is silent until it
            // completes.
            context().get<Sounds>().playSound("sound_task_completed");
        } else if (changed->taskFlag() != GameTasksMobile::TASK_FLAG_BOSS_TASK) {
            context().get<Sounds>().playSound("sound_task_update");
        }
        return;
    }
}

std::vector<Ref<GameTaskSlot>> GameTaskPanel::slotsOf(std::string_view key, int taskFlag) const {
    auto matching = _slots;
    std::erase_if(matching, [&](const GameTaskSlot* slot) {
        // A slot is dropped only if both differ, so the key or the flag alone is enough to match.
        return slot->taskCondition()->conditionKey() != key && slot->taskCondition()->taskFlag() != taskFlag;
    });
    return matching;
}

std::optional<Rectangle> GameTaskPanel::getTargetPosition(std::string_view key, int taskFlag, const Value& meta) const {
    std::optional<Rectangle> area;
    for (const GameTaskSlot* slot : slotsOf(key, taskFlag)) {
        // The last slot with bounds wins, and one without bounds keeps the earlier area. If no
        // slot has bounds the result is an empty rectangle; it is none only when no slot matches.
        area = slot->getTargetBounds(meta).value_or(area.value_or(Rectangle()));
    }
    return area;
}

void GameTaskPanel::animateTask(std::string_view key, int taskFlag) {
    for (GameTaskSlot* slot : slotsOf(key, taskFlag)) {
        slot->animate();
    }
}

void GameTaskPanel::releaseViewElements() {
    _oldViewName.clear();
    releaseSlots();
}

void GameTaskPanel::update() {
    releaseViewElements();
    updateOrientation(_isLandscapeOrientation);
}

void GameTaskPanel::activate() {
    PanelController::activate();
    context().bus().addEventListener(GameEvents::TASK_CONDITION_CHANGED,
                                     callback(this, &GameTaskPanel::onConditionChanged));
}

void GameTaskPanel::deactivate() {
    PanelController::deactivate();
    _retry.cancel();
    EventDispatcher& bus = context().bus();
    bus.removeEventListener(GameEvents::TASK_CONDITION_CHANGED, callback(this, &GameTaskPanel::onConditionChanged));
    // This listener is added by initSlots and not by activate, so it returns only when initSlots
    // runs again.
    bus.removeEventListener(GameEvents::GAME_TASKS_INITIALIZED, callback(this, &GameTaskPanel::initSlots));
}

void GameTaskPanel::destroy() {
    releaseSlots();
    PanelController::destroy();
}

} // namespace skyrowan
