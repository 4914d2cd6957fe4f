/*
 * Builds the banner that states a level's goals as lines of text and as items, with variants for
 * boss and helper levels. prepare fills the view before the base class goes on: the texts are
 * spread over the space that the view's own lines mark, then the items go into a container made on
 * first use. The variants override single steps, adjust the character or title, and then call the
 * base step. When hiding ends, the container is dropped and the start sound plays.
 */
#include "game/level/dialogs/GameTasksDialog.h"

#include "engine/display/text/TextField.h"
#include "foundation/config/Config.h"
#include "game/level/dialogs/ViewElements.h"
#include "game/level/dialogs/goals/GameTasksContainerBoss.h"
#include "game/level/dialogs/goals/GoalTexts.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/session/TutorialGate.h"
#include "game/shell/Realms.h"
#include "game/shell/sound/Sounds.h"
#include "game/shell/texts/Language.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/UIElement.h"

#include <algorithm>

namespace skyrowan {

namespace {

std::string goalLineName(int index) {
    return GameTasksDialog::GOAL_TF_NAME_PREFIX + std::to_string(index);
}

// True if the level has at least one of the flags; false without a current level.
bool levelHas(int flags) {
    return context().flags().currentLevel && (context().flags().currentLevel->type() & flags) != 0;
}

bool levelHasTutorial() {
    return context().flags().currentLevel &&
           context().get<TutorialGate>().hasStepsOnLevel(context().flags().currentLevel->id());
}

std::string bossTitleKey() {
    // Bosses count from 1 and the prefixes from 0, so boss 3 reads index 2. Boss 0, or no level at
    // all, reads the first, and an absent entry leaves the plain key.
    const int index = context().flags().currentLevel ? std::max(0, context().flags().currentLevel->bossID() - 1) : 0;
    return "boss_game_tasks_title" +
           Config::getAnimationConfig("BossPersonage")["titlePrefixes"][index].valueOr("").toString();
}

} // namespace

void GameTasksDialog::construct(const std::string& customViewName, bool isAdditionalName) {
    DialogMobile::construct(Realms::getRealmAlias(customViewName), isAdditionalName);
}

std::string GameTasksDialog::viewConfigName() const {
    const std::string ofRealm = name() + (Realms::isRegular() ? "" : Realms::getRealmAlias(context().flags().realm));
    const std::string asked = customViewName().empty() ? name() : customViewName();
    // The plain GameTasksDialog comes last, as the fallback for a variant without an entry of its
    // own. In the regular realm ofRealm is the same as name().
    return ViewElements::firstEntry({asked, ofRealm, name(), "GameTasksDialog"}, _isLandscapeOrientation);
}

void GameTasksDialog::prepare(const Value& params) {
    if (_view) {
        updateTasksTexts();
        updateTasksItems();
    }
    DialogMobile::prepare(params);
}

void GameTasksDialog::setSounds() {
    DialogMobile::setSounds();
    // Set after the base call, so that these names win.
    _soundOpenName = "sound_level_start_banner_appear";
    _soundCloseName = "sound_level_start_banner_disappear";
}

std::vector<std::string> GameTasksDialog::getTasksTitles() const {
    return GoalTexts::keys();
}

void GameTasksDialog::updateTasksTexts() {
    const auto first = _view->getTextFieldByName(goalLineName(0));
    const auto last = _view->getTextFieldByName(goalLineName(TASKS_TEXTS_COUNT - 1));
    if (!first || !last) {
        return;
    }
    // Measured once, because the loop below moves these lines. Measured again on the same view, a
    // shifted first line would count as the top, and the block would drift with each prepare.
    if (_firstTaskTfY == 0 && _lastTaskTfY == 0) {
        _firstTaskTfY = first->y();
        _lastTaskTfY = last->y();
    }
    const double top = _firstTaskTfY;
    const double bottom = _lastTaskTfY;
    const std::vector<std::string> keys = getTasksTitles();
    const int count = static_cast<int>(keys.size());
    // The spacing is that of a full set, and fewer lines are centred: between 0 and 90 it is 30,
    // so two goals start at 0 + (90 - 30) / 2 = 30 and stand at 30 and 60.
    const double spacing = (bottom - top) / (TASKS_TEXTS_COUNT - 1);
    const double start = top + (bottom - top - spacing * (count - 1)) / 2;
    for (int index = 0; index < TASKS_TEXTS_COUNT; ++index) {
        if (const auto line = _view->getTextFieldByName(goalLineName(index))) {
            // Spare lines are emptied as well as hidden, so no goal of an earlier prepare stays in
            // them.
            line->setText(index < count ? GoalTexts::text(keys[index]) : "");
            line->setVisible(index < count);
            line->setY(start + spacing * index);
        }
    }
}

GameTasksContainer& GameTasksDialog::taskContainer() {
    // Kept until hiding ends, so a repeated prepare works on the same container. The boss variant
    // puts its own kind into the same field.
    if (!_taskContainer) {
        _taskContainer = make<GameTasksContainer>();
    }
    return *_taskContainer;
}

void GameTasksDialog::updateTasksItems() {
    const auto holder = ViewElements::container(*_view, GOALS_HOLDER_NAME);
    if (!holder) {
        return;
    }
    GameTasksContainer& goals = taskContainer();
    goals.alignAsConfigured(name());
    if (_view->getElementByName(TASK_SLOT_VIEW_NAME)) {
        goals.setCustomSlotView(_currentViewConfigName, TASK_SLOT_VIEW_NAME);
    }
    goals.initView(holder, _view->getDisplayByName(TASKS_BG_NAME));
    ViewElements::show(*_view, "background.noTasks", goals.isEmpty());
}

void GameTasksDialog::activate() {
    // On a level with tutorial steps a stray tap must not close the banner, so the view gets no
    // handler here.
    if (!levelHasTutorial()) {
        onTap(_view, callback(this, &GameTasksDialog::closeDialog));
    }
    DialogMobile::activate();
}

void GameTasksDialog::hide() {
    context().get<Dialogs>().hideByName("NewAdventureMobile", true);
    DialogMobile::hide();
}

void GameTasksDialog::onHideComplete() {
    // The exchange empties the field first: a second call removes nothing, and the next prepare
    // makes a fresh container.
    if (const auto goals = std::exchange(_taskContainer, nullptr)) {
        goals->remove();
    }
    // Virtual, so a boss banner plays its own sound from here.
    playLevelStartSound();
    DialogMobile::onHideComplete();
}

void GameTasksDialog::playLevelStartSound() {
    context().get<Sounds>().playSound("sound_level_start");
}

void GameTasksDialogBoss::prepare(const Value& params) {
    // Kept for the end of hiding, where easingIndex looks it up.
    _levelEasingBoughtPrice = params[0].toInt();
    GameTasksDialog::prepare(params);
}

GameTasksContainer& GameTasksDialogBoss::taskContainer() {
    if (!_taskContainer) {
        const auto goals = make<GameTasksContainerBoss>();
        const Value mode = Config::getDisplayConfig(name())["bossMode"];
        goals->setBossMode(mode.valueOr(GameTasksContainerBoss::BOSS_MODE_LIFEBAR_DISCOUNT).toString());
        _taskContainer = goals;
    }
    return *_taskContainer;
}

void GameTasksDialogBoss::updateTasksItems() {
    const auto boss = _view->getElementByName(BOSS_NAME);
    // The girl goes only when the boss can take her place: a level without the boss task, or a
    // view without the boss element, keeps her.
    if (boss && levelHas(TaskFlags::TASK_FLAG_BOSS_TASK)) {
        GameTasksContainerBoss::updateBossAnimation(boss);
        ViewElements::remove(*_view, GIRL_NAME);
    } else {
        ViewElements::remove(*_view, BOSS_NAME);
    }
    ViewElements::setText(*_view, TITLE_NAME, Language::getText(bossTitleKey()));
    GameTasksDialog::updateTasksItems();
}

int GameTasksDialogBoss::easingIndex() const {
    const Value easings = context().flags().currentLevel ? context().flags().currentLevel->levelEasingData() : Value();
    if (_levelEasingBoughtPrice <= 0 || !easings.has(std::to_string(_levelEasingBoughtPrice))) {
        return 0;
    }
    // The index is the number of cheaper offers: with prices 5, 10 and 20 and 10 paid, only 5 lies
    // below, so it is 1. Keys are prices as text, and one that is not above 0 is not counted.
    return static_cast<int>(std::ranges::count_if(easings.members(), [this](const auto& easing) {
        const int price = Value(easing.first).toInt();
        return price > 0 && price < _levelEasingBoughtPrice;
    }));
}

void GameTasksDialogBoss::onHideComplete() {
    // Decided and sent before the base class removes the container and plays the start sound.
    if (easingIndex() == 0 && !levelHasTutorial()) {
        context().bus().dispatch(GameEvents::BOSS_SPLASH_ANIM);
    }
    GameTasksDialog::onHideComplete();
}

void GameTasksDialogBoss::playLevelStartSound() {
    context().get<Sounds>().playSound("sound_level_start_boss");
}

void GameTasksDialogHelper::updateTasksItems() {
    if (levelHas(TaskFlags::TASK_FLAG_GAME_HELPER_TASK)) {
        GameTaskContainerHelper::updateHelperAnimation(_view->getElementByName(HELPER_NAME));
    }
    GameTasksDialog::updateTasksItems();
}

} // namespace skyrowan
