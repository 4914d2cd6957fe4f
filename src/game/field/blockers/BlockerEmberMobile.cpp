/*
 * Runs the embers of a level: when new ones arrive, when those on the field jump onto a ball, and
 * how they take hits. The static half keeps the level's list of embers, the balls already chosen
 * as targets and the work put off until the field rests. Ends of moves drive it, one event for
 * arrivals and another for jumps. Both depend on the flag of a spent move, which runStep() clears
 * at its end, so an arrival must be decided before that. The rest is the single ember, which
 * enters the list when constructed and leaves it when destroyed.
 */
#include "game/field/blockers/BlockerEmberMobile.h"

#include "engine/display/Image.h"
#include "engine/time/Chance.h"
#include "engine/time/Timer.h"
#include "foundation/config/Config.h"
#include "foundation/utils/ObjectUtils.h"
#include "game/board/TurnState.h"
#include "game/field/chips/view/ChipAnimation.h"
#include "game/field/match/CreateManager.h"
#include "game/field/match/FieldMatchChecker.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/shell/sound/Sounds.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {

namespace {

constexpr double EMBER_MARGIN = 10;
constexpr auto SETTINGS_ENTRY = "BlockerEmberMobile";
constexpr auto VIEW_NAME = "BlockerEmber";

/// By strength, from 1.
constexpr struct {
    std::string_view type;
    std::string_view map;
    const char* texture;
} KINDS[] = {
    {},
    {ChipTypes::EMBER, "em", "blockerEmber"},
    {ChipTypes::EMBER_MEDIUM, "emm", "blockerEmberMedium"},
    {ChipTypes::EMBER_HARD, "emh", "blockerEmberHard"},
};

EventDispatcher& bus() {
    return context().bus();
}

double setting(std::string_view key) {
    const double value = Config::getDisplayConfig(SETTINGS_ENTRY)[key].toNumber();
    // A setting that isn't a number counts as 0, so callers can calculate with it directly.
    return std::isnan(value) ? 0 : value;
}

// Either sign is enough here, whereas onStateChange() waits until both hold.
bool isFieldAtRest() {
    return TurnState::ofLevel().state() == GameStates::IDLE || TurnState::ofLevel().activeBallsCount() == 0;
}

Milliseconds toMilliseconds(double seconds) {
    // The floor of 0.05 seconds keeps the idle timer, which sets itself again, from firing without
    // pause: 0 gives 50 ms, 1.5 gives 1500 ms.
    return static_cast<Milliseconds>(std::max(seconds, 0.05) * 1000);
}

/// The embers of the level in play, which the next level begins without.
struct LevelEmbers {
    // Constructing or destroying an ember changes this list, so a loop that may do either has to
    // walk a copy.
    BlockerEmberMobile::Embers embers;
    /// The targets of this move so far.
    std::vector<Ref<BallMobile>> reserved;
    bool isBossCreated = false;
    /// The moves between two jumps, as the level's settings give them.
    int moveInterval = 0;
    /// By strength, from 1.
    EmberMoves::Arrivals arrivals[4] = {};
    Ref<Timer> idleTimer;
    /// What waits for the field to come to rest.
    std::vector<Callback<>> waiting;
};

LevelEmbers& ofLevel() {
    return context().level().one<LevelEmbers>();
}

/// The game's flag of a move spent, which a level takes over from the one before.
struct MoveSpent {
    bool isSpent = false;
};

bool& isMoveSpent() {
    return context().one<MoveSpent>().isSpent;
}

} // namespace

// Strength must be from 1 to 3, as it indexes the tables directly. Strength 1 also sets up what
// all embers share: the interval between jumps, the idle timer and the listener for steps.
void BlockerEmberMobile::initializeKind(int strength) {
    LevelEmbers& state = ofLevel();
    const auto& level = context().flags().currentLevel;
    const Value settings = level ? level->getSettingsForBlocker(KINDS[strength].map) : Value();
    state.arrivals[strength] = {ObjectUtils::getValueByKey(settings, "spawn").toInt(),
                                ObjectUtils::getValueByKey(settings, "max").toInt()};
    // A template argument must be known at compile time, so this table turns the strength of the
    // run into the matching function. Entry 0 is null and only keeps the indices in line.
    constexpr void (*ARRIVALS[])() = {nullptr, &onArrival<1>, &onArrival<2>, &onArrival<3>};
    // Removing first keeps a repeated call from leaving two listeners, which would check for an
    // arrival twice in a move.
    bus().removeEventListener(GameEvents::MOVE_END_1, callback(ARRIVALS[strength]));
    bus().addEventListener(GameEvents::MOVE_END_1, callback(ARRIVALS[strength]));
    if (strength != 1) {
        return;
    }
    state.moveInterval = level ? level->emberTurn() : 0;
    state.idleTimer =
        Ref<Timer>(&Timer::after(toMilliseconds(setting("actionInterval")), callback(&playIdleAnimations)));
    bus().addEventListener(GameEvents::MOVE_END, callback(&onStepTime));
}

