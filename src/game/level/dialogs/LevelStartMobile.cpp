/*
 * Fills the dialog shown before a level and hands the level and boosters to the start handler once
 * the dialog has gone. prepare takes handler and level from its parameters, then builds the title,
 * stars, goals and booster slots. The selection is kept twice: in the dialog's own list, for when
 * it is shown again, and in the session flags, which outlast the dialog. Play only sets two flags
 * and hides; onHideComplete then calls startGame, which must read the slots before they are freed.
 */
#include "game/level/dialogs/LevelStartMobile.h"

#include "engine/display/text/TextField.h"
#include "foundation/utils/StringUtils.h"
#include "game/level/dialogs/BoosterContainer.h"
#include "game/level/dialogs/ViewElements.h"
#include "game/level/dialogs/goals/GameTasksContainerBoss.h"
#include "game/level/dialogs/goals/GoalTexts.h"
#include "game/player/levels/OwedWins.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/map/LevelData.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/session/Context.h"
#include "game/session/LevelSession.h"
#include "game/shell/Realms.h"
#include "game/shell/texts/Language.h"
#include "game/tracking/LevelReports.h"
#include "game/tracking/Reports.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/views/UIElement.h"
#include "game/ui/views/builder/DialogUIBuilder.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// The level that the start dialog of the game in play last showed.
struct LastStart {
    // The starting value lets recallChoice treat the first level shown as a new one.
    int lastLevelId = -1;
};

// Held by the context and not by the dialog, so a new dialog can see what an earlier one stored.
LastStart& lastStart() {
    return context().one<LastStart>();
}

} // namespace

namespace {

constexpr int BOOSTER_SLOTS = 3;
std::string boosterHolderName(int index) {
    return LevelStartMobile::BOOSTER_HOLDER_NAME_PREFIX + std::to_string(index);
}

/// Those allowed on the level in their order, then the others backwards.
std::vector<Ref<BoosterMobile>> offeredBoosters(const LevelInfo& level) {
    auto boosters = BoosterMobile::getEnabledBoosters(level.id(), true);
    const auto others =
        std::ranges::stable_partition(boosters, [&](const auto& each) { return each->allowedOnLevel(level.type()); });
    // Reverses only the boosters not allowed. From A, B, C, D with B and D allowed, the partition
    // gives B, D, A, C, this step B, D, C, A, and the cut to three B, D, C.
    std::ranges::reverse(others);
    // Pads a short list with null entries too, so updateBoosters can index it for every slot.
    boosters.resize(BOOSTER_SLOTS);
    return boosters;
}

} // namespace

std::vector<int> LevelStartMobile::selectedBoosters() {
    return context().flags().startBoosters();
}

void LevelStartMobile::construct(const std::string& customViewName, bool isAdditionalName) {
    DialogWithSwitchedPanel::construct(Realms::getRealmAlias(customViewName), isAdditionalName);
}

void LevelStartMobile::prepare(const Value& params) {
    // With fewer than two parameters, or one of another type, the handler or level from an earlier
    // call stays in place.
    if (params.size() >= 2) {
        if (params[0].isCallback()) {
            _startLevelHandler = params[0].to<StartHandler>();
        }
        if (auto* level = params[1].toObject<LevelData>()) {
            _levelData = level;
        }
    }
    // Forgets a tap from an earlier showing, which must not start the level when this one hides.
    _isPlayButtonPressed = false;
    _isButtonJustPressed = false;
    if (_view && _levelData) {
        updateTitle(DIALOG_TITLE_TF_NAME);
        updateLevelNumber(DIALOG_TITLE_NUMBER);
        updateStars(_levelData->stars);
        initSlots();
        updateBoosters();
        // Comes last, because it looks at the finished slots and measures what the steps above
        // have placed.
        centreWithoutBoosters();
    }
    DialogWithSwitchedPanel::prepare(params);
}

bool LevelStartMobile::updateTitle(std::string_view elementName, bool visible) {
    const auto title = _view->getDisplayByName(elementName);
    if (!title) {
        return false;
    }
    _view->updateElementText(elementName, Language::levelNumber(_levelData->id));
    title->setVisible(visible);
    ViewElements::bringToFront(title);
    // True only if the title also hangs in a parent; an element that the view lacks has already
    // returned false.
    return title->parent() != nullptr;
}

