/*
 * Runs the boss's turn in the event queue. A queue event calls onStep(), which either answers at
 * once that there is nothing to do or picks an object and a ball, then goes through startThrow(),
 * leave(), land(), place() and finish(), with delays and a flight in between. The object in flight
 * waits in _currentTargetGameChip until place() takes it. Readiness, modes and the spent-move flag
 * live in the context, where the static accessors reach them without an instance. construct() must
 * come before the first step, and destroy() clears the marks it set on embers and time bombs.
 */
#include "game/rules/bosses/BossActions.h"

#include "engine/display/Image.h"
#include "engine/time/Chance.h"
#include "engine/time/Clock.h"
#include "game/board/TurnState.h"
#include "game/field/blockers/BlockerEmberMobile.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/blockers/BlockerNetMobile.h"
#include "game/field/chips/BallTimebombMobile.h"
#include "game/field/match/CreateManager.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/rules/bosses/BossActionObjectHelperMobile.h"
#include "game/rules/bosses/BossActionsConfig.h"
#include "game/rules/bosses/BossActionsDecoration.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/session/QueueEvent.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/shell/sound/Sounds.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// The boss's readiness, modes and moves in the level in play.
struct BossState {
    bool ready = false;
    std::vector<unsigned> modes;
    // Raised when a move is spent and cleared by isDue(), so one move counts once towards the next
    // throw.
    bool movesDecrased = false;
};

BossState& bossState() {
    return context().one<BossState>();
}

using Helper = BossActionObjectHelperMobile;

constexpr auto THROW_SOUND = "sound_boss_throw";
constexpr auto TIME_BOMB_TEXTURE = "timebomb";
constexpr double EMBER_PADDING = 10;

/// The pictures of embers, which have no texture of their own.
constexpr std::pair<std::string_view, const char*> EMBER_TEXTURES[] = {
    {ChipTypes::EMBER, "blockerEmber"},
    {ChipTypes::EMBER_MEDIUM, "blockerEmberMedium"},
    {ChipTypes::EMBER_HARD, "blockerEmberHard"},
};

EventDispatcher& bus() {
    return context().bus();
}

bool isEmber(const GameChip& object) {
    return std::ranges::count(EMBER_TEXTURES, object.type(), &std::pair<std::string_view, const char*>::first) > 0;
}

/// Laid over the ball rather than taking its place.
bool isNet(const GameChip& object) {
    return is<BlockerNetMobile>(&object);
}

// Searches depth first, so an image nested in an earlier child is found before a later sibling.
Image* firstImageIn(DisplayObject* view) {
    if (auto* image = as<Image>(view)) {
        return image;
    }
    auto* container = as<DisplayObjectContainer>(view);
    for (int index = 0; container && index < container->numChildren(); ++index) {
        if (Image* image = firstImageIn(container->getChildAt(index))) {
            return image;
        }
    }
    return nullptr;
}

Ref<Texture> textureOf(const GameChip& object) {
    if (object.type() == ChipTypes::TIMEBOMB) {
        // Without an image in its sprite, a bomb of colour 3 falls back to the texture
        // "timebomb3".
        const Image* image = firstImageIn(object.sprite());
        return image ? image->texture()
                     : ImageManagerMobile::getTexture(TIME_BOMB_TEXTURE + std::to_string(object.colorId()));
    }
    if (Ref<Texture> texture = object.texture()) {
        return texture;
    }
    const auto* ember =
        std::ranges::find(EMBER_TEXTURES, object.type(), &std::pair<std::string_view, const char*>::first);
    return ember == std::end(EMBER_TEXTURES) ? nullptr : ImageManagerMobile::getTexture(ember->second);
}

/// On the field's clock, or at once without a delay.
void callAfter(double seconds, Callback<> function) {
    if (seconds > 0) {
        context().level().field->animationClock().delayCall(std::move(function), seconds);
    } else {
        function();
    }
}

} // namespace