void BlockerEmberMobile::deinitialize() {
    LevelEmbers& state = ofLevel();
    state.embers.clear();
    state.reserved.clear();
    state.waiting.clear();
    // Has to be cancelled, because playIdleAnimations() would otherwise go on setting a new timer
    // each time.
    if (const auto timer = std::exchange(state.idleTimer, nullptr)) {
        timer->cancel();
    }
    bus().removeEventListener(GameEvents::MOVE_END_1, callback(&onArrival<1>));
    bus().removeEventListener(GameEvents::MOVE_END, callback(&onStepTime));
    bus().removeEventListener(GameEvents::STATE_CHANGE, callback(&onStateChange));
}

void BlockerEmberMobile::setMovesDecrased(bool value) {
    isMoveSpent() = value;
    // A newly spent move starts with no targets taken. Clearing the flag leaves the list as it is.
    if (value) {
        ofLevel().reserved.clear();
    }
}

void BlockerEmberMobile::setIsBossCreated(bool value) {
    ofLevel().isBossCreated = value;
}

const BlockerEmberMobile::Embers& BlockerEmberMobile::embers() {
    return ofLevel().embers;
}

const std::vector<Ref<BallMobile>>& BlockerEmberMobile::reservedBall() {
    return ofLevel().reserved;
}

int BlockerEmberMobile::getCountByType(std::string_view type) {
    return static_cast<int>(
        std::ranges::count_if(embers(), [type](const auto& ember) { return ember->type() == type; }));
}

// On a resting field the callback runs before this returns; otherwise it waits its turn in the
// list. Callers must cope with both.
void BlockerEmberMobile::afterIdle(Callback<> then) {
    if (isFieldAtRest()) {
        then();
        return;
    }
    ofLevel().waiting.push_back(std::move(then));
    bus().addEventListener(GameEvents::STATE_CHANGE, callback(&onStateChange));
}

void BlockerEmberMobile::onStateChange() {
    if (!context().level().field || TurnState::ofLevel().state() != GameStates::IDLE ||
        TurnState::ofLevel().activeBallsCount() != 0) {
        return;
    }
    bus().removeEventListener(GameEvents::STATE_CHANGE, callback(&onStateChange));
    // The list is taken out before it's walked and the listener is already off, so a callback that
    // calls afterIdle() again fills a fresh list instead of changing this one.
    for (const auto& then : std::exchange(ofLevel().waiting, {})) {
        then();
    }
}

void BlockerEmberMobile::onArrivalTime(int strength) {
    if (!context().level().field) {
        return;
    }
    LevelEmbers& state = ofLevel();
    // Whether an ember arrives is decided now, with the flag and the count of this moment; only
    // its making may be put off.
    if (!EmberMoves::arrives(state.arrivals[strength], strength, getCountByType(KINDS[strength].type), isMoveSpent(),
                             state.isBossCreated)) {
        return;
    }
    afterIdle(callback([strength] { createEmber(strength); }));
}

void BlockerEmberMobile::createEmber(int strength) {
    FieldMobile& field = *context().level().field;
    std::vector<Ref<BallMobile>>& reserved = ofLevel().reserved;
    const auto target = FieldMobile::getRandomFreeBallWithField(reserved);
    // Without a ball to land on, nothing arrives, and nothing counts towards the kind's maximum.
    if (!target) {
        return;
    }
    // Reserved before the ember is made, so that another arrival or a jump in the same move picks
    // a different ball.
    reserved.push_back(target);
    const auto ember = makeKind(strength);
    const auto& config = *FieldMobile::config();
    // Strength 1 starts half the field's height up, in whole numbers: 705 gives -352. The others
    // start at the negated corner of the middle row or column.
    const double startY = strength == 1 ? -static_cast<double>(toInt32(field.height()) >> 1)
                                        : -config.cornerOf({0, config.fieldSize / 2}).y;
    ember->moveTo(0, startY);
    ember->playSoundMoveEmber();
    moveToAndDestroy(ember, target, setting("swapDuration"));
}

