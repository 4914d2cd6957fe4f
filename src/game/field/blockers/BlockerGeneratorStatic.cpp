/*
 * Dresses each kind of generator from its row in a table and carries out what the board's rules
 * decide. `construct` reads the kind's settings, fills the charges, shows the view and announces
 * the generator on the bus, which is how the controller learns of it. Blown balls and direct hits
 * then go to `Generators` with the record and the shared `_memory`, and come back as `showCharge`.
 * Once the charges are gone the controller calls `startGeneration`; the board asks for free balls,
 * takes a `ShownFlight` for a chosen one, and through it sets the picture off and swaps the ball.
 */
#include "game/field/blockers/BlockerGeneratorStatic.h"

#include "engine/display/Image.h"
#include "engine/time/Chance.h"
#include "foundation/config/Config.h"
#include "foundation/easing/BezierTween.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/board/BoardRecords.h"
#include "game/board/Chip.h"
#include "game/field/chips/view/ChipAnimation.h"
#include "game/field/match/CreateManager.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/match/turn/PossibleMoves.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/shell/sound/Sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skyrowan {

namespace {

/// By kind.
constexpr struct {
    // The rows are indexed by `Generators::Kind` itself, so their order has to follow that enum.
    std::string_view type;
    std::string_view typeId;
    std::string_view viewName;
    std::string_view map;
    // The three booster rows name the same entry, which lets `cfg` read it from any one of them.
    const char* settingsEntry;
    // A format pattern whose gap takes a ball's colour: "ball{}" with colour 4 gives "ball4".
    const char* flightTexture;
} KINDS[] = {
    {ChipTypes::BLOCKER_GENERATOR_STATIC, BlockerGeneratorStatic::HELPER_TARGET_STATIC_GENERATOR,
     "BlockerGeneratorStatic", "st", "BlockerGeneratorStatic", "ball{}"},
    {ChipTypes::BLOCKER_GENERATOR_BOOSTER_STATIC, BlockerGeneratorStatic::HELPER_TARGET_STATIC_BOOSTER_GENERATOR,
     "BlockerBoosterGenerator", "gb4x", "BlockerGeneratorBooster4xStatic", "ball4XHCombo{}"},
    {ChipTypes::BLOCKER_GENERATOR_BOOSTER_STATIC, BlockerGeneratorStatic::HELPER_TARGET_STATIC_BOOSTER_GENERATOR,
     "BlockerBoosterGenerator", "gbT", "BlockerGeneratorBooster4xStatic", "ballTCombo{}"},
    {ChipTypes::BLOCKER_GENERATOR_BOOSTER_STATIC, BlockerGeneratorStatic::HELPER_TARGET_STATIC_BOOSTER_GENERATOR,
     "BlockerBoosterGenerator", "gbL", "BlockerGeneratorBooster4xStatic", "ballLCombo{}"},
};

/// Just short of a whole turn, so that a tween to it turns the long way.
constexpr double ALMOST_FULL_TURN = 6.2731853071795864;

EventDispatcher& bus() {
    return context().bus();
}

} // namespace

// The kind has to be stored before the first `cfg()`, which picks its settings entry by it.
void BlockerGeneratorStatic::construct(bool fromChild, int data, Kind kind) {
    BlockerMobile::construct(fromChild, data);
    _kind = kind;
    const auto& look = KINDS[kind];
    setType(look.type);
    setTypeId(look.typeId);
    setMap(look.map);
    setAnimationType(look.viewName);
    // Booster kinds take colour 1 whatever the data says, so their picture is
    // "blockerGeneratorStatic1_" and their skin "type1"; a colour generator with data 3 gets
    // "blockerGeneratorStatic3_" and "type3".
    setColorId(kind == COLOR ? data : 1);
    // Without its settings a generator is left bare, and never discharges.
    if (!cfg()) {
        return;
    }
    _settings = {toInt32(setting("maxCharges")),
                 toInt32(setting("generatedCount")),
                 setting("delayGeneration"),
                 {setting("particleDelay"), setting("delay")}};
    // Charges count down: it starts with all of them to go, and `isCharged` holds once they reach
    // 0.
    record().charges = _settings.maxCharges;
    showSprite(ImageManagerMobile::createImage(fmt::format("blockerGeneratorStatic{}_", colorId())));
    const std::string viewName(look.viewName);
    if (ChipAnimation::isConfigExists(viewName)) {
        _animation = make<ChipAnimation>(viewName);
        // The callback reads `charges()` when it runs, so a charge taken before then is shown as
        // well.
        _animation->initialize(this, charges(), callback(this, [this](DisplayObject*) {
                                   if (const auto& view = _animation->animation()) {
                                       view->setSkin(fmt::format("type{}", colorId()));
                                   }
                                   _animation->setAnimIndex(charges());
                               }));
        _animation->setVisible(true);
    }
    // Sent last, when the settings and the view are in place. A generator without settings has
    // returned before this, so the controller never lists it. The cast matches the `GameChip*`
    // that the listener takes.
    bus().dispatch(BlockerGeneratorStaticEvent::ADD_ELEMENT, static_cast<GameChip*>(this));
}

