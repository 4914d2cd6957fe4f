#include "playtest/bots/Bot.h"

#include "game/board/TurnState.h"
#include "game/level/dialogs/NodeDialogCombined.h"

#include "game/field/match/SelectionMobile.h"

#include "engine/core/Digest.h"
#include "engine/core/Faults.h"
#include "game/board/ChipKinds.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/jigsaw/screen/JigsawStateView.h"
#include "game/level/dialogs/LevelFailedIngameMobile.h"
#include "game/level/dialogs/NodeDialogCombined.h"
#include "game/level/hud/BoosterOfferPanel.h"
#include "game/level/hud/BoosterSlot.h"
#include "game/level/hud/BoostersPanel.h"
#include "game/player/AppUserModel.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/levels/TaskConditionModel.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/bosses/BossTaskMobile.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/rules/helpers/GameHelperActions.h"
#include "game/rules/helpers/GameHelperActionsConfig.h"
#include "game/rules/helpers/GameHelperConditionsConverter.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/states/StateView.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/widgets/HouseAdScreen.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/Search.h"

#include <algorithm>

namespace skyrowan {
namespace {

// What the goal bot thinks things are worth, in chips.
constexpr double PAIRING_WORTH = 16;
constexpr double SPECIAL_WORTH = 4;
constexpr double GOAL_WORTH = 3;
constexpr double WORTH_OF_A_LOWER_ROW = 0.05;
/// Of each cell that a drop item or puzzle piece comes down.
constexpr double DROP_FALL_WORTH = 4;
/// Of a chip that comes to rest on a mould of its colour.
constexpr double MOULD_FILL_WORTH = 2 * GOAL_WORTH;
/// One turn in this many, a bot that plays a level and uses boosters tries one.
constexpr std::uint32_t BOOSTER_CHANCE = 6;
constexpr double ARMING_SECONDS = 3;
/// Past this a level is stalled when it takes no touch, even if its end keeps the field busy.
constexpr double MOST_SECONDS_OF_A_LEVEL = 900;
/// The longest pause between the falls of one cascade: its blasts, flights and settling, with room to spare.
constexpr double SECONDS_BETWEEN_FALLS_OF_A_CASCADE = 5;
/// Past this a field that keeps falling by itself after a move cascades for ever. Boards of three colours, with many
/// holes and blockers for chips to slide past, have cascaded for a minute and then come to rest.
constexpr double MOST_SECONDS_OF_A_CASCADE = 600;

bool isWantedColor(int color) {
    const TaskConditions conditions = GameTasksMobile::getTasksConditions();
    return std::ranges::any_of(conditions, [color](const TaskConditionModel* condition) {
        const bool counts = condition->count() > 0 || (condition->taskFlag() == TaskFlags::TASK_FLAG_BOSS_TASK &&
                                                       BossTaskMobile::isCountless(condition->conditionKey()));
        return counts && BallMobile::getColorByType(condition->conditionKey()) == color;
    });
}

/// Whether a line beside the blocker, or on its cell, does it any harm: a mould takes nothing from a line, only a chip
/// of its colour that comes to rest on it.
bool isHitByLines(const BlockerMobile& blocker) {
    return blocker.type() != ChipTypes::FORM;
}

/// Whether a charged helper is best kept for the strike that the game sets off once the moves are out: where her
/// strike aims at what the goals count and she cannot charge again, it finishes what the moves left rather than
/// taking goals that the moves would take anyway. After her first charge, which the level sets, she charges from a
/// colour of her own, which may not fall on the level's board (the violet dragon's violet on fewer than six colours).
/// A strike that aims at nothing in particular does more early, as its chips join the moves.
bool isKeptForTheEnd(int helperId) {
    const LevelInfo* level = context().flags().currentLevel.get();
    if (!level || !GameHelperConditionsConverter::getTargetProbability(level->gameHelperConditions()).isMap()) {
        return false;
    }
    const Ref<GameHelperTask> task = GameHelperActions::getDefaultTask(helperId);
    for (int color = 1; task && color <= level->ballsCount(); ++color) {
        if (ChipKinds::getSimpleBallConditionType(color) == task->conditionKey) {
            return false;
        }
    }
    return true;
}

} // namespace

/// The colours that the goals want, each asked once while a move is chosen: nothing changes the goals while the bot
/// weighs the field's moves, and each weighing asks for the colours of a dozen cells.
class WantedColors {
public:
    bool operator()(int color) {
        if (color < 0 || static_cast<std::size_t>(color) >= _known.size()) {
            return isWantedColor(color);
        }
        signed char& known = _known[static_cast<std::size_t>(color)];
        if (known < 0) {
            known = isWantedColor(color) ? 1 : 0;
        }
        return known == 1;
    }

private:
    std::array<signed char, 32> _known = filledWith(-1);