void BossActions::construct(std::vector<unsigned> modes) {
    _enabled = true;
    bossState().ready = false;
    bossState().modes = std::move(modes);
    if (std::ranges::count(bossState().modes, Helper::BOSS_MODE_EMBER) > 0) {
        BlockerEmberMobile::setIsBossCreated(true);
    }
    if (std::ranges::count(bossState().modes, Helper::BOSS_MODE_TIME_BOMB) > 0) {
        BallTimebombMobile::setIsBossCreated(true);
    }
    // Clears the event of its listeners, a previous boss's included, so that a step gets one
    // answer.
    bus().removeEventListeners(QueueEvent::BOSS_ACTION);
    _step.listen(bus(), QueueEvent::BOSS_ACTION, callback(this, &BossActions::onStep));
    _moveInterval = Helper::getMaxSpawn(bossState().modes);
    _config = BossActionsConfig::read();
    _decoration = make<BossActionsDecoration>(_config);
    _decoration->setActionAnimationCompleteHandler(callback([] { bus().dispatch(BOSS_ACTION_COMPLETE); }));
}

void BossActions::destroy() {
    BlockerEmberMobile::setIsBossCreated(false);
    BallTimebombMobile::setIsBossCreated(false);
    bossState().ready = false;
    _step.cancel();
    if (const auto decoration = std::exchange(_decoration, nullptr)) {
        decoration->destroy();
    }
}

void BossActions::onStep() {
    bossState().ready = true;
    // The order matters: without a spent move isDue() is not run and the countdown stands still,
    // while a switched-off boss still counts its moves down.
    if (!bossState().movesDecrased || !isDue() || !_enabled) {
        reply(QueueEvent::DEFAULT_COMLETE);
        return;
    }
    _currentTargetGameChip = chooseObject();
    // The object comes first because its class decides which search finds the ball.
    Ref<BallMobile> target = chooseTarget(_currentTargetGameChip);
    _targetBall = target;
    if (_currentTargetGameChip && !target) {
        std::exchange(_currentTargetGameChip, nullptr)->destroy();
    }
    if (!_currentTargetGameChip) {
        reply(QueueEvent::DEFAULT_COMLETE);
        return;
    }
    startThrow(std::move(target));
}

// Counts down spent moves. With an interval of 3 and the count at 0, the first move is due and
// leaves 2, the next two leave 1 and 0, and the fourth is due again. An interval of 0 means no
// throws at all.
bool BossActions::isDue() {
    if (_moveInterval == 0) {
        return false;
    }
    bossState().movesDecrased = false;
    const bool isDue = _currentMove <= 0;
    if (isDue) {
        _currentMove = _moveInterval;
    }
    --_currentMove;
    return isDue;
}

// Draws modes until one yields an object within its limit, dropping each refused mode so that the
// loop ends. The colour is that of the ball kept from an earlier step; with none kept, nothing is
// built.
Ref<GameChip> BossActions::chooseObject() const {
    std::vector<unsigned> candidates = bossState().modes;
    while (!candidates.empty() && _targetBall) {
        const auto mode = candidates.begin() + toUint32(Chance::random() * static_cast<double>(candidates.size()));
        Ref<GameChip> object = Helper::getObject(*mode, _targetBall->colorId());
        if (object && Helper::checkCreate(object)) {
            return object;
        }
        if (object) {
            object->destroy();
        }
        candidates.erase(mode);
    }
    return nullptr;
}

Ref<BallMobile> BossActions::chooseTarget(const GameChip* object) const {
    // Only a thrown time bomb is itself a ball; wrappers, embers and nets are blockers and take
    // the search without transporters.
    const FieldMobile::Balls& reserved = BlockerEmberMobile::reservedBall();
    return is<BallMobile>(object) ? FieldMobile::getRandomFreeBallWithField(reserved)
                                  : FieldMobile::getRandomFreeBallWithoutTransporter(reserved);
}

