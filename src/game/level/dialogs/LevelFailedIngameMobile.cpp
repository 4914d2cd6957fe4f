/*
 * Shows the offer to play on after a lost or abandoned attempt and reports the player's decision.
 * initInfo picks a view by reason and realm and hands a close handler and three reason flags to
 * the dialog. prepare reads them back, then fills in the personage, goals, timer, title and texts.
 * Closing and buying leave their result in _outcome, which onHideComplete passes to the handler
 * once the dialog has gone. The handler lives in the context rather than in the dialog, and the
 * flags must be read before the other steps, since they choose by them.
 */
#include "game/level/dialogs/LevelFailedIngameMobile.h"

#include "engine/display/text/TextField.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/ads/marketing/ActionParams.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/board/ScoresManager.h"
#include "game/level/dialogs/ViewElements.h"
#include "game/level/dialogs/goals/GameTasksContainerBoss.h"
#include "game/level/dialogs/goals/GoalTexts.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/boosters/AddMovesBoosters.h"
#include "game/rules/bosses/BossTaskMobile.h"
#include "game/rules/goals/DestroyBlockersTaskMobile.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/rules/goals/tasks/BlowGlassTaskMobile.h"
#include "game/rules/goals/tasks/CollectElementsTaskMobile.h"
#include "game/rules/goals/tasks/CollectIngradientTaskMobile.h"
#include "game/session/Context.h"
#include "game/shell/Realms.h"
#include "game/shell/sound/Sounds.h"
#include "game/shell/texts/Language.h"
#include "game/shop/PaymentGroupsManager.h"
#include "game/shop/ShopItem.h"
#include "game/tracking/LevelReports.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/UIElement.h"
#include "game/ui/widgets/VisualTimer.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// What the offer to play on calls when it closes, in the game in play.
struct FailedClose {
    // Replaced when prepare receives a callback as its first parameter; a prepare without one
    // leaves the former handler in place.
    LevelFailedIngameMobile::CloseHandler closeHandler;
};

FailedClose& failedClose() {
    return context().one<FailedClose>();
}

} // namespace