void BlockerEmberMobile::onStepTime() {
    if (!context().level().field) {
        return;
    }
    // Only a spent move is worth waiting for. Without one, runStep() is called directly and
    // returns at once.
    if (isMoveSpent() && !isFieldAtRest()) {
        afterIdle(callback(&runStep));
    } else {
        runStep();
    }
}

void BlockerEmberMobile::runStep() {
    // The flag is tested again because the call may have been waiting: if two were put off, the
    // first clears it and the second does nothing.
    if (!isMoveSpent() || !context().level().initialized) {
        return;
    }
    LevelEmbers& state = ofLevel();
    // A copy is walked, since a step may add or remove embers in the list itself.
    for (const auto& ember : Embers(state.embers)) {
        if (ember->isNessesaryMove()) {
            ember->takeAStep();
        }
    }
    EmberMoves::stepTaken(state.arrivals[1]);
    // Cleared last, so that one spent move gives one round of steps.
    isMoveSpent() = false;
}

void BlockerEmberMobile::playIdleAnimations() {
    LevelEmbers& state = ofLevel();
    const int count = static_cast<int>(state.embers.size());
    const int together = std::max(1, toInt32(setting("maxAnimsTogether")));
    for (int pick = 0; pick < std::min(together, count); ++pick) {
        // Truncation towards zero gives indices from 0 to count - 1. With 10 embers and 3
        // together, a draw of 0.5 gives int(5 - 2) + 2 = 5, and 0.05 gives int(0.5 - 2) + 2 = 1.
        // The same ember may be picked twice. With no embers the loop doesn't run.
        const int index =
            std::min(static_cast<int>(ShowChance::random() * count - (together - 1)) + (together - 1), count - 1);
        if (index >= 0 && state.embers[index]->_animation) {
            state.embers[index]->_animation->doIdleAction();
        }
    }
    // The pause is the fixed part plus a random share: 2 and 4 with a draw of 0.5 make 4 seconds.
    // The timer is set again even when there are no embers.
    const double next = setting("actionInterval") + ShowChance::random() * setting("actionIntervalRand");
    state.idleTimer = Ref<Timer>(&Timer::after(toMilliseconds(next), callback(&playIdleAnimations)));
}

Ref<BlockerEmberMobile> BlockerEmberMobile::makeKind(int strength) {
    switch (strength) {
    case 3:
        return make<BlockerEmberHardMobile>();
    case 2:
        return make<BlockerEmberMediumMobile>();
    // Any strength other than 2 or 3 gives the weakest kind, including 0.
    default:
        return make<BlockerEmberMobile>();
    }
}

void BlockerEmberMobile::construct(bool fromChild, int strength) {
    BlockerMobile::construct(fromChild);
    // Keeps the index within the filled entries of KINDS: 0 becomes 1 and 7 becomes 3.
    _strength = std::clamp(strength, 1, 3);
    setType(KINDS[_strength].type);
    setTypeId(TYPE_ID);
    setMap(KINDS[_strength].map);
    setAnimationType(VIEW_NAME);
    // A new ember starts with the full interval; takeLayer() overwrites this for one that
    // continues another.
    _currentMove = ofLevel().moveInterval;
    initView();
    setTaskAvailable();
    initAnimation();
    ofLevel().embers.push_back(this);
}

void BlockerEmberMobile::initView() {
    showSprite(ImageManagerMobile::createImage(textureName()), EMBER_MARGIN);
}

void BlockerEmberMobile::initAnimation() {
    // Without the entry _animation stays null and the still picture remains, so each use has to
    // check it.
    if (ChipAnimation::isConfigExists(VIEW_NAME)) {
        _animation = make<ChipAnimation>(VIEW_NAME);
        _animation->initialize(this, emberAnimIndex());
    }
}

std::string BlockerEmberMobile::textureName() const {
    return KINDS[_strength].texture;
}

int BlockerEmberMobile::emberAnimIndex() const {
    return _strength;
}

Ref<Texture> BlockerEmberMobile::texture() const {
    if (is<Image>(sprite()) || !sprite()) {
        return BlockerMobile::texture();
    }
    return ImageManagerMobile::getTexture(textureName());
}

void BlockerEmberMobile::playSoundMoveEmber() {
    context().get<Sounds>().playSound("sound_move_ember");
}

void BlockerEmberMobile::playSoundDieEmber() {
    context().get<Sounds>().playSound("sound_ember_die");
}

bool BlockerEmberMobile::isNessesaryMove() {
    return EmberMoves::jumpsNow(ofLevel().moveInterval, _currentMove);
}

