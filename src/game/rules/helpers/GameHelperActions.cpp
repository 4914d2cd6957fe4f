/*
 * Performs the strikes of a level's helper and answers questions about helper settings. A
 * HELPER_ACTION event raises the shared ready flag, waits for a quiet field, makes the turn BUSY
 * and then collects samples of goal chips, throws new chips at targets or applies boosters.
 * Collecting and throwing count their open effects in _activeActions and end through
 * finishEffect(); boosters end after their delayed step or once added moves have arrived. These
 * ways meet in endAction(), which announces the finish and frees the turn. destroy() cancels
 * pending steps before it lets go of their data.
 */
#include "game/rules/helpers/GameHelperActions.h"

#include "engine/display/Image.h"
#include "engine/time/Chance.h"
#include "engine/time/SystemTime.h"
#include "foundation/config/Config.h"
#include "game/board/Blasts.h"
#include "game/board/BoosterStrikes.h"
#include "game/board/GameStates.h"
#include "game/board/TurnState.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/chips/BallBombMobile.h"
#include "game/field/chips/BallIngradientMobile.h"
#include "game/field/match/CreateManager.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/player/AppUserModel.h"
#include "game/player/levels/WinProgress.h"
#include "game/rules/boosters/AddMovesBoosters.h"
#include "game/rules/boosters/BoosterHighlight.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/rules/helpers/GameHelperActionsConfig.h"
#include "game/rules/helpers/GameHelperAnimationsConfig.h"
#include "game/rules/helpers/GameHelperConditionsConverter.h"
#include "game/rules/helpers/HelperActionScreen.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/sound/Sounds.h"
#include "game/ui/views/DialogView.h"

#include <cmath>
#include <numbers>