namespace {

// Serves as the display config key, as the fallback view name and as the key by which the goal
// container is aligned.
constexpr auto DIALOG_NAME = "LevelFailedIngameMobile";
constexpr auto CLOSE_BUTTON = "interactiveLayer.buttonClose";
constexpr auto TASK_SLOT_VIEW_NAME = "content.goalContainer.task0";
constexpr double ENCOURAGEMENT_DELAY = 2;

// One matching bit is enough when several flags are passed. Without a current level the answer is
// false.
bool levelHas(int flags) {
    return context().flags().currentLevel && (context().flags().currentLevel->type() & flags) != 0;
}

// The order of the tests decides when several flags are set. A jigsaw level ignores them all; an
// exit with both bomb and gingerman gives "noMatches", an exit with the bomb alone gives "exit",
// and bomb with gingerman but no exit gives "timebomb".
const char* reasonKey(bool fromExitButton, bool fromTimeBomb, bool fromGingerman) {
    if (levelHas(TaskFlags::TASK_FLAG_JIGSAW)) {
        return context().flags().currentLevel->isOptionalLevel() ? "optional" : "jigsaw";
    }
    if (fromExitButton) {
        return fromTimeBomb && fromGingerman ? "noMatches" : "exit";
    }
    if (fromTimeBomb) {
        return "timebomb";
    }
    return fromGingerman ? "gingerman" : "noMoves";
}

std::string plainViewName(const std::string& reason) {
    const Value views = Config::getDisplayConfig(DIALOG_NAME);
    // The discount view needs both the payment group's notice and an entry of its own. With the
    // notice on but no "noMovesDiscount" entry, "noMoves" is looked up instead, and a reason with
    // no entry falls back to the dialog name.
    const bool isDiscount = context().one<PaymentGroupsManager>().currentGroupConfig().playOnNotice == Value(true) &&
                            views.has(reason + "Discount");
    return views[isDiscount ? reason + "Discount" : reason].valueOr(DIALOG_NAME).toString();
}

// Folds over the task types with &&, so one type with an uncompleted task makes the whole answer
// false.
template <class... Goals>
bool areFinished() {
    return (!GameTasksMobile::hasNotCompletedTasks<Goals>() && ...);
}

/// Whether the goals that these task flags ask for are all met.
bool isReached(int flags) {
    // The first matching branch decides alone: flags holding both boss and score bits are judged
    // by the boss task. Flags that match no branch are judged by the glass and blocker tasks
    // together.
    if (flags & TaskFlags::TASK_FLAG_BOSS_TASK) {
        return areFinished<BossTaskMobile>();
    }
    if (flags & TaskFlags::TASK_FLAG_REACH_SCORE) {
        const Ref<LevelInfo>& level = context().flags().currentLevel;
        // The first score entry is the target. Without a level or entries the target is 0, which a
        // score of 0 already meets.
        return ScoresManager::current() >= (level && !level->scores().empty() ? level->scores().front() : 0);
    }
    if (flags & TaskFlags::TASK_FLAG_COLLECT_INGRADIENTS) {
        return areFinished<CollectIngradientTaskMobile>();
    }
    if (flags & TaskFlags::TASK_FLAG_COLLECT_CHIPS) {
        return areFinished<CollectElementsTaskMobile>();
    }
    return areFinished<BlowGlassTaskMobile, DestroyBlockersTaskMobile>();
}

/// The level's goals in the order every dialog names them, the reached ones first.
std::vector<LevelFailedIngameMobile::GoalLine> goalLines() {
    using GoalLine = LevelFailedIngameMobile::GoalLine;
    std::vector<GoalLine> lines;
    for (const GoalTexts::Goal& goal : GoalTexts::ofLevel()) {
        lines.push_back({GoalTexts::text(goal.key), isReached(goal.flags)});
    }
    // The partition has to be stable to keep the level's order within both groups: A missed, B
    // reached, C missed, D reached becomes B, D, A, C.
    std::ranges::stable_partition(lines, &GoalLine::isReached);
    return lines;
}

void fillRow(const DialogView& view, const std::string& row, const LevelFailedIngameMobile::GoalLine& line) {
    ViewElements::setText(view, row + ".content.description", line.text);
    ViewElements::show(view, row + ".check", line.isReached);
    ViewElements::show(view, row + ".cross", !line.isReached);
}

} // namespace

void LevelFailedIngameMobile::initInfo(CloseHandler closeHandler, bool fromExitButton, bool fromTimeBomb,
                                       bool fromGingerman) {
    // The view name must be known when the dialog is made, so the flags are used here and passed
    // again below, in the order in which readParams reads them: handler at 0, flags at 1 to 3.
    const auto dialog = make<LevelFailedIngameMobile>(getCustomViewName(fromExitButton, fromTimeBomb, fromGingerman));
    context().get<Dialogs>().showDialog(dialog, closeHandler, fromExitButton, fromTimeBomb, fromGingerman);
}

std::string LevelFailedIngameMobile::getCustomViewName(bool fromExitButton, bool fromTimeBomb, bool fromGingerman) {
    const std::string name = plainViewName(reasonKey(fromExitButton, fromTimeBomb, fromGingerman));
    // Regular realms and jigsaw levels take the plain name and skip the realm lookups below.
    if (Realms::isRegular(context().flags().effectiveRealm()) || levelHas(TaskFlags::TASK_FLAG_JIGSAW)) {
        return name;
    }
    const std::string& background = context().flags().realmBackground;
    if (!background.empty() && !Config::getPopupsConfig(name + background).isNull()) {
        return name + Realms::getRealmAlias(background);
    }
    const std::string ofRealm = Realms::isRegular() ? name : name + Realms::getRealmAlias(context().flags().realm);
    // A realm name is used only if a view config exists for it, so a realm without its own view
    // still gets the plain one.
    return DialogView::configOf(ofRealm).isNull() ? name : ofRealm;
}

// Names the custom view ahead of the dialog's own name, for the current orientation.
std::string LevelFailedIngameMobile::viewConfigName() const {
    return ViewElements::firstEntry({customViewName(), DIALOG_NAME}, _isLandscapeOrientation);
}