void BossActions::reply(EventName answer) {
    // Readiness drops before the answer goes out, so a listener that asks ready() already sees the
    // step as over.
    if (answer == QueueEvent::DEFAULT_COMLETE) {
        bossState().ready = false;
    }
    bus().dispatch(answer);
}

void BossActions::startThrow(Ref<BallMobile> target) {
    TurnState::ofLevel().setState(GameStates::BUSY);
    // Both delays run from this moment rather than one after the other. With both at 0 the calls
    // are made at once, the event first.
    callAfter(_config->callActionEventDelay, callback([] { bus().dispatch(BOSS_ACTION_START); }));
    callAfter(_config->callActionDelay, callback(this, [this, target] { leave(target); }));
}

void BossActions::leave(Ref<BallMobile> target) {
    FieldMobile& field = *context().level().field;
    // finish() takes this count back, so the throw counts as active for the whole flight.
    TurnState::ofLevel().countActive(+1);
    context().get<Sounds>().playSound(THROW_SOUND);
    const Ref<DisplayObject> picture = pictureOf(*_currentTargetGameChip);
    if (!picture) {
        land(target, nullptr);
    } else if (_config->middlePointLayout.empty()) {
        field.bossActionFly(picture, callback(this, [this, target](DisplayObject* flown) { land(target, flown); }),
                            {target->x(), target->y()});
    } else {
        _decoration->startActionFly(picture, target, callback(this, [this, target] { land(target, nullptr); }));
    }
}

Ref<DisplayObject> BossActions::pictureOf(const GameChip& object) const {
    Ref<Texture> texture = textureOf(object);
    if (!texture) {
        const auto* image = as<Image>(object.sprite());
        texture = image ? image->texture() : nullptr;
    }
    if (!texture) {
        return nullptr;
    }
    const auto picture = make<Image>(texture);
    if (isEmber(object)) {
        const Rectangle cell = GameChip::getCorrectRect(picture, EMBER_PADDING);
        picture->setWidth(cell.width);
        picture->setHeight(cell.height);
    } else {
        picture->setScaleX(object.originScale());
        picture->setScaleY(object.originScale());
    }
    return picture;
}

void BossActions::land(Ref<BallMobile> target, DisplayObject* picture) {
    if (!context().level().field) {
        return;
    }
    // Only a straight flight hands its picture in, and its completion is announced here. A flight
    // through the layout block passes none, because the decoration has its own completion handler
    // from construct().
    if (picture) {
        bus().dispatch(BOSS_ACTION_COMPLETE);
    }
    place(target);
    finish();
}

void BossActions::place(BallMobile* target) {
    const Ref<GameChip> object = std::exchange(_currentTargetGameChip, nullptr);
    if (auto* blocker = as<BlockerMobile>(object)) {
        blocker->setPosition(target->position());
        isNet(*blocker) ? BlockerMobile::addBlocker(blocker) : BlockerMobile::addBlockerAndDestroyBall(blocker);
        return;
    }
    // The thrown bomb took the colour of an earlier ball, so it is discarded and a new one is made
    // from the colour of the ball it hits.
    object->destroy();
    const int color = ChipTypes::getRandomColorIfColorNotValid(target->colorId());
    const auto bomb = as<BallMobile>(ChipTypes::getChipByType(ChipTypes::TIMEBOMB, color));
    CreateManager::replaceBall(bomb, target, {}, true);
}

void BossActions::finish() {
    // State is settled before the events go out, so their listeners find the boss no longer ready
    // and the count already lowered.
    bossState().ready = false;
    TurnState::ofLevel().countActive(-1);
    bus().dispatch(QueueEvent::ACTION_COMPLETE);
    bus().dispatch(GameEvents::BALL_REMOVED);
}

bool BossActions::ready() {
    return bossState().ready;
}

void BossActions::setMovesDecrased(bool decreased) {
    bossState().movesDecrased = decreased;
}

const std::vector<unsigned>& BossActions::modes() {
    return bossState().modes;
}

} // namespace skyrowan