void LevelStartMobile::updateLevelNumber(std::string_view elementName) {
    ViewElements::setText(*_view, elementName, std::to_string(_levelData->id));
    ViewElements::bringToFront(_view->getTextFieldByName(elementName));
}

void LevelStartMobile::updateStars(int starsCount) {
    for (int index = 0; index < MAX_STARS_COUNT; ++index) {
        // With 2 stars, indexes 0 and 1 are shown and the rest are hidden.
        ViewElements::show(*_view, STAR_NAME_PREFIX + std::to_string(index), index < starsCount);
    }
}

void LevelStartMobile::updateGoalText() {
    TextField* field = _view ? _view->getTextFieldByName(GOALS_TF_NAME) : nullptr;
    if (!field) {
        return;
    }
    std::string text;
    for (const std::string& key : GoalTexts::keys()) {
        text += (text.empty() ? "" : "\n") + GoalTexts::text(key);
    }
    // A win bought in an earlier play that ended first waits for this one.
    if (_levelData && OwedWins::isOwed(PlayFlags::levelKey(context().flags().realm, _levelData->id))) {
        text += (text.empty() ? "" : "\n") + Language::getText(OWED_WIN_LOCALE_TAG);
    }
    field->setText(text);
    field->setVisible(!text.empty());
    // Placed after the text is set, as the position depends on the height of the finished text.
    placeGoalText(*field);
}

void LevelStartMobile::placeGoalText(TextField& field) {
    DisplayObject* background = _view->getDisplayByName(TASKS_BG_NAME);
    DisplayObjectContainer* parent = field.parent();
    if (!background || !parent) {
        return;
    }
    // The words stand under the goals' pictures, or fill the panel when nothing is pictured.
    const Rectangle panel = background->getBounds(parent);
    double top = panel.y;
    // Needs the goals container, which initSlots therefore makes before it updates the text.
    if (!_gameTasksContainer->isEmpty()) {
        if (DisplayObject* holder = _view->getDisplayByName(GOALS_HOLDER_NAME)) {
            top = std::max(top, holder->getBounds(parent).bottom());
        }
    }
    const Rectangle bounds = field.getBounds(parent);
    // Centres the text in the free space, but never above its top. With free space from 180 to
    // 300, a text 60 high starts at 210, while one 150 high would start at 165 and is held at 180.
    // Subtracting bounds.y allows for a field whose visible top differs from its y.
    field.setY(field.y() - bounds.y + std::max(top, (top + panel.bottom() - bounds.height) / 2));
}

void LevelStartMobile::initSlots() {
    // Takes away the goals of an earlier call, so that two sets never stand in the view.
    removeGoals();
    if (context().flags().currentLevel && (context().flags().currentLevel->type() & TaskFlags::TASK_FLAG_BOSS_TASK)) {
        const auto goals = make<GameTasksContainerBoss>();
        goals->setCustomBossView(_view->getElementByName(BOSS_TASK_ELEMENT_NAME),
                                 _view->getDisplayByName(BOSS_TASK_HOLDER_NAME));
        goals->setBossMode(GameTasksContainerBoss::BOSS_MODE_CUSTOM);
        _gameTasksContainer = goals;
    } else {
        ViewElements::show(*_view, BOSS_TASK_HOLDER_NAME, false);
        _gameTasksContainer = make<GameTasksContainer>();
    }
    // The holder for a single goal is used only if the view has one; the holder not chosen is
    // hidden.
    const bool isSingle = _gameTasksContainer->isSingleTask() && _view->getElementByName(GOALS_SINGLE_HOLDER_NAME);
    ViewElements::show(*_view, isSingle ? GOALS_HOLDER_NAME : GOALS_SINGLE_HOLDER_NAME, false);
    _gameTasksContainer->alignAsConfigured(name());
    if (_view->getElementByName(TASK_SLOT_VIEW_NAME)) {
        _gameTasksContainer->setCustomSlotView(_currentViewConfigName, TASK_SLOT_VIEW_NAME);
    }
    _gameTasksContainer->initView(
        ViewElements::container(*_view, isSingle ? GOALS_SINGLE_HOLDER_NAME : GOALS_HOLDER_NAME),
        _view->getDisplayByName(TASKS_BG_NAME));
    updateGoalText();
}

void LevelStartMobile::removeGoals() {
    // The member is emptied before the removal, so the call from onHideComplete and the one from
    // initSlots can follow each other without removing the same goals twice.
    if (const auto goals = std::exchange(_gameTasksContainer, nullptr)) {
        goals->remove();
    }
}