// Without a view the parameters are not read and just the base class prepares. It may run again on
// a dialog already shown, so the steps reuse the timer, the goal container and the measured row
// area.
void LevelFailedIngameMobile::prepare(const Value& params) {
    if (_view) {
        readParams(params);
        prepareOffers();
        choosePersonage();
        initSlots();
        initFakeTimer();
        ViewElements::setText(*_view, "content.title", Language::getText(titleKey()));
        if (isOutOfMatches()) {
            ViewElements::show(*_view, MAIN_BUTTON_NAME, false);
            // Cleared after the title and timer have used the flags. From here on the case counts
            // as a plain failure: the sounds play, the missed goals become the fail reason, no
            // exit description is set, and closeDialog reports that the game does not proceed.
            _fromExitButton = _fromTimeBomb = _fromGingerman = false;
        }
        playFailureSounds();
        updateOffers();
        updateTextTasks();
        updateDescription();
    }
    PlayOnDialog::prepare(params);
}

void LevelFailedIngameMobile::readParams(const Value& params) {
    const bool hasHandler = params[0].isCallback();
    if (hasHandler) {
        failedClose().closeHandler = params[0].to<CloseHandler>();
    }
    // The console passes texts.
    const auto flag = [&](int index) { return params[index].toString() == "true" || params[index].toString() == "1"; };
    // Compares as text, so a boolean and a typed "1" or "true" are both accepted; other texts
    // count as false.
    _fromExitButton = flag(1);
    _fromTimeBomb = flag(2);
    _fromGingerman = flag(3);
    // Leaving is the preset answer to an exit; closeDialog turns it round, since closing the exit
    // question means playing on.
    if (_fromExitButton) {
        _outcome.proceedGame = false;
    }
}

// Views place their personages in different layers, so the root is tried first, then the
// background, then the interactive layer. Null if none holds the name.
Ref<UIElement> LevelFailedIngameMobile::findPersonage(const std::string& name) const {
    for (const char* layer : {"", "background.", "interactiveLayer."}) {
        if (const auto element = _view->getElementByName(layer + name)) {
            return element;
        }
    }
    return nullptr;
}

void LevelFailedIngameMobile::choosePersonage() const {
    const auto girl = findPersonage("characterGirl");
    const auto boss = findPersonage("characterBoss");
    const auto helper = findPersonage("helperPersonage");
    // A view without the boss or the helper keeps the girl.
    Ref<UIElement> chosen = girl;
    if (levelHas(TaskFlags::TASK_FLAG_BOSS_TASK)) {
        GameTasksContainerBoss::updateBossAnimation(boss);
        chosen = boss ? boss : girl;
    } else if (helper && context().flags().currentLevel &&
               !context().flags().currentLevel->gameHelperConditions().isNull()) {
        chosen = helper;
    }
    // Removes the personages that were not chosen. One without a parent is already off the display
    // and is passed over.
    for (const auto& personage : {girl, boss, helper}) {
        if (personage && personage != chosen && personage->display()->parent()) {
            personage->display()->removeFromParent(true);
        }
    }
}

// The kind of container is chosen once for each showing: a repeated prepare keeps the existing
// one, and onHideComplete drops it. The boss flag wins over the helper flag.
void LevelFailedIngameMobile::initSlots() {
    const auto holder = ViewElements::container(*_view, "content.goalContainer");
    if (!holder) {
        return;
    }
    if (!_taskContainer && levelHas(TaskFlags::TASK_FLAG_BOSS_TASK)) {
        const auto goals = make<GameTasksContainerBoss>();
        goals->setBossMode(GameTasksContainerBoss::BOSS_MODE_LIFEBAR);
        _taskContainer = goals;
    } else if (!_taskContainer && levelHas(TaskFlags::TASK_FLAG_GAME_HELPER_TASK)) {
        _taskContainer = make<GameTaskContainerHelper>();
        GameTaskContainerHelper::updateHelperAnimation(findPersonage("helperPersonage"));
    } else if (!_taskContainer) {
        _taskContainer = make<GameTasksContainer>();
    }
    _taskContainer->alignAsConfigured(DIALOG_NAME);
    // The custom slot is set before initView, and only if the view has one.
    if (_view->getElementByName(TASK_SLOT_VIEW_NAME)) {
        _taskContainer->setCustomSlotView(_currentViewConfigName, TASK_SLOT_VIEW_NAME);
    }
    _taskContainer->initView(holder, _view->getDisplayByName("content.bgBoosterPanelStart"));
    _taskContainer->updateView();
    ViewElements::show(*_view, "content.noTasks", _taskContainer->isEmpty());
}