void BlockerEmberMobile::takeAStep() {
    std::vector<Ref<BallMobile>>& reserved = ofLevel().reserved;
    const auto target = FieldMobile::getRandomFreeBallWithoutTransporter(reserved);
    if (!target) {
        return;
    }
    reserved.push_back(target);
    // No jump starts for an ember that is held or already flying, or when it or the ball is no
    // longer on display.
    if (!record().held && !isFlying() && parent() && target->parent()) {
        jump(target);
    }
}

void BlockerEmberMobile::jump(BallMobile* ball) {
    bus().addEventListener(GameEvents::BLOCKER_MOVE_AND_DESTROY_END,
                           callback(this, &BlockerEmberMobile::onMoveAndDestroyEnd));
    playSoundMoveEmber();
    if (_animation) {
        _animation->doMoveAction();
    }
    const double seconds = setting("swapDuration");
    // The rise can't outlast the whole jump, or the fall would get a negative time: 0.8 in a jump
    // of 0.5 becomes 0.5.
    const double rise = std::min(setting("swapJumpDuration"), seconds);
    // Screen y grows downwards, so the smaller value is the higher chip. From 300 to 200, with a
    // cell of 70 and a height of 0.5, the top is 200 - 35 = 165.
    const double top = std::min(y(), ball->y()) - FieldMobile::config()->cellSizeY * setting("swapJumpHeight");
    Clock& clock = context().level().field->animationClock();
    clock.tween(this, rise, Transitions::EASE_OUT).animate("y", top);
    // The delay makes the two tweens of y follow each other. With 0.6 in all and a rise of 0.2,
    // the fall starts at 0.2 and takes 0.4, so it ends together with the swap.
    clock.tween(this, seconds - rise, Transitions::EASE_OUT).animate("y", ball->y()).setDelay(rise);
    swapAndDestroyBall(this, ball, seconds, Value::list({Transitions::EASE_OUT, Value()}));
}

void BlockerEmberMobile::onMoveAndDestroyEnd() {
    // The event comes over the common bus, so the listener goes at the first one; otherwise the
    // jumps of other embers would keep calling this.
    bus().removeEventListener(GameEvents::BLOCKER_MOVE_AND_DESTROY_END,
                              callback(this, &BlockerEmberMobile::onMoveAndDestroyEnd));
    // The landing has changed the board, so lines are looked for again.
    FieldMatchChecker::checkThreeInLineMobile(false, true);
}

void BlockerEmberMobile::blow() {
    // When checkBlow() refuses, the hit has no effect at all. The board's rule otherwise gets
    // whether the ember is in flight.
    if (checkBlow()) {
        EmberHits::hit(record(), isFlying(), timeline(), *this);
    }
}

double BlockerEmberMobile::blowAnimation() {
    playSoundDieEmber();
    // The hit takes what its blow lasts in the skeleton's file, on the board's clock, whatever the view does.
    const double seconds = _animation ? _animation->blowLength(emberAnimIndex()) : 0;
    if (_animation && _animation->isViewReady()) {
        _animation->doBlowAction();
    }
    return seconds;
}

void BlockerEmberMobile::setBusyState() {
    changeFlyChipsCount(1);
}

void BlockerEmberMobile::setIdleState() {
    changeFlyChipsCount(-1);
}

void BlockerEmberMobile::go() {
    // Named through the base, since this class's own blow() would send the hit round again.
    BlockerMobile::blow();
}

// Meant for strength 2 or 3. At 1, makeKind(0) would give strength 1 again and nothing would be
// lost.
void BlockerEmberMobile::takeLayer() {
    const auto lower = makeKind(_strength - 1);
    // Carried over after construction, which has set a full interval, so that losing a layer
    // doesn't put off the next jump.
    lower->setCurrentMove(currentMove());
    CreateManager::replaceBlocker(lower, this);
}

void BlockerEmberMobile::destroy() {
    if (const auto animation = std::exchange(_animation, nullptr)) {
        animation->release();
    }
    // An ember can be destroyed in mid-jump, before the event that would have taken this listener
    // off.
    bus().removeEventListener(GameEvents::BLOCKER_MOVE_AND_DESTROY_END,
                              callback(this, &BlockerEmberMobile::onMoveAndDestroyEnd));
    // Leaving the list also lowers the count that arrivals are checked against.
    std::erase_if(ofLevel().embers, [this](const auto& ember) { return ember == this; });
    BlockerMobile::destroy();
}

} // namespace skyrowan