    static std::array<signed char, 32> filledWith(signed char value) {
        std::array<signed char, 32> values{};
        values.fill(value);
        return values;
    }
};

/// The drop items and puzzle pieces, and the moulds, of the field that the bot weighs moves on: no weighing moves them,
/// so their places are found once for all the moves of one choice instead of by a walk of the field for each.
class StillPieces {
public:
    explicit StillPieces(const FieldGrids& field) {
        for (const GridPoint place : field.balls.points()) {
            if (const BallMobile* ball = field.balls[place]; ball && ChipTypes::isBallNotBlowedByType(ball->type())) {
                _dropItems.push_back(place);
            }
        }
        for (const GridPoint place : field.blockers.points()) {
            if (const BlockerMobile* blocker = field.blockers[place]; blocker && blocker->type() == ChipTypes::FORM) {
                _moulds.push_back(place);
            }
        }
    }

    /// In the order of the field's places.
    const std::vector<GridPoint>& dropItems() const { return _dropItems; }
    const std::vector<GridPoint>& moulds() const { return _moulds; }

private:
    std::vector<GridPoint> _dropItems;
    std::vector<GridPoint> _moulds;
};

namespace {

int goalsReachedAt(const FieldGrids& field, GridPoint place, int color, WantedColors& wanted) {
    const auto [x, y] = place;
    int goals = wanted(color) + (field.glasses[place] ? 1 : 0);
    for (const GridPoint near : {place, GridPoint{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
        goals += field.blockers[near] && isHitByLines(*field.blockers[near]) ? 1 : 0;
    }
    return goals;
}

/// The other cell of the swap for either of its own, else the place itself: both where a chip goes and where the
/// chip that comes to lie there came from.
GridPoint swappedPlace(const Move& move, GridPoint place) {
    return place == move.from ? move.to : place == move.to ? move.from : place;
}

/// The cells that the drop items and puzzle pieces on the field come down by the swap and the lines that it clears
/// under them in their columns, as a player reckons them: each cleared cell below one lets it fall by one.
int dropFallOf(const StillPieces& pieces, const Move& move, const std::vector<GridPoint>& cleared) {
    int fall = 0;
    for (const GridPoint place : pieces.dropItems()) {
        const GridPoint swapped = swappedPlace(move, place);
        fall += std::max(place.y - swapped.y, 0) + static_cast<int>(std::ranges::count_if(cleared, [&](GridPoint cell) {
                    return cell.x == swapped.x && cell.y < swapped.y;
                }));
    }
    return fall;
}

/// The moulds that the swap fills as a player reckons it: the chip that comes to lie on a mould once its lines are
/// cleared, the first of its column above them, has the mould's colour.
int mouldsFilledBy(const FieldGrids& field, const StillPieces& pieces, const Move& move,
                   const std::vector<GridPoint>& cleared) {
    const auto isCleared = [&](GridPoint cell) { return std::ranges::find(cleared, cell) != cleared.end(); };
    int filled = 0;
    for (const GridPoint place : pieces.moulds()) {
        const BlockerMobile* mould = field.blockers[place];
        if (!isCleared(place.above())) {
            continue;
        }
        GridPoint comer = place.above();
        while (field.balls.contains(comer) && isCleared(comer)) {
            comer = comer.above();
        }
        const BallMobile* ball = field.balls[swappedPlace(move, comer)];
        filled += ball && field.balls.contains(comer) && ball->colorId() == mould->colorId() ? 1 : 0;
    }
    return filled;
}

/// The cells that the swap's lines clear, each once: the cell of a swap that makes two lines is in both.
std::vector<GridPoint> clearedBy(const Move& move) {
    std::vector<GridPoint> cleared;
    for (const GridPoint cell : move.matched) {
        if (std::ranges::find(cleared, cell) == cleared.end()) {
            cleared.push_back(cell);
        }
    }
    return cleared;
}

/// The colours as the planning bot sees them: a blocker's cell holds what lies above it, and a cleared cell is worth
/// the goals about it.
Lookahead lookaheadOn(const FieldGrids& field, WantedColors& wanted) {
    const int size = field.balls.size();
    Grid<int> colors(size);
    Grid<bool> isFixed(size);
    for (const GridPoint place : field.balls.points()) {
        const BallMobile* ball = field.balls[place];
        const bool isSwappable = ball && !field.blockers[place] && !field.markers[place];
        colors.set(place, isSwappable ? std::max(ball->colorId(), 0) : 0);
        isFixed.set(place, !ball || field.blockers[place]);
    }
    return Lookahead(std::move(colors), std::move(isFixed), [&field, &wanted](GridPoint place) {
        const BallMobile* ball = field.balls[place];
        return ball ? GOAL_WORTH * goalsReachedAt(field, place, ball->colorId(), wanted) : 0.0;
    });
}

} // namespace

Bot::Style Bot::styleNamed(std::string_view name) {
    return name == "random" ? Style::Random : name == "plan" ? Style::Plan : Style::Goal;
}

Bot::Bot(Driver& game, Style style, std::uint32_t seed, bool skipsTutorial)
    : _game(game), _style(style), _random(seed), _guide(game, skipsTutorial),
      _jigsaw(game, seed, style == Style::Random) {
    EventDispatcher& bus = context().bus();
    _listening.listen(bus, GameEvents::GAME_HELPER_CHARGED,
                      callback([this](const Value& helper) { onHelperCharged(helper); }));
    _listening.listen(bus, GameEvents::HELPER_ACTION, callback([this](const Value& helper) { onHelperFired(helper); }));
    _listening.listen(bus, GameEvents::START_FALLING, callback([this] { onFieldMoved(); }));
    _listening.listen(bus, GameEvents::BALL_SWAPPED_2, callback([this] { ++_swapsTaken; }));
}

void Bot::onFieldMoved() {
    _lastFall = _game.gameSeconds();
    if (context().level().endGameInitialized) {
        _lastFallAtTheEnd = _lastFall;
    }
}

void Bot::onHelperCharged(const Value& helper) {
    _chargedHelpers.insert(helper["id"].toInt());
}

void Bot::onHelperFired(const Value& helper) {
    ++_helperActions;
    _chargedHelpers.erase(helper["id"].toInt());
}

const char* Bot::nameOf(Outcome outcome) {
    constexpr const char* NAMES[] = {"won", "lost", "refused", "fault"};
    return NAMES[static_cast<int>(outcome)];
}

DialogMobile* Bot::readyDialog() {
    return lookAtScreen().dialog;
}

Bot::Screen Bot::lookAtScreen() {
    // A house advertisement covers every dialog until it ends or is skipped.
    if (HouseAdScreen* ad = HouseAdScreen::onScreen()) {
        return {.ad = ad};
    }
    Dialogs& dialogs = context().get<Dialogs>();
    DialogMobile* dialog = dialogs.currentDialog();
    return {.dialog = dialog && dialog->isReady() && !dialogs.isLocked() ? dialog : nullptr};
}

void Bot::closeDialogsUntil(Driver& game, std::string_view what, std::string_view name) {
    game.await(what, [&game, name] {
        const DialogMobile* shown = readyDialog();
        if (shown && shown->name() != name && shown->view()) {
            if (const Ref<DisplayObject> close = Search(shown->view().get()).named("buttonClose")) {
                game.tap(close.get());
            }
        }
        return readyDialog() && readyDialog()->name() == name;
    });
}

Bot::Outcome Bot::playLevel() {
    const double start = _game.gameSeconds();
    // The end of a won level takes no touch, and a long cascade none, but as long as chips keep falling each is going
    // somewhere.
    const auto lastSignOfLife = [&](double lastMove) {
        const double now = _game.gameSeconds();
        const double cascading = now - lastMove < MOST_SECONDS_OF_A_CASCADE ? std::max(lastMove, _lastFall) : lastMove;
        const bool isEnding = context().level().endGameInitialized && now - start < MOST_SECONDS_OF_A_LEVEL;
        return isEnding ? std::max(cascading, _lastFallAtTheEnd) : cascading;
    };
    double lastMove = start;
    for (; _game.gameSeconds() - lastSignOfLife(lastMove) < Driver::STALL_SECONDS; _game.step()) {
        const Screen screen = lookAtScreen();
        if (const auto outcome = outcomeShownBy(screen.dialog)) {
            return *outcome;
        }
        if (skipAd(screen.ad) || dismiss(screen.dialog) || tryHelper() || tryBoosterOffer() || tryBooster() ||
            tryMove()) {
            lastMove = _game.gameSeconds();
        }
    }
    reportNoMoveSince(lastMove);
    return Outcome::Stalled;
}

void Bot::reportNoMoveSince(double lastMove) {
    const double now = _game.gameSeconds();
    // A field at rest has not fallen for a while; one that cascades for ever was falling a moment ago.
    if (now - _lastFall < SECONDS_BETWEEN_FALLS_OF_A_CASCADE) {
        Faults::report(Fault::Kind::EndlessCascade,
                       fmt::format("the field went on matching by itself for {:.0f} s after move {}, in {}",
                                   now - lastMove, _moves, toString(TurnState::ofLevel().state())));
        return;
    }
    Faults::report(Fault::Kind::Stall, fmt::format("no move taken for {:.0f} s after move {}, in {}", now - lastMove,
                                                   _moves, toString(TurnState::ofLevel().state())));
}

std::optional<Bot::Outcome> Bot::shownOutcome() {
    return outcomeShownBy(readyDialog());
}

std::optional<Bot::Outcome> Bot::outcomeShownBy(const Object* dialog) {
    // A quest that the win has passed shows its popup before the dialog of a node; a realm's last level shows the
    // realm's win in place of its own result.
    static constexpr std::pair<std::string_view, Outcome> ENDINGS[] = {{"LevelComplete", Outcome::Won},
                                                                       {"RewardsQuestPopup", Outcome::Won},
                                                                       {"ExtraEpisodeWin", Outcome::Won},
                                                                       {"LevelFailed", Outcome::Lost},
                                                                       {"Alert", Outcome::Refused}};
    // The dialog of a node shows the result of each of its levels.
    if (const auto* node = as<NodeDialogCombined>(dialog);
        node && node->mode() == NodeDialogCombined::MODE_LEVEL_COMPLETE) {
        return Outcome::Won;
    }
    for (const auto& [prefix, outcome] : ENDINGS) {
        if (dialog && dialog->className().name().starts_with(prefix)) {
            return outcome;
        }
    }
    return std::nullopt;
}

bool Bot::isFieldReady() {
    // A tutorial step on the screen is the guide's to answer.
    return context().level().field && TurnState::ofLevel().state() == GameStates::READY_FOR_TURN &&
           !GameTasksMobile::isGameEnded() && !context().get<Dialogs>().currentDialog() &&
           !context().get<Dialogs>().isLocked() && !TutorialGuide::isStepShown();
}

bool Bot::trySkipAd() {
    return skipAd(HouseAdScreen::onScreen());
}

bool Bot::skipAd(HouseAdScreen* ad) {
    if (!ad || !ad->isSkipShown() || !ad->view()) {
        return false;
    }
    if (const auto skip = ad->view()->getDisplayByName(HouseAdScreen::BUTTON_SKIP); skip && Search::touchPoint(*skip)) {
        _game.tap(skip.get());
        return true;
    }
    return false;
}

bool Bot::tryDismiss() {
    return dismiss(readyDialog());
}

bool Bot::dismiss(DialogMobile* dialog) {
    static constexpr std::string_view TO_GO_ON[] = {"buttonMain", "buttonClose"};
    if (!dialog || outcomeShownBy(dialog) || !dialog->view()) {
        return false;
    }
    for (const std::string_view button : TO_GO_ON) {
        if (const auto found = Search(dialog->view().get()).named(button)) {
            _game.tap(found.get());
            return true;
        }
    }
    return false;
}

bool Bot::tryHelper() {
    if (!isGoalDriven() || _chargedHelpers.empty() || !isFieldReady() || TurnState::ofLevel().inputBlocked()) {
        return false;
    }
    const auto charged = std::ranges::find_if_not(_chargedHelpers, isKeptForTheEnd);
    if (charged == _chargedHelpers.end()) {
        return false;
    }
    const int helperId = *charged;
    const auto slot = _game.find(fmt::format("helpers.helperSlot_{}.touchableContainer", helperId));
    if (!slot) {
        _chargedHelpers.erase(helperId);
        return false;
    }
    _game.tap(slot.get());
    _game.waitUntil(
        [] { return TurnState::ofLevel().state() == GameStates::READY_FOR_TURN && !GameHelperActions::ready(); });
    return true;
}

bool Bot::tryBooster() {
    if (!_usesBoosters || !isFieldReady() || TurnState::ofLevel().inputBlocked() || _random() % BOOSTER_CHANCE != 0) {
        return false;
    }
    StateView* screen = MobileRoot::instance().getCurrentStateView();
    const auto* panel =
        screen && screen->panels() ? as<BoostersPanel>(screen->panels()->getPanelController("BoostersPanel")) : nullptr;
    if (!panel) {
        return false;
    }
    std::vector<Ref<BoosterSlot>> stocked;
    std::ranges::copy_if(panel->slots(), std::back_inserter(stocked), [](const Ref<BoosterSlot>& slot) {
        // A dialog, a banner or a tutorial step may lie over the slot.
        return slot->booster() && slot->booster()->count() > 0 && slot->view() && Search::touchPoint(*slot->view());
    });
    const auto cell = isGoalDriven() ? mostWantedCell() : anyCell();
    if (stocked.empty() || !cell) {
        return false;
    }
    const Ref<BoosterSlot> slot = stocked[_random() % stocked.size()];
    const Ref<BoosterMobile> booster = slot->booster();
    _game.tap(*Search::touchPoint(*slot->view()));
    // A booster that takes no aim has done its work by now.
    aimArmed(booster, *cell);
    ++_boostersUsed;
    return true;
}

bool Bot::tryBoosterOffer() {
    if (!_takesOffers || _offersTaken > 0 || !isFieldReady() || TurnState::ofLevel().inputBlocked()) {
        return false;
    }
    const Ref<BoosterOfferPanel> panel = _game.find<BoosterOfferPanel>();
    const std::optional<Point> point = panel && panel->isShown() ? Search::touchPoint(*panel) : std::nullopt;
    if (!point) {
        return false;
    }
    const Ref<BoosterMobile> booster = panel->booster();
    ++_offersTaken;
    _game.tap(*point);
    // One in stock is armed; else its purchase opens, which the next turn of the loop answers.
    if (const auto cell = isGoalDriven() ? mostWantedCell() : anyCell(); booster && cell) {
        aimArmed(booster, *cell);
    }
    return true;
}

bool Bot::aimArmed(const Ref<BoosterMobile>& booster, GridPoint cell) {
    if (!_game.waitUntil([&] { return booster->activated(); }, ARMING_SECONDS)) {
        return false;
    }
    if (const auto bounds =
            context().level().field ? context().level().field->getCellBounds(cell.x, cell.y) : std::nullopt) {
        remember();
        _game.tap(bounds->center());
    }
    _game.waitUntil([] {
        return TurnState::ofLevel().state() == GameStates::READY_FOR_TURN && !BoosterMobile::isBoosterActivated();
    });
    return true;
}

std::optional<GridPoint> Bot::anyCell() {
    const auto points = context().level().field->balls.points();
    std::vector<GridPoint> cells(points.begin(), points.end());
    return cells.empty() ? std::nullopt : std::optional(cells[_random() % cells.size()]);
}

std::optional<GridPoint> Bot::mostWantedCell() {
    const FieldGrids& field = *context().level().field;
    std::optional<GridPoint> best;
    int bestGoals = -1;
    WantedColors wanted;
    for (const GridPoint place : field.balls.points()) {
        const BallMobile* ball = field.balls[place];
        const int goals = ball ? goalsReachedAt(field, place, ball->colorId(), wanted) : -1;
        if (ball && goals > bestGoals) {
            best = place;
            bestGoals = goals;
        }
    }
    return best;
}

bool Bot::tryMove() {
    const int movesBefore = Main::userModel()->moves();
    if (_guide.act()) {
        _moves += Main::userModel()->moves() != movesBefore;
        return true;
    }
    if (JigsawHands::screen()) {
        if (_jigsaw.isOutOfPatience()) {
            return leaveJigsaw();
        }
        // As before a swap, the jigsaw as it stands before each drag goes into the history.
        const std::string before =
            JigsawHands::isReady() ? JigsawHands::arrangementOf(*JigsawHands::screen()->field()) : std::string();
        const bool dragged = _jigsaw.dragPiece();
        if (dragged) {
            _history = Digest::md5(_history + before);
        }
        _moves += dragged;
        return dragged;
    }
    if (!isFieldReady()) {
        return false;
    }
    WantedColors wanted;
    const std::optional<Lookahead> lookahead =
        _style == Style::Plan ? std::optional(lookaheadOn(*context().level().field, wanted)) : std::nullopt;
    const StillPieces pieces(*context().level().field);
    std::vector<std::pair<double, Move>> choices;
    for (const Move& move : MoveFinder(*context().level().field).moves()) {
        choices.emplace_back(worthOf(move, lookahead ? &*lookahead : nullptr, wanted, pieces), move);
    }
    std::ranges::stable_sort(choices, std::greater(), &std::pair<double, Move>::first);
    forgetTakenBackOnChange();
    // A wall between two cells is only found by trying. A swap that came back is not tried again on the same
    // field: a player who keeps swapping in vain holds off the reshuffle that the field would bring.
    return std::ranges::any_of(choices, [this](const auto& choice) {
        const Move& move = choice.second;
        const std::array<int, 4> key{move.from.x, move.from.y, move.to.x, move.to.y};
        if (_takenBack.contains(key) || !isFieldReady()) {
            return false;
        }
        const int swapsBefore = _swapsTaken;
        if (swap(move)) {
            return true;
        }
        // A touch that the field did not take, as under a tutorial's darkened screen, may be taken later.
        if (_swapsTaken != swapsBefore) {
            _takenBack.insert(key);
        }
        return false;
    });
}

bool Bot::leaveJigsaw() {
    if (!JigsawHands::isReady()) {
        return false;
    }
    // The goal bot drags each piece to its own cell, and never needs as many drags unless a piece would not stay.
    if (isGoalDriven()) {
        Faults::report(Fault::Kind::Stall,
                       fmt::format("the jigsaw was not finished in {} drags, and the bot left it", _jigsaw.drags()));
    }
    _game.pressBack();
    _game.await("the question whether to leave the jigsaw", [] { return is<LevelFailedIngameMobile>(readyDialog()); });
    _game.tap(readyDialog()->view()->getDisplayByName(PlayOnDialog::MAIN_BUTTON_NAME).get());
    return true;
}

void Bot::forgetTakenBackOnChange() {
    std::string arrangement = arrangementOf(*context().level().field);
    if (arrangement != _arrangement) {
        _arrangement = std::move(arrangement);
        _takenBack.clear();
    }
}

std::string Bot::arrangementOf(const FieldGrids& field) {
    // Written in place: it is taken at every move and at every choice of one.
    std::string arrangement;
    for (const GridPoint place : field.balls.points()) {
        if (const BallMobile* ball = field.balls[place]) {
            arrangement += ball->type();
            arrangement += fmt::format_int(ball->colorId()).c_str();
        } else {
            arrangement += '.';
        }
    }
    return arrangement;
}

double Bot::worthOf(const Move& move, const Lookahead* lookahead, WantedColors& wanted, const StillPieces& pieces) {
    const double whim = static_cast<double>(_random()) / std::mt19937::max();
    if (_style == Style::Random) {
        return whim;
    }
    const FieldGrids& field = *context().level().field;
    double worth = move.matched.empty() ? PAIRING_WORTH : SPECIAL_WORTH * (move.matched.size() - 3.0);
    for (const GridPoint place : move.matched) {
        const GridPoint origin = swappedPlace(move, place);
        const BallMobile& ball = *field.balls[origin];
        worth += GOAL_WORTH * goalsReachedAt(field, place, ball.colorId(), wanted) - WORTH_OF_A_LOWER_ROW * place.y;
        worth += MoveFinder::isSpecial(ball) ? SPECIAL_WORTH : 0;
    }
    const std::vector<GridPoint> cleared = clearedBy(move);
    worth += DROP_FALL_WORTH * dropFallOf(pieces, move, cleared) +
             MOULD_FILL_WORTH * mouldsFilledBy(field, pieces, move, cleared);
    worth += lookahead ? lookahead->worthAfter(move.from, move.to) : 0;
    return worth + whim * WORTH_OF_A_LOWER_ROW;
}

bool Bot::swap(const Move& move) {
    const Ref<FieldMobile> field = context().level().field;
    const int movesBefore = Main::userModel()->moves();
    remember();
    // A cell has no bounds once its field has left the screen, which a tap or a late reply may bring about.
    const auto centreOf = [&field](GridPoint cell) -> std::optional<Point> {
        const std::optional<Rectangle> bounds = field->getCellBounds(cell.x, cell.y);
        return bounds ? std::optional(bounds->center()) : std::nullopt;
    };
    // A swap that was taken back leaves its ball selected, and a drag then only drops the selection.
    if (const BallMobile* selected = SelectionMobile::selectedBall(); selected && selected->parent()) {
        if (const auto centre = centreOf(selected->position())) {
            _game.tap(*centre);
        }
    }
    const auto from = centreOf(move.from);
    const auto to = centreOf(move.to);
    if (!from || !to) {
        return false;
    }
    _game.press(*from);
    _game.moveFinger(*to);
    _game.release();
    _game.waitUntil([&] {
        return TurnState::ofLevel().state() == GameStates::READY_FOR_TURN || Main::userModel()->moves() != movesBefore;
    });
    const bool hasCounted = Main::userModel()->moves() != movesBefore;
    _moves += hasCounted;
    return hasCounted;
}

void Bot::remember() {
    _history = Digest::md5(_history + arrangementOf(*context().level().field));
}

std::string Bot::hash() const {
    return _history.substr(0, 12);
}

} // namespace skyrowan