// An exit hides the timer and does not start it. Otherwise an existing timer is pointed at the
// current text and decoration instead of being made anew.
void LevelFailedIngameMobile::initFakeTimer() {
    const auto text = _view->getTextFieldByName("content.timerTextField");
    if (!text) {
        return;
    }
    if (_fromExitButton) {
        text->setVisible(false);
        ViewElements::show(*_view, "timerTop", false);
        return;
    }
    DisplayObject* decoration = _view->getDisplayByName("timerTop");
    if (_timer) {
        _timer->update(text, decoration);
    } else {
        _timer = make<VisualTimer>(text, decoration);
    }
    _timer->start();
}

// Out of matches comes first, then the bomb, which gives way to an exit. The realm titles are
// tested before the general ones.
std::string LevelFailedIngameMobile::titleKey() const {
    if (isOutOfMatches()) {
        return "level_failed_ingame_no_matches";
    }
    if (_fromTimeBomb && !_fromExitButton) {
        return "level_failed_ingame_title_bomb";
    }
    const std::string& realm = context().flags().effectiveRealm();
    if (Realms::isExtraEpisodeServer(realm) || Realms::isSingleTimerEpisodeServer(realm)) {
        return "level_failed_ingame_exit_" + realm;
    }
    return _fromExitButton ? "level_failed_ingame_exit" : "level_failed_get_moves_description";
}

void LevelFailedIngameMobile::playFailureSounds() const {
    // An active dialog that is prepared again stays silent, so the sounds do not repeat.
    if (_isActive || _fromExitButton) {
        return;
    }
    context().get<Sounds>().playSound("music_level_failed");
    if (!_fromTimeBomb && !levelHas(TaskFlags::TASK_FLAG_TIME_MODE)) {
        // The callback captures nothing of the dialog, so it can still run after the dialog has
        // gone.
        Clock::main().delayCall(callback([] { context().get<Sounds>().playSound("sound_keep_trying_no_moves"); }),
                                ENCOURAGEMENT_DELAY);
    }
}

void LevelFailedIngameMobile::updateDescription() const {
    if (!_fromExitButton) {
        return;
    }
    // A picture beside the road takes no life to play, so leaving it loses none.
    const char* key = context().flags().isOptionalLevel ? "level_failed_ingame_exit_optional_description"
                                                        : "level_failed_ingame_exit_decription";
    // On a boss level the text is emptied instead of explaining the exit.
    const bool isBoss = levelHas(TaskFlags::TASK_FLAG_BOSS_TASK);
    ViewElements::setText(*_view, "content.description", isBoss ? "" : Language::getText(key));
}

// The goals are evaluated once, so the recorded reason and the rows shown agree.
void LevelFailedIngameMobile::updateTextTasks() {
    const std::vector<GoalLine> lines = goalLines();
    recordFailReason(lines);
    updateTasksView(lines);
}

// A bomb overrides the goals. Otherwise the missed ones are joined, "A" and "B" giving "A & B";
// with none missed the reason is empty.
void LevelFailedIngameMobile::recordFailReason(const std::vector<GoalLine>& lines) const {
    if (_fromTimeBomb) {
        ActionParams::failReason = ActionParams::NO_TIME_ON_BOMB;
        return;
    }
    std::string missed;
    for (const GoalLine& line : lines) {
        if (!line.isReached) {
            missed += (missed.empty() ? "" : " & ") + line.text;
        }
    }
    ActionParams::failReason = missed;
}