namespace skyrowan {
namespace {

/// Whether the helpers of the level in play are ready to act.
struct HelpersReady {
    // True from the moment a strike is accepted until endAction() or the level's end lowers it, so
    // in effect it marks a strike under way and blocks a second one.
    bool ready = false;
};

HelpersReady& helpersReady() {
    return context().one<HelpersReady>();
}

constexpr auto DECORATION_VIEW = "GamePersonageSkillAnimation_";
constexpr auto BEAM_VIEW = "GameHelperSkillAnimation_1";
constexpr auto BEAM_SOUND = "sound_boss_throw";
// In seconds, for a helper without animation settings.
constexpr double DEFAULT_ACTIVATE_DELAY = 1;
constexpr double DEFAULT_ACTION_DELAY = 0.5;
/// A collected sample leaves the slot this long after the start.
constexpr double COLLECT_DELAY = 1;
/// Where a collected sample stands: outside the grid, so that its removal touches no cell of the field.
constexpr GridPoint OFF_FIELD{-1, -1};

/// Binds a settings entry once it can be read; until then it answers none and reads again next time.
template <class Record>
const Ref<Record>& cached(Ref<Record>& holder, Value (*read)(std::string_view), std::string_view name) {
    if (!holder) {
        if (const Value entry = read(name); !entry.isNull()) {
            holder = make<Record>(entry);
        }
    }
    return holder;
}

HelperActionScreen* levelScreen() {
    return HelperActionScreen::shown();
}

FieldMobile* field() {
    return context().level().field.get();
}

// Demands a resting state, a field and no active balls together. startAction() raises the active
// count, so the field is not quiet again until endAction() has lowered it.
bool isFieldQuiet() {
    const GameStates state = TurnState::ofLevel().state();
    return (state == GameStates::READY_FOR_TURN || state == GameStates::IDLE) && field() &&
           TurnState::ofLevel().activeBallsCount() == 0;
}

Point centreOf(const Rectangle& bounds) {
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

// In global coordinates, as addBeam() expects; none without a screen or a slot for the helper.
std::optional<Point> slotCentreOf(int helperId) {
    HelperActionScreen* screen = levelScreen();
    const auto slot = screen ? screen->getHelperSlotPositionById(helperId) : std::nullopt;
    return slot ? std::optional<Point>(centreOf(*slot)) : std::nullopt;
}

// Splits the mixed entries of chipTypes: one that reads as a number, such as "12", is a booster
// id, and another is a chip type. startCreating() takes the entries without an id and
// startBoosters() those with one.
std::optional<int> boosterIdOf(const std::string& entry) {
    const Value number(entry);
    return std::isnan(number.toNumber()) || entry.empty() ? std::nullopt : std::optional<int>(number.toInt());
}

/// The helpers' settings as the game in play first read them.
struct HelperSettings {
    Ref<GameHelperActionsConfig> actions;
    Ref<GameHelperAnimationsConfig> animations;
};

} // namespace

// Settings.

const Ref<GameHelperActionsConfig>& GameHelperActions::actionsConfig() {
    return cached(context().one<HelperSettings>().actions, &Config::getGameSettingsConfig, "GameHelperActions");
}

const Ref<GameHelperAnimationsConfig>& GameHelperActions::animationsConfig() {
    return cached(context().one<HelperSettings>().animations, &Config::getAnimationConfig, "GameHelperAnimations");
}

// Points into the shared settings, so a change made through it also reaches
// getHelperUnlockIdByCurrentLvl(). None until the settings can be read.
std::vector<int>* GameHelperActions::enableHelperIds() {
    const auto& config = actionsConfig();
    return config ? &config->enableHelperIds : nullptr;
}

bool GameHelperActions::isAvailableHelperById(int id) {
    const auto& config = actionsConfig();
    const auto helper = config ? config->getActionsConfigByHelperId(id) : nullptr;
    const int last = WinProgress::lastUnlockedLevelIdRegularRealm();
    // A negative unlock level or a negative last level means not available. With unlockLul 10, a
    // player whose last level is 9 does not have the helper, and one at 10 does.
    return helper && helper->unlockLul >= 0 && last >= 0 && last >= helper->unlockLul;
}

bool GameHelperActions::isHelperBuyingEnable() {
    const auto& config = actionsConfig();
    return config && config->unlockBuyingLul >= 0 &&
           config->unlockBuyingLul <= WinProgress::lastUnlockedLevelIdRegularRealm();
}

int GameHelperActions::getHelperUnloclLvlById(int id) {
    const auto& config = actionsConfig();
    return config ? config->getUnlockLulById(id) : -1;
}

int GameHelperActions::getHelperUnlockIdByCurrentLvl(int level) {
    const auto& config = actionsConfig();
    if (config) {
        for (const int id : config->enableHelperIds) {
            // Only an exact match counts, so a helper is found at its own unlock level and not
            // after it. If two share a level, the first in the list wins.
            if (config->getUnlockLulById(id) == level) {
                return id;
            }
        }
    }
    return -1;
}

std::map<int, Ref<GameHelperTask>> GameHelperActions::defaultTasks() {
    const auto& config = actionsConfig();
    return config ? config->defaultTasks() : std::map<int, Ref<GameHelperTask>>();
}

Ref<GameHelperTask> GameHelperActions::getDefaultTask(int id) {
    const auto tasks = defaultTasks();
    const auto found = tasks.find(id);
    return found == tasks.end() ? nullptr : found->second;
}

Ref<GameHelperActionPropertyConfig> GameHelperActions::getHelperActionsConfigByParams(int helperId, int helperLevel) {
    const auto& config = actionsConfig();
    return config ? config->getHelperActionPropertyConfigByParams(helperId, helperLevel) : nullptr;
}

Ref<GameHelperAnimationConfig> GameHelperActions::getHelperAnimationsConfigByParams(int helperId, int helperLevel) {
    const auto& config = animationsConfig();
    return config ? config->getHelperAnimationConfigConfigByParams(helperId, helperLevel) : nullptr;
}

int GameHelperActions::getConditionsDiscount(int helperId, int helperLevel) {
    const auto skill = getHelperActionsConfigByParams(helperId, helperLevel);
    // The cast drops the fraction, so 2.9 takes off 2 chips.
    return skill ? static_cast<int>(skill->conditionsDiscount) : 0;
}

// The level's action.

void GameHelperActions::construct(const Value& helperBlock) {
    Object::construct();
    // Lowered even for a null block, because ready() reads the flag from the context and not from
    // this object.
    helpersReady().ready = false;
    if (helperBlock.isNull()) {
        return;
    }
    const int id = GameHelperConditionsConverter::getHelperID(helperBlock);
    const int skill = Main::userModel()->getHelperLevel(id);
    if (const auto& animations = animationsConfig(); animations && animations->callActionDelay) {
        _callActionDelay = *animations->callActionDelay;
    }
    lookUpSettings(id);
    // Without settings for the level's own helper nothing listens, so a strike request for another
    // helper goes unheard as well.
    if (_skill) {
        EventDispatcher& bus = context().bus();
        _scope.listen(bus, GameEvents::HELPER_ACTION, callback(this, &GameHelperActions::onHelperAction));
        _scope.listen(bus, GameEvents::HELPER_ANIMATION_START, callback(this, &GameHelperActions::onAnimationStart));
    }
    // Both pickers are built even when there is no skill, since onHelperAction() can look up
    // another helper's skill later but does not build them.
    _availableChips.emplace(GameHelperConditionsConverter::getTargetProbability(helperBlock),
                            GameHelperConditionsConverter::getHelperChargeColorID(helperBlock));
    _randomSkillType.emplace(GameHelperConditionsConverter::getActionProbability(helperBlock));
    lowerLevelMoves(helperBlock, skill);
}

void GameHelperActions::destroy() {
    // The sequence stops first, because struck() looks up _landings by index and the list is
    // emptied next.
    if (_sequence) {
        _sequence->cancel();
    }
    _landings.clear();
    if (FieldMobile* onField = field()) {
        FieldTimeline timeline(*onField, *this);
        for (const Timeline::CallId call : _collecting) {
            // These calls capture this object and would otherwise still reach collectSample()
            // after the skill is gone.
            timeline.cancel(call);
        }
    }
    _collecting.clear();
    _skill = nullptr;
    _helperAnimationConfig = nullptr;
    _scope.cancel();
    _waiting.cancel();
    _moves.cancel();
}

void GameHelperActions::lowerLevelMoves(const Value& block, int skill) {
    // A helper at level 1 costs no moves.
    if (skill == 1) {
        return;
    }
    AppUserModel& player = *Main::userModel();
    int decrease = 0;
    // The level's own entry for this skill goes before the general settings, which depend on the
    // player's current moves. With 30 moves and a decrease of 2, the level starts with 28.
    if (GameHelperConditionsConverter::isLevelMovesDecreaseExist(skill, block)) {
        decrease = GameHelperConditionsConverter::getLevelMovesDecrease(skill, block);
    } else if (const auto& config = actionsConfig()) {
        decrease = config->getMovesDecreaseByLevelMoves(player.moves());
    }
    player.setMoves(player.moves() - decrease);
}

void GameHelperActions::lookUpSettings(int helperId) {
    const int skill = Main::userModel()->getHelperLevel(helperId);
    _helperId = helperId;
    _skill = getHelperActionsConfigByParams(helperId, skill);
    _helperAnimationConfig = getHelperAnimationsConfigByParams(helperId, skill);
}

void GameHelperActions::onAnimationStart(const Value& time) {
    _lastAnimationStartTime = time.toNumber();
}

void GameHelperActions::onHelperAction(const Value& data) {
    if (!data.has("id")) {
        return;
    }
    // A request may name a helper other than the level's, whose skill and animation then replace
    // the current ones. This happens before the checks, so the lookup stays even if the strike is
    // refused.
    if (const int id = data["id"].toInt(); id != _helperId) {
        lookUpSettings(id);
    }
    // Refuses a request while a strike is under way or the level is ending. Raising the flag
    // afterwards is what tells strikeCharged() that its request was taken.
    if (!_skill || helpersReady().ready || context().level().endGameInitialized || GameTasksMobile::isGameEnded()) {
        return;
    }
    helpersReady().ready = true;
    startWhenQuiet();
}

void GameHelperActions::startWhenQuiet() {
    // Called again on each state change until the field is quiet. Dropping the old listener first
    // leaves at most one waiting, and none once the start is under way.
    _waiting.cancel();
    if (context().level().endGameInitialized) {
        // The level ends; the request is dropped so that it holds nothing.
        helpersReady().ready = false;
        return;
    }
    if (isFieldQuiet()) {
        waitForStart();
        return;
    }
    _waiting.listen(context().bus(), GameEvents::STATE_CHANGE, callback(this, &GameHelperActions::startWhenQuiet));
}

// The step runs on the field's animation clock and is held by _scope, so destroy() cancels it.
// Without a field the step is dropped.
void GameHelperActions::later(double seconds, Callback<> step) {
    if (FieldMobile* onField = field()) {
        _scope.hold(onField->animationClock().delayCall(std::move(step), seconds));
    }
}

void GameHelperActions::waitForStart() {
    // Holds the turn during the delays, so the player cannot move between the request and the
    // strike.
    TurnState::ofLevel().setState(GameStates::BUSY);
    const auto& animations = animationsConfig();
    if (animations && !animations->ignoreDelay && _lastAnimationStartTime && animations->deafultCallActionDelay) {
        // The clock values are in milliseconds and the delays in seconds. With a default delay of
        // 3 and an animation begun 1000 ms ago, elapsed is 1 and the method runs again after 2
        // seconds. Once the animation's time is up, only _callActionDelay remains.
        const double elapsed = (static_cast<double>(SystemTime::now()) - *_lastAnimationStartTime) / 1000;
        if (elapsed > 0 && elapsed <= *animations->deafultCallActionDelay) {
            later(*animations->deafultCallActionDelay - elapsed, callback(this, &GameHelperActions::waitForStart));
            return;
        }
    }
    later(_callActionDelay, callback(this, &GameHelperActions::startAction));
}

void GameHelperActions::startAction() {
    if (HelperActionScreen* screen = levelScreen()) {
        screen->greetHelperAction();
    }
    if (const Ref<DialogView> decoration = addView(DECORATION_VIEW + std::to_string(_helperId))) {
        // The lambda keeps its own reference, so the view exists until its removal.
        later(activateActionDelay(), callback(this, [decoration] { decoration->removeFromParent(true); }));
    }
    if (_helperAnimationConfig) {
        context().bus().dispatch(GameEvents::HELPER_ACTION_START, Value(_helperAnimationConfig));
    }
    if (context().level().endGameInitialized && !GameTasksMobile::isGameEnded()) {
        TurnState::ofLevel().setState(GameStates::IDLE);
        return;
    }
    ++GameTasksMobile::helperActions().helperActionsCounter;
    helpersReady().ready = true;
    // Must be set before an effect starts, because endAction() does nothing while it is false, and
    // the call below may end the action at once.
    _running = true;
    TurnState::ofLevel().countActive(+1);
    // A skill with a target discount collects, and another creates chips. If the chosen way finds
    // nothing to do, boosters are tried, and if there are none either, the action ends right here
    // so that the turn is not left BUSY.
    const bool started = _skill->targetDiscount > 0 ? startCollecting() : startCreating();
    if (!started && !startBoosters()) {
        endAction();
    }
}

bool GameHelperActions::startCollecting() {
    const auto samples = _availableChips->getTaskDicountChip(_skill->targetDiscount);
    FieldMobile* onField = field();
    _collecting.clear();
    for (const Ref<BallMobile>& sample : samples) {
        // Counted before the sample is due, so that the first one collected cannot end the action
        // while others wait.
        ++_activeActions;
        // Each sample is collected once its delay is up on the board's timeline.
        if (onField) {
            _collecting.push_back(
                FieldTimeline(*onField, *this).after(COLLECT_DELAY, [this, sample] { collectSample(sample); }));
        }
    }
    return !samples.empty();
}

void GameHelperActions::collectSample(Ref<GameChip> sample) {
    FieldMobile* onField = field();
    if (auto* ball = as<BallMobile>(sample.get()); ball && onField) {
        const Point corner = slotCentreOf(_helperId).value_or(Point());
        // The slot's centre is global and the ball lives in the field's ball layer, so the point
        // is converted for the sample to leave from the helper's slot.
        const Point local = onField->layerBalls->globalToLocal(corner);
        ball->setPosition(OFF_FIELD);
        ball->moveTo(local.x, local.y);
        if (auto* drop = as<BallIngradientMobile>(ball)) {
            // Collected as on an exit cell: it flies to its goal, which counts it.
            drop->canBeRemoved = true;
            drop->remove();
        } else {
            if (ball->type() == ChipTypes::GINGERMAN && ball->texture()) {
                ball->replaceSprite(make<Image>(ball->texture()));
            }
            onField->taskBallBlow(ball, ball->type() == ChipTypes::SIMPLE);
        }
    }
    // Runs even when the sample is no ball, since startCollecting() counted it and the action
    // would otherwise never end.
    finishEffect(true);
}

int GameHelperActions::countOfCreating() const {
    return static_cast<int>(_skill->countOfCreating) +
           static_cast<int>(std::round(Chance::random() * _skill->countOfCreatingVariance));
}

bool GameHelperActions::startCreating() {
    std::vector<std::string> types;
    for (int draw = countOfCreating(); draw > 0; --draw) {
        const auto type = _randomSkillType->getRandomSkillType(_skill->chipTypes);
        // A draw that names a booster is skipped and not replaced, so fewer chips than drawn may
        // appear. If only boosters were drawn, the empty list sends startAction() on to
        // startBoosters().
        if (type && !boosterIdOf(*type)) {
            types.push_back(*type);
        }
    }
    if (types.empty()) {
        return false;
    }
    const auto targets =
        _availableChips->getAvaliableTargetChips(types, _skill->needDestroyBlockers, _skill->onlySimpleBalls);
    _currentObjects.clear();
    std::vector<GridPoint> highlighted;
    // Types and targets pair up by index, and the shorter list decides: 3 types with 2 targets
    // make 2 chips.
    for (std::size_t index = 0; index < std::min(types.size(), targets.size()); ++index) {
        const Ref<GameChip>& target = targets[index];
        // The new chip takes its target's colour where that is valid; otherwise a replacement
        // colour is chosen.
        const int colour = ChipTypes::isColorValid(target->colorId())
                               ? target->colorId()
                               : ChipTypes::getRandomColorIfColorNotValid(target->colorId());
        const Ref<GameChip> chip = ChipTypes::getChipByType(types[index], colour);
        chip->setIsHelpersChip(true);
        _currentObjects.emplace_back(chip, target);
        for (const GridPoint offset : Blasts::area(types[index]).value_or(Blasts::Cells())) {
            // Marks the cells that the new chip's blast would reach: an offset of (1, 0) from a
            // target at (3, 4) marks (4, 4). A type without a blast area marks none.
            highlighted.push_back({target->position().x + offset.x, target->position().y + offset.y});
        }
    }
    // Also guards the call to back() below.
    if (_currentObjects.empty()) {
        return false;
    }
    BoosterHighlight::setBoosterId(0);
    BoosterHighlight::highlightBoosterTargets(highlighted, _currentObjects.back().second->position());
    later(activateActionDelay(), callback(this, &GameHelperActions::startBeams));
    return true;
}

/// Every chip lands once the beams' time is up, each within the same call as the one before.
void GameHelperActions::startBeams() {
    context().get<Sounds>().playSound(BEAM_SOUND);
    const auto slot = slotCentreOf(_helperId);
    _landings.clear();
    std::vector<BoosterStrikes::Timed> strikes;
    for (const auto& [chip, target] : std::vector(_currentObjects)) {
        // Each landing is one effect, taken off again by finishEffect() in struck().
        ++_activeActions;
        Ref<DialogView> beam;
        if (slot && field()) {
            beam = addBeam(*slot, field()->layerBalls->localToGlobal(target->centerPosition()));
        }
        // The blocker test comes first, so a target that is both a blocker and a ball is struck as
        // a blocker. What is neither counts as glass.
        const auto on = is<BlockerMobile>(target.get()) ? BoosterStrikes::BLOCKER
                        : is<BallMobile>(target.get())  ? BoosterStrikes::BALL
                                                        : BoosterStrikes::GLASS;
        strikes.push_back({.strike = {target->position(), on},
                           .chip = &target->record(),
                           .wait = strikes.empty() ? helperActionDelay() : 0,
                           .withThePrevious = !strikes.empty(),
                           .striker = &chip->record()});
        // Added in the same order as the strikes, since struck() finds its landing by the strike's
        // index.
        _landings.push_back({chip, target, beam});
    }
    FieldMobile* onField = field();
    if (!onField) {
        return;
    }
    // The old sequence was built on the old timeline, so it goes before emplace() replaces that
    // timeline.
    _sequence.reset();
    _timeline.emplace(*onField, *this);
    _sequence = std::make_unique<StrikeSequence>(*_timeline, *this);
    // Copied out of the skill, because destroy() clears _skill and the sequence's rule must not
    // depend on it.
    const bool replaces = _skill->needReplaceChip;
    _sequence->start(std::move(strikes), [replaces](const BoosterStrikes::Timed& landing) {
        return BoosterStrikes::helperStrike(landing, replaces);
    });
}

/// The helper's chip shows what its landing did on the view that it landed on.
void GameHelperActions::struck(std::size_t index, BoosterStrikes::Does does, std::optional<double>) {
    // Copies the references, so chip, target and beam outlive a clearing of _landings caused by
    // the strike itself.
    const auto [chip, target, beam] = _landings[index];
    FieldMobile* onField = field();
    auto* ball = as<BallMobile>(chip.get());
    if (onField && ball) {
        ball->setPosition(target->position());
        auto* targetBall = as<BallMobile>(target.get());
        bool placed = false;
        switch (does) {
        case BoosterStrikes::Does::BLOWS:
            target->strikeOnBoard();
            break;
        case BoosterStrikes::Does::REPLACES:
            // Only a successful replacement puts the chip on the field by itself. In the other
            // cases, and when replaceBall() gives none, the block below the switch places it at
            // the target's corner.
            placed = CreateManager::replaceBall(ball, targetBall, {}, true) != nullptr;
            break;
        case BoosterStrikes::Does::PAIRS:
            if (auto* bomb = as<BallBombMobile>(ball)) {
                bomb->checkCombination(targetBall);
            }
            break;
        default:
            break;
        }
        if (!placed) {
            const Point corner = FieldMobile::config()->cornerOf(target->position());
            ball->moveTo(corner.x, corner.y);
            onField->layerBalls->addChild(ball);
            onField->loadInGameAnimation(ball);
        }
        ball->setCanBeInTask(false);
        // The strike above can lead to destroy(), which clears _skill, so it is checked again
        // here.
        if (_skill && _skill->needActivateAfterCreating) {
            ball->strikeOnBoard();
        }
    }
    finishEffect(true);
    if (beam) {
        beam->removeFromParent(true);
    }
}

void GameHelperActions::finished() {
    // The sequence has no further index to look up, so the chips, targets and beams are released.
    _landings.clear();
}

// Answers true as soon as the step is planned, before it is known whether an entry yields a
// booster. The step itself therefore ends the action when there is nothing to wait for.
bool GameHelperActions::startBoosters() {
    if (_skill->chipTypes.empty()) {
        return false;
    }
    later(activateActionDelay(), callback(this, [this] {
              bool waitsForMoves = false;
              for (const std::string& entry : _skill->chipTypes) {
                  // For added moves this is the number of moves. For another booster it only has
                  // to be above 0, and the booster is applied once.
                  const int count = countOfCreating();
                  const auto id = boosterIdOf(entry);
                  const Ref<BoosterMobile> booster = id && count > 0 ? BoosterMobile::getBoosterByType(*id) : nullptr;
                  if (booster) {
                      // startBooster() stands on the left of the or, so it still runs for later
                      // entries after one has asked to wait.
                      waitsForMoves = startBooster(*booster, count) || waitsForMoves;
                  }
              }
              if (!waitsForMoves) {
                  endAction();
              }
          }));
    return true;
}

bool GameHelperActions::startBooster(BoosterMobile& booster, int count) {
    auto* addMoves = as<BoosterAddMovesByHelper>(&booster);
    if (addMoves) {
        // With 5 moves left and a count of 3, the action ends when the count is reported as 8.
        _movesTarget = Main::userModel()->moves() + count;
        addMoves->setMovesToAdd(count);
        HelperActionScreen* screen = levelScreen();
        const auto slot = slotCentreOf(_helperId);
        if (screen && slot) {
            if (const Ref<DialogView> beam = addBeam(*slot, centreOf(screen->getMoveTFPosition()))) {
                later(helperActionDelay(), callback(this, [beam] { beam->removeFromParent(true); }));
            }
        }
        // Listening starts before activate(), so a change of moves made during activation is not
        // missed. The cancel leaves only the newest target being waited for.
        _moves.cancel();
        _moves.listen(context().bus(), GameEvents::MOVES_COUNT_CHANGE,
                      callback(this, &GameHelperActions::onMovesChange));
    } else {
        booster.apply();
    }
    booster.activate();
    return addMoves != nullptr;
}

void GameHelperActions::onMovesChange(const Value& moves) {
    // Needs the exact target, so intermediate counts while moves are being added do not end the
    // action.
    if (moves.toInt() == _movesTarget) {
        _moves.cancel();
        endAction();
    }
}

void GameHelperActions::finishEffect(bool sendRemoval) {
    // With three effects open, the first two calls leave 2 and 1 and return, and the third ends
    // the action.
    if (--_activeActions > 0) {
        return;
    }
    _activeActions = 0;
    endAction();
    if (sendRemoval) {
        // Sent after endAction(), so listeners find the turn released and the helper no longer
        // busy.
        context().bus().dispatch(GameEvents::BALL_REMOVED);
    }
}

void GameHelperActions::endAction() {
    // Makes a repeated call harmless: the finish is announced once and the active count is lowered
    // once for each startAction().
    if (!std::exchange(_running, false)) {
        return;
    }
    // Goes out while the ready flag is still up. GameHelperTasks resets the charge in answer, and
    // strikeCharged() refuses until that is done, so one charge cannot pay for two strikes.
    context().bus().dispatch(GameEvents::HELPER_ACTION_FINISH, Value::map({{"id", _helperId}}));
    helpersReady().ready = false;
    if (FieldMobile* onField = field()) {
        TurnState::ofLevel().countActive(-1);
    }
    // The active count falls before the state turns IDLE, as isFieldQuiet() needs both.
    TurnState::ofLevel().setState(GameStates::IDLE);
    BoosterHighlight::unhighlightBoosterTargets();
    _currentObjects.clear();
}

// Prefers the screen's own container and falls back to the field's foreground. None when neither
// exists, in which case addView() shows nothing.
DisplayObjectContainer* GameHelperActions::animationContainer() const {
    HelperActionScreen* screen = levelScreen();
    if (DisplayObjectContainer* block = screen ? screen->helperActionContainer() : nullptr) {
        return block;
    }
    return field() ? field()->layerForeground.get() : nullptr;
}

Ref<DialogView> GameHelperActions::addView(const std::string& name) const {
    DisplayObjectContainer* container = animationContainer();
    const std::string configName = DialogView::getCorrectConfigName(name, DisplayManager::isLandscapeOrientation());
    const Value entry = Config::getPopupsConfig(configName);
    // Settings for a view are optional: without them the strike goes on with no decoration or
    // beam, so callers check the result.
    if (!container || entry.isNull()) {
        return nullptr;
    }
    const auto view = make<DialogView>(entry, DialogView::getConfigNameBase(configName));
    // Lets touches pass the decoration by.
    view->setTouchable(false);
    container->addChild(view);
    view->activateTweens();
    return view;
}

Ref<DialogView> GameHelperActions::addBeam(Point from, Point to) const {
    const Ref<DialogView> beam = addView(BEAM_VIEW);
    if (!beam || !beam->parent()) {
        return beam;
    }
    // Both ends are converted to the parent's coordinates, where position, rotation and length are
    // applied.
    const Point start = beam->parent()->globalToLocal(from);
    const Point end = beam->parent()->globalToLocal(to);
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    const double length = std::hypot(dx, dy);
    // The pivot sits at the middle of the top edge, so the beam turns around its start and
    // stretches away from it.
    beam->setPivotX(beam->unscaledWidth() / 2);
    beam->setPivotY(0);
    beam->moveTo(start.x, start.y);
    // An unrotated view points down, hence the quarter turn: a target straight below gives an
    // angle of pi/2 and a rotation of 0, and one to the right gives -pi/2.
    beam->setRotation(std::atan2(dy, dx) - std::numbers::pi / 2);
    // A distance of 300 with a view 150 high gives a scale of 2, used for the width too so that
    // the picture keeps its proportions. A view without height keeps scale 1, which avoids a
    // division by zero.
    const double scale = beam->unscaledHeight() > 0 ? length / beam->unscaledHeight() : 1;
    beam->setScaleX(scale);
    beam->setScaleY(scale);
    return beam;
}

double GameHelperActions::activateActionDelay() const {
    return _helperAnimationConfig ? _helperAnimationConfig->activateActionDelay : DEFAULT_ACTIVATE_DELAY;
}

double GameHelperActions::helperActionDelay() const {
    return _helperAnimationConfig ? _helperAnimationConfig->helperActionDelay : DEFAULT_ACTION_DELAY;
}

bool GameHelperActions::ready() {
    return helpersReady().ready;
}

} // namespace skyrowan