void LevelStartMobile::clearBoosters() {
    // Deselects the slots as well, so a selection that should last must be stored before this
    // runs.
    for (const auto& slot : std::exchange(_boosters, {})) {
        slot->setSelected(false);
        slot->free();
    }
}

void LevelStartMobile::recallChoice(int levelId) {
    // Another level drops both stored selections. On the same level the dialog's own list wins,
    // and the flags fill in only when that list is empty, as in a newly made dialog.
    if (levelId != lastStart().lastLevelId) {
        context().flags().chosenBoosters.clear();
        _lastSelectedBoosters.clear();
    } else if (_lastSelectedBoosters.empty()) {
        _lastSelectedBoosters = context().flags().chosenBoosters;
    }
}

void LevelStartMobile::updateBoosters() {
    clearBoosters();
    const Ref<LevelInfo>& level = context().flags().currentLevel;
    // The old slots are already gone here, so a level without goal flags is left with no boosters.
    if (!level || level->type() == 0) {
        return;
    }
    recallChoice(level->id());
    const auto offered = offeredBoosters(*level);
    for (int index = 0; index < BOOSTER_SLOTS; ++index) {
        if (const auto holder = createSlotHolder(index)) {
            // Counts the slots made so far, not the places. If the view lacks place 1, place 2
            // gets the second booster and none is skipped.
            const auto slot = make<BoosterContainer>(offered[_boosters.size()], holder,
                                                     callback(this, &LevelStartMobile::onSlotSelection));
            slot->setSelected(std::ranges::count(_lastSelectedBoosters, slot->boosterId()) > 0);
            _boosters.push_back(slot);
        }
    }
}

void LevelStartMobile::centreWithoutBoosters() {
    // Undoes the shift of an earlier call first; otherwise each new prepare would push the
    // elements further down.
    for (const auto& display : std::exchange(_centred, {})) {
        display->setY(display->y() - _centredBy);
    }
    _centredBy = 0;
    const auto ribbon = _view->getDisplayByName(RIBBON_NAME);
    const auto row = _view->getDisplayByName(boosterHolderName(0));
    const DisplayObject* play = getPlayButton();
    // Gives up if a slot has a holder, since the row is then in use, or if an element needed for
    // measuring is absent.
    if (!ribbon || !row || !row->parent() || !play || std::ranges::any_of(_boosters, &BoosterContainer::holder)) {
        return;
    }
    const double top = ribbon->getBounds(_view).center().y;
    // The row may lie in a nested container, so its position is converted to the view's
    // coordinates before it is compared.
    const double rowY = _view->globalToLocal(row->parent()->localToGlobal({row->x(), row->y()})).y;
    Rectangle content;
    for (const char* layer : {"background", "interactiveLayer"}) {
        const auto* group = as<DisplayObjectContainer>(_view->getDisplayByName(layer).get());
        for (int index = 0; group && index < group->numChildren(); ++index) {
            DisplayObject* child = group->getChildAt(index);
            const Rectangle bounds = child->getBounds(_view);
            // Takes only what lies wholly between the middle of the ribbon and the booster row,
            // which leaves out panels that span more.
            if (bounds.y <= top || bounds.bottom() >= rowY) {
                continue;
            }
            // What shows later, such as the stars that light after a win, moves with what it lights over.
            _centred.emplace_back(child);
            if (child->visible()) {
                content = content.united(bounds);
            }
        }
    }
    const Rectangle ribbonBounds = ribbon->getBounds(_view);
    const double room = (ribbonBounds.bottom() + play->getBounds(_view).y) / 2;
    // Moves down or not at all. With the ribbon's bottom at 100 and Play's top at 500 the middle
    // is 300: content centred at 240 moves by 60, content centred at 320 stays.
    _centredBy = std::max(0.0, room - content.center().y);
    for (const auto& display : _centred) {
        display->setY(display->y() + _centredBy);
    }
}

Ref<DisplayObjectContainer> LevelStartMobile::createSlotHolder(int index) const {
    const auto place = _view->getDisplayByName(boosterHolderName(index));
    // The first holder is the pattern for every slot, so without it no slot can be made.
    if (!place || !_view->getElementByName(boosterHolderName(0))) {
        return nullptr;
    }
    const Ref<DisplayObjectContainer> holder =
        as<DisplayObjectContainer>(DialogUIBuilder::createElementByName(_view, boosterHolderName(0)));
    if (holder) {
        holder->moveTo(place->x(), place->y());
        // Goes in at the index of the placeholder, which keeps its depth among its neighbours; the
        // placeholder is then hidden.
        place->parent()->addChildAt(holder, place->parent()->getChildIndex(place));
        place->setVisible(false);
    }
    return holder;
}