void LevelFailedIngameMobile::updateTasksView(const std::vector<GoalLine>& lines) {
    std::vector<std::string> rows;
    for (int index = 0; index < TASK_ITEMS_COUNT; ++index) {
        if (std::string row = fmt::format("content.goal{}", index); ViewElements::container(*_view, row)) {
            rows.push_back(std::move(row));
        }
    }
    if (rows.empty()) {
        return;
    }
    const double top = _view->getDisplayByName(rows.front())->y();
    // Measured once and kept, because the loop below moves the rows and a second measurement would
    // start from the shifted places.
    const RowsArea area = _rowsArea.value_or(RowsArea{top, _view->getDisplayByName(rows.back())->y() - top});
    _rowsArea = area;
    // A single row has no spacing to divide.
    const double step = rows.size() > 1 ? area.height / static_cast<double>(rows.size() - 1) : 0;
    // Centres the lines in the area. Rows at 100, 150 and 200 give a height of 100 and a step of
    // 50; two lines then start at 100 + (100 - 50) / 2 = 125 and stand at 125 and 175, a single
    // one at 150. The size is cast before the subtraction, so that zero lines do not wrap round.
    const double start = area.top + (area.height - step * (static_cast<double>(lines.size()) - 1)) / 2;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const auto row = _view->getDisplayByName(rows[index]);
        row->setVisible(index < lines.size());
        if (index < lines.size()) {
            row->setY(start + step * static_cast<double>(index));
            fillRow(*_view, rows[index], lines[index]);
        }
    }
}

void LevelFailedIngameMobile::activate() {
    if (_view) {
        closeOnTap(CLOSE_BUTTON);
        // Raised so that other parts of the view do not cover the button.
        ViewElements::bringToFront(_view->getDisplayByName(CLOSE_BUTTON));
    }
    PlayOnDialog::activate();
    if (const Ref<LevelInfo>& level = context().flags().currentLevel) {
        context().get<LevelReports>().showPreLooseWindow(level->id(), context().flags().effectiveRealm(),
                                                         level->levelType());
    }
}

// Paused rather than dropped, so that a later prepare can update and restart the same timer.
void LevelFailedIngameMobile::deactivate() {
    if (_timer) {
        _timer->pause();
    }
    PlayOnDialog::deactivate();
}

void LevelFailedIngameMobile::closeDialog() {
    // Closing the exit question returns to the game; closing the offer after a failure gives the
    // game up. Set before the base class closes, as onHideComplete reports this value.
    _outcome.proceedGame = _fromExitButton;
    PlayOnDialog::closeDialog();
}

void LevelFailedIngameMobile::onHideComplete() {
    // Making way for another dialog decides nothing.
    const bool comesBack = !_closeOnHide && context().get<Dialogs>().isCovered(this);
    if (hideHandler() && !comesBack) {
        reportOutcome();
    }
    // The member is emptied before the removal, and the next prepare builds a new container. This
    // happens even if the dialog is coming back, while the timer is dropped only on a real close.
    if (const auto goals = std::exchange(_taskContainer, nullptr)) {
        goals->remove();
    }
    if (_closeOnHide) {
        _timer = nullptr;
    }
    PlayOnDialog::onHideComplete();
}

// Works on a copy of the outcome, so its values hold while the handler runs. Extra moves are given
// to the booster before the handler is called.
void LevelFailedIngameMobile::reportOutcome() {
    const Outcome outcome = _outcome;
    if (outcome.extraMovesCount > 0) {
        BoosterMobile::entered<Booster3ExtraMovesMobile>().setMovesToAdd(outcome.extraMovesCount);
    }
    // The id is passed on only if the game proceeds with a bought item: item 7 gives 7, but 0 if
    // the player leaves after all.
    const int boosterId = outcome.proceedGame && outcome.isItemBought && _currentItem ? _currentItem->id : 0;
    // Called through a temporary built from the stored handler, so an offer opened during the call
    // can replace the stored one.
    CloseHandler(failedClose().closeHandler)
        .callOnce(outcome.proceedGame, outcome.extraMovesCount > 0, outcome.isItemBought, outcome.isGuaranteedBought,
                  boosterId);
}

} // namespace skyrowan