const Value& BlockerGeneratorStatic::cfg() const {
    return Config::keptEntry(Config::ANIMATION_CONFIG, KINDS[_kind == COLOR ? COLOR : STRIPED].settingsEntry);
}

// A value that comes out as NaN counts as 0, which keeps NaN out of the whole-number settings and
// the sizes and times of the flight.
double BlockerGeneratorStatic::setting(std::string_view key) const {
    const double value = cfg()[key].toNumber();
    return std::isnan(value) ? 0 : value;
}

// `BlockerMobile::construct` calls this before the kind and settings are set, so nothing here may
// depend on them.
void BlockerGeneratorStatic::addListeners() {
    BlockerMobile::addListeners();
    bus().addEventListener(GameEvents::ALL_BALLS_FELLDOWN_3, callback(this, &BlockerGeneratorStatic::resetMemory));
    bus().addEventListener(GameEvents::FIELD_SHUFFLED, callback(this, &BlockerGeneratorStatic::resetMemory));
}

void BlockerGeneratorStatic::removeListeners() {
    BlockerMobile::removeListeners();
    bus().removeEventListener(GameEvents::ALL_BALLS_FELLDOWN_3, callback(this, &BlockerGeneratorStatic::resetMemory));
    bus().removeEventListener(GameEvents::FIELD_SHUFFLED, callback(this, &BlockerGeneratorStatic::resetMemory));
}

// The memory is shared by `onBallBlow` and `blow`; it starts afresh when the balls have fallen or
// the field is shuffled.
void BlockerGeneratorStatic::resetMemory() {
    _memory = {};
}

// Takes the place of the base's test, so a blown ball does not lead to `blow()` here: the board
// judges it by both records and the memory.
void BlockerGeneratorStatic::onBallBlow(BallMobile* ball) {
    if (!ball || !cfg()) {
        return;
    }
    Generators::chargeBy(ball->record(), record(), _memory, *this);
}

void BlockerGeneratorStatic::blow() {
    if (cfg()) {
        Generators::hit(record(), _memory, *this);
    }
}

// The sound goes with each call, but the view changes only while charges are left. With 2 left it
// turns to state 2; with 0 left it stays as it is until `showDischarge`. A blow already playing is
// not started again, though the state still moves on.
void BlockerGeneratorStatic::showCharge(int left) {
    context().get<Sounds>().playSound("sound_blocker_generator_static_blowout");
    if (left > 0 && _animation && _animation->isViewReady()) {
        if (!_animation->isBlowAnimationPlaying()) {
            _animation->doBlowAction();
        }
        _animation->setAnimIndex(left);
    }
}

// The controller calls this in the queue's step. `_discharging` and `_settings` are members, so
// they outlast this call while the timeline runs on; without a field nothing starts.
void BlockerGeneratorStatic::startGeneration() {
    if (context().level().field) {
        Generators::discharge(record(), _kind, _settings, _discharging, timeline(), *this, &Chance::random);
    }
}

void BlockerGeneratorStatic::showDischarge() {
    if (_animation && _animation->isViewReady()) {
        if (!_animation->isBlowAnimationPlaying()) {
            _animation->doBlowAction();
        }
        // The discharge state lies one past the full one: with 4 charges at most, states 1 to 4
        // show charges and 5 the discharge.
        _animation->setAnimIndex(_settings.maxCharges + 1);
    }
}

// The pointers are borrowed from the balls' records, in the order the field gives them, and are
// good only while those balls live.
std::vector<Chip*> BlockerGeneratorStatic::freeBalls() const {
    std::vector<Chip*> candidates;
    for (const auto& ball : FieldMobile::getAllFreeBall()) {
        candidates.push_back(&ball->record());
    }
    return candidates;
}

// Needs a field, which is not checked here. The ball is looked up by the chip's position, and a
// match in either of the two checks is enough; without possible moves the answer is no.
bool BlockerGeneratorStatic::makesLine(const Chip& chip) const {
    FieldMobile& field = *context().level().field;
    const auto& moves = field.possibleMoves();
    BallMobile* ball = field.balls[chip.position];
    return moves &&
           (moves->checkMatching(chip.position, ball, true) || moves->checkMatching(chip.position, ball, false));
}

// No field gives an absent grid, which the caller can tell from a field without balls.
std::optional<Grid<Chip*>> BlockerGeneratorStatic::balls() const {
    if (const auto& field = context().level().field) {
        return field->board->balls();
    }
    return std::nullopt;
}

/// A ball's change as the generator shows it: the picture that flies to the ball's view, and the chip put in its
/// place.
class BlockerGeneratorStatic::ShownFlight final : public Generators::Flight {
public:
    ShownFlight(BlockerGeneratorStatic& generator, BallMobile& ball) : _generator(&generator), _ball(&ball) {}

