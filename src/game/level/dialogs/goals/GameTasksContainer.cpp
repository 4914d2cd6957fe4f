/*
 * Fills a holder with one slot per condition of the current level and spaces the slots along its
 * longer side. initView builds everything anew: it clears the old state, measures the holder, adds
 * the slots and lays them out. updateView can then write the progress of a running game into the
 * slots and close the gaps of hidden ones. The conditions, slots, bounds and holder are shared by
 * these steps and last until remove. The helper at the end finds the level's helper and updates
 * its animation.
 */
#include "game/level/dialogs/goals/GameTasksContainer.h"

#include "engine/display/Align.h"
#include "engine/display/DisplayObjectContainer.h"
#include "foundation/config/Config.h"
#include "game/level/hud/goals/GameTaskSlot.h"
#include "game/player/LevelHelper.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/levels/TaskConditionModel.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/session/Context.h"
#include "game/ui/views/PersonageUpdater.h"
#include "game/ui/views/UIElement.h"
#include "game/ui/views/builder/DialogUIBuilder.h"

#include <algorithm>

namespace skyrowan {

namespace {

/// The room that a slot takes in a row, in its own width.
constexpr double ROW_SPACING = 1.1;

bool isInteractive(const TaskConditionModel* condition) {
    return is<TaskConditionalInteractiveModel>(condition);
}

void showProgress(GameTaskSlot& slot, const GameTasksContainer::Conditions& running) {
    bool isRunning = false;
    for (const auto& condition : running) {
        if (condition->conditionKey() == slot.taskCondition()->conditionKey()) {
            // Read before the slot takes over the running condition, whose count is what is still
            // left. With 20 wanted and 12 left, the text is 8/20.
            const int total = slot.taskCondition()->count();
            slot.setTaskCondition(condition);
            slot.setText(fmt::format("{}/{}", total - condition->count(), total));
            isRunning = true;
        }
    }
    // A condition that is no longer running has nothing left, so its slot gets the same flag and
    // key with a count of 0.
    if (!isRunning && slot.view()->visible()) {
        slot.setTaskCondition(
            make<TaskConditionModel>(slot.taskCondition()->taskFlag(), slot.taskCondition()->conditionKey(), 0));
    }
}

} // namespace

// Has to be called before initView, which creates the slots from these names.
void GameTasksContainer::setCustomSlotView(std::string configName, std::string elementName) {
    if (configName.empty() || elementName.empty()) {
        throw std::invalid_argument("Invalid params.");
    }
    _slotViewConfigName = std::move(configName);
    _slotViewElementName = std::move(elementName);
}

void GameTasksContainer::alignAsConfigured(std::string_view dialogName) {
    // Without a configured value the present alignment stays.
    _align = Config::getDisplayConfig(dialogName)["tasksAlign"].valueOr(_align).toString();
}

// Read once and kept until remove, so a change of level or realm shows only after that. Without a
// level the list is empty.
const GameTasksContainer::Conditions& GameTasksContainer::levelConditions() {
    if (!_levelConditions) {
        const Ref<LevelInfo>& level = context().flags().currentLevel;
        _levelConditions =
            level ? LevelHelper::getLevelConditions(level->id(), context().flags().effectiveRealm(), _isBonusLevel)
                  : Conditions();
    }
    return *_levelConditions;
}

// Depends on the kind of condition, not on their number: one interactive condition is enough.
bool GameTasksContainer::isSingleTask() {
    return std::ranges::any_of(levelConditions(), isInteractive);
}

void GameTasksContainer::initView(DisplayObjectContainer* holder, DisplayObject* background) {
    remove();
    _holder = holder;
    if (!holder) {
        return;
    }
    // Goes before the measuring, so that the placeholder does not count in the bounds.
    clearNotUsed();
    _containerBounds = holder->bounds();
    _isHorisontal = _containerBounds.width >= _containerBounds.height;
    // The holder's own children are hidden, not removed, and the slots are added afterwards so
    // that they stay visible.
    for (DisplayObject* child : holder->children()) {
        child->setVisible(false);
    }
    if (background) {
        background->setVisible(true);
    }
    for (const auto& condition : levelConditions()) {
        addSlot(condition);
    }
    layOut();
}

void GameTasksContainer::clearNotUsed() {
    if (DisplayObject* placeholder = _holder->getChildByName(HEALTH_BAR_PLACE_HOLDER)) {
        placeholder->removeFromParent(true);
    }
}

// An interactive condition tries the single-task element first and falls back to the usual one.
// The reserve element is tried only with the default config, so the result may be null, and
// addSlot then skips the condition.
Ref<UIElement> GameTasksContainer::createSlotElement(bool interactive) const {
    Ref<UIElement> element;
    if (interactive) {
        element = UICreateHelper::createElement(_slotViewConfigName, _slotSingleViewElementName);
    }
    if (!element) {
        element = UICreateHelper::createElement(_slotViewConfigName, _slotViewElementName);
    }
    if (!element && _slotViewConfigName == SLOT_VIEW_CONFIG_NAME_DEFAULT) {
        element = UICreateHelper::createElement(_slotViewConfigName, SLOT_VIEW_ELEMENT_NAME_RESERVE);
    }
    return element;
}

void GameTasksContainer::addSlot(TaskConditionModel* condition) {
    const Ref<UIElement> element = createSlotElement(isInteractive(condition));
    auto* view = element ? as<DisplayObjectContainer>(element->display()) : nullptr;
    if (!view) {
        return;
    }
    Ref<GameTaskSlot> slot;
    if (isInteractive(condition)) {
        const auto picture = make<GameTaskSlotInteractive>();
        picture->setSimpleView(true);
        slot = picture;
    } else {
        slot = make<GameTaskSlot>();
    }
    slot->setView(view);
    slot->setTaskCondition(condition);
    view->setName("");
    _holder->addChild(view);
    _slots.push_back(slot);
}

// The distance between neighbouring slots, set by the largest one and never less than the length
// divided by MAX_SLOTS_COUNT. In a row, a slot 100 wide asks for 110.
double GameTasksContainer::pitch() const {
    double widest = length() / MAX_SLOTS_COUNT;
    for (const auto& slot : _slots) {
        widest = std::max(widest, _isHorisontal ? ROW_SPACING * slot->viewWidth() : slot->view()->height());
    }
    return widest;
}

// Gives the middle of the first slot. With a length of 600, 3 conditions and a pitch of 150,
// centring starts at 150, the right or bottom at 225 and the rest at 75.
double GameTasksContainer::start(double pitch) {
    const auto count = static_cast<double>(levelConditions().size());
    if (_align == Align::CENTER) {
        return (length() - (count - 1) * pitch) / 2;
    }
    return _align == Align::RIGHT || _align == Align::BOTTOM ? length() - (count - 0.5) * pitch : pitch / 2;
}

void GameTasksContainer::layOut() {
    const double needed = static_cast<double>(_slots.size()) * pitch();
    // Crowded slots shrink by half of what it would take.
    const double shrink = needed > length() ? 1 - (1 - length() / needed) / 2 : 1;
    // Worked out once before the loop, because scaling the slots changes the sizes that pitch
    // reads. With 800 needed and 600 there, shrink is 0.875.
    const double step = pitch() * shrink;
    double place = start(step);
    for (const auto& slot : _slots) {
        DisplayObjectContainer& view = *slot->view();
        const Rectangle icon = slot->getTargetBounds().value_or(Rectangle());
        if (_isHorisontal) {
            // Fits the slot to the holder's height and then shrinks it: a slot 50 high in a holder
            // of 100 ends at 87.5 when shrink is 0.875.
            view.setScale(view.scale() * shrink * _containerBounds.height / view.height());
            // The pivot is the middle of the icon, so the icons are evenly spaced whatever the
            // width of the texts. Without target bounds it is 0.
            view.setPivotX(icon.width / 2);
            view.moveTo(place, (_containerBounds.height - view.height()) / 2);
        } else {
            view.setScale(view.scale() * shrink * _containerBounds.width / view.width());
            view.setPivotY(icon.height / 2);
            view.moveTo((_containerBounds.width - view.width()) / 2, place);
        }
        place += step;
    }
}

void GameTasksContainer::updateView() {
    if (_slots.empty()) {
        return;
    }
    const Conditions running = GameTasksMobile::getTasksConditions();
    for (const auto& slot : _slots) {
        showProgress(*slot, running);
    }
    respace();
}

// Moves the slots along the main axis only, keeping their scale. Hidden slots take no step and so
// leave no gap.
void GameTasksContainer::respace() {
    const double step = pitch();
    double place = start(step);
    for (const auto& slot : _slots) {
        if (DisplayObjectContainer& view = *slot->view(); view.visible()) {
            view.moveTo(_isHorisontal ? place : view.x(), _isHorisontal ? view.y() : place);
            place += step;
        }
    }
}

void GameTasksContainer::removeSlots() {
    // The list is emptied before the slots are released, so nothing can reach a released slot
    // through it.
    for (const auto& slot : std::exchange(_slots, {})) {
        slot->release();
    }
}

void GameTasksContainer::remove() {
    removeSlots();
    _levelConditions.reset();
    _containerBounds = {};
    _holder = nullptr;
}

int GameTaskContainerHelper::helperID() {
    // Without a current level the id is 0.
    return context().flags().currentLevel ? context().flags().currentLevel->gameHelperConditions()["id"].toInt() : 0;
}

void GameTaskContainerHelper::updateHelperAnimation(UIElement* element) {
    // The animation is given the id plus one, so an id of 0 asks for 1.
    PersonageUpdater::update(element, Config::getAnimationConfig("GameHelperPersonage"), helperID() + 1);
}

} // namespace skyrowan