void LevelStartMobile::updateSelectedBoosters(bool fromStartGame) {
    // Picks the list to rewrite: the flags for a start, the dialog's own list for a hide or a turn
    // of the screen.
    std::vector<int>& choice = fromStartGame ? context().flags().chosenBoosters : _lastSelectedBoosters;
    choice.clear();
    for (const auto& slot : _boosters) {
        if (slot->selected()) {
            choice.push_back(slot->boosterId());
        }
    }
    if (context().flags().currentLevel) {
        // Stored with either list, so that recallChoice can tell whether the selection belongs to
        // the level shown next.
        lastStart().lastLevelId = context().flags().currentLevel->id();
    }
}

DisplayObject* LevelStartMobile::getHolderByBoosterId(int boosterId) const {
    const auto slot = std::ranges::find(_boosters, boosterId, &BoosterContainer::boosterId);
    return _view && slot != _boosters.end() ? (*slot)->holder() : nullptr;
}

DisplayObject* LevelStartMobile::getPlayButton() const {
    return _view ? _view->getDisplayByName(PLAY_BUTTON_NAME).get() : nullptr;
}

void LevelStartMobile::hideCloseButton() {
    if (_view && _view->getDisplayByName(CLOSE_BUTTON_NAME)) {
        ViewElements::show(*_view, CLOSE_BUTTON_NAME, false);
        // The back button is turned off together with the close button, or it would remain a way
        // out.
        _view->setSkipBackButtonAction(true);
    }
}

void LevelStartMobile::activate() {
    DialogWithSwitchedPanel::activate();
    closeOnTap(CLOSE_BUTTON_NAME);
    onTap(PLAY_BUTTON_NAME, callback(this, &LevelStartMobile::onPlayButtonTouch));
    for (const auto& slot : _boosters) {
        slot->activate();
    }
    if (const Ref<LevelInfo>& level = context().flags().currentLevel) {
        context().get<LevelReports>().showPreGameWindow(level->id(), context().flags().realm, level->levelType());
    }
}

void LevelStartMobile::deactivate() {
    DialogWithSwitchedPanel::deactivate();
    for (const auto& slot : _boosters) {
        slot->deactivate();
    }
}

void LevelStartMobile::onPlayButtonTouch() {
    if (const auto problem =
            context().flags().currentLevel ? context().flags().currentLevel->findBuildProblem() : std::nullopt) {
        // The level cannot be built, so the message replaces the start: no flag is set and the
        // dialog stays open.
        AlertMobile::showMessage(*problem);
        return;
    }
    // Both are set before the hide, whose completion reads them. The second is used up there, so
    // one tap starts one game.
    _isPlayButtonPressed = true;
    _isButtonJustPressed = true;
    hide();
}

void LevelStartMobile::hide() {
    updateSelectedBoosters(false);
    // A dialog that closes for good drops its selection; one that is only hidden keeps it for its
    // return.
    if (_closeOnHide) {
        _lastSelectedBoosters.clear();
    }
    DialogWithSwitchedPanel::hide();
}

void LevelStartMobile::onHideComplete() {
    removeGoals();
    if (std::exchange(_isButtonJustPressed, false) && _isPlayButtonPressed) {
        // Runs before the slots are cleared, since startGame reads the selection from them.
        startGame();
    }
    clearBoosters();
    DialogWithSwitchedPanel::onHideComplete();
}

void LevelStartMobile::setIsLandscapeOrientation(bool landscape) {
    if (_view) {
        // Saved before the base class changes the orientation, so that slots built afterwards can
        // be marked again.
        updateSelectedBoosters(false);
    }
    DialogWithSwitchedPanel::setIsLandscapeOrientation(landscape);
}

void LevelStartMobile::startGame() {
    updateSelectedBoosters();
    if (_levelData) {
        // The two empty arguments mark a plain start; the boss dialog passes its price in the
        // first of them.
        _startLevelHandler(_levelData, selectedBoosters(), {}, {});
    }
    context().get<Reports>().popupActivity(name(), "ok");
}

} // namespace skyrowan