    void setOff() override { _generator->runFlyAnimation(*_ball); }

    // When `ballOf` makes no chip, the old ball stays where it is.
    void replace(const Generators::Made& made) override {
        if (const Ref<BallMobile> chip = ChipTypes::ballOf(made)) {
            CreateManager::replaceBall(chip, _ball, {}, true);
        }
    }

private:
    // Strong references, so that the generator and the ball live at least as long as the flight
    // does.
    Ref<BlockerGeneratorStatic> _generator;
    Ref<BallMobile> _ball;
};

// The chip's position must still hold its ball, since the lookup is dereferenced unchecked.
std::shared_ptr<Generators::Flight> BlockerGeneratorStatic::accept(const Chip& ball) {
    return std::make_shared<ShownFlight>(*this, *context().level().field->balls[ball.position]);
}

std::string BlockerGeneratorStatic::getFlyingChipTextureName(int ballColor) const {
    return fmt::format(fmt::runtime(KINDS[_kind].flightTexture), ballColor);
}

// The flight lasts the same "delay" that `construct` put into `_settings` for the board, so the
// two keep one time.
void BlockerGeneratorStatic::runFlyAnimation(const BallMobile& ball) {
    FieldMobile& field = *context().level().field;
    const auto& config = *FieldMobile::config();
    const double seconds = setting("delay");
    context().get<Sounds>().playSound("sound_blocker_generator_static_fly");
    const auto picture = ImageManagerMobile::createImage(getFlyingChipTextureName(ball.colorId()));
    // Half the cell in whole pixels, then scaled: a cell 75 wide with "scaleStart" 2 gives 37 * 2
    // = 74.
    picture->setSize((toInt32(config.cellSizeX) >> 1) * setting("scaleStart"),
                     (toInt32(config.cellSizeY) >> 1) * setting("scaleStart"));
    picture->alignPivot();
    picture->setTouchable(false);
    const Point from = GameChip::centerPosition();
    // The qualified call takes `GameChip`'s own centre, past any override in the ball's class, so
    // both ends are measured alike.
    const Point to = ball.GameChip::centerPosition();
    picture->moveTo(from.x, from.y);
    field.layerForeground->addChild(picture);
    const bool towardsRight = to.x > from.x;
    const double turn = towardsRight ? std::numbers::pi : 0;
    // Read after `setSize`, because the tweens below scale relative to the size at the start.
    const double scale = picture->scaleX();
    // The curve's control point lies midway across, and at half the difference between the smaller
    // y and the stage height. From (100, 600) to (300, 400) on a stage 800 high it is (200, -200),
    // which bends the path upwards.
    const int controlX = toInt32(from.x) + ((toInt32(to.x) - toInt32(from.x)) >> 1);
    const int controlY = (toInt32(std::min(from.y, to.y)) - toInt32(DisplayManager::stageHeight())) >> 1;
    const auto flight =
        make<BezierTween>(picture, seconds, Transitions::LINEAR, Value::list({double(controlX), double(controlY)}));
    flight->setUseAbsoluteCoords(true);
    flight->animate("x", to.x).animate("y", to.y);
    Clock& global = Clock::main();
    global.add(flight);
    // The picture grows for the first half and shrinks for the second: a flight of 0.8 seconds
    // turns over at 0.4. Both targets are multiples of the starting scale, not of each other.
    global.tween(picture, seconds / 2)
        .animate("scaleX", setting("scaleUp") * scale)
        .animate("scaleY", setting("scaleUp") * scale);
    global.tween(picture, seconds / 2)
        .animate("scaleX", setting("scaleDown") * scale)
        .animate("scaleY", setting("scaleDown") * scale)
        .setDelay(seconds / 2);
    if (_kind == COLOR) {
        // `atan` covers only half a circle, so `turn` adds the other half for targets to the
        // right. A level flight to the left gives -π/2, one to the right -3π/2, half a turn apart.
        picture->setRotation(std::atan((to.y - from.y) / (to.x - from.x)) - std::numbers::pi / 2 - turn);
    } else {
        // Only the side counts here, not the slope: about 4.70 for a target to the left and 1.56
        // for one to the right.
        const double end = ALMOST_FULL_TURN - std::numbers::pi / 2 - turn;
        global.tween(picture, seconds / 2).animate("rotation", end);
        global.tween(picture, seconds).animate("rotation", end);
    }
    // The lambda holds its own reference to the picture, which keeps it alive until it is taken
    // off the layer.
    field.animationClock().delayCall(callback(this, [picture] { picture->removeFromParent(true); }), seconds);
}

void BlockerGeneratorStatic::destroy() {
    // The member is emptied before the release, so a late `showCharge` or a second `destroy` finds
    // no view to touch.
    if (const auto animation = std::exchange(_animation, nullptr)) {
        animation->release();
    }
    BlockerMobile::destroy();
}

} // namespace skyrowan
