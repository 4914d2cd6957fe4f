/*
 * Runs a pie whose coloured slices are collected one by one and which then ends in a blast over
 * the board. Hits go through blow or blowPart to the Pies functions, which call back into this
 * object to show a slice, announce the hit and start waiting for rest. Once the field rests,
 * onMoveEnd starts customBlow, which plans the drops and hands them to Pies::fire; throwDrop,
 * mark, strike and pulse are the steps it can call. The counters of flying chips and active balls
 * are raised on the way and lowered in removeAfterPulse, so that method has to be reached once for
 * each blast.
 */
#include "game/field/blockers/BlockerPie5.h"

#include "engine/display/Image.h"
#include "engine/time/Chance.h"
#include "foundation/config/Config.h"
#include "foundation/easing/BezierTween.h"
#include "game/animation/actions/TweenPackage.h"
#include "game/animation/particles/IParticleAnimation.h"
#include "game/board/BoardRecords.h"
#include "game/board/TurnState.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/records/levelfiles/GameConfig.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/shell/sound/Sounds.h"
#include "game/shell/views/records/ParticleUIProperties.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/UIElement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace skyrowan {

namespace {

constexpr double PIE_MARGIN = 2;
// How far a slice travels, in the units of its parent, between its place in the pie and the faded
// end of its flight.
constexpr double SLICE_FLIGHT = 100;
// How long a struck chip keeps its own blow animation switched off; see strike.
constexpr double SECONDS_TO_RESTORE = 3;
constexpr auto FINAL_TWEEN = "BlockerPieFinal";

EventDispatcher& bus() {
    return context().bus();
}

// A setting that converts to NaN counts as 0, so it cannot spread through positions, scales and
// durations. Infinity passes unchanged.
double orZero(double value) {
    return std::isnan(value) ? 0 : value;
}

std::string sliceName(int colorId) {
    return fmt::format("background.slice_{}", colorId);
}

} // namespace

void BlockerPie5::construct(bool fromChild) {
    construct(fromChild, 5);
}

// The part count, the slices and the flag are set before the base is constructed, because
// initAssets and initView read them. A configuration value that is not a boolean leaves
// _removeSlicesOnBlow at its default, true.
void BlockerPie5::construct(bool fromChild, int partCount) {
    _partCount = partCount;
    _slices = Pies::Slices(partCount);
    if (const Value removes = cfg()["removeSlicesOnBlow"]; removes.isBool()) {
        _removeSlicesOnBlow = removes.toBool();
    }
    BlockerCreamMobile::construct(fromChild, 0);
    // Sent last, so listeners receive a pie that already has its type and view.
    bus().dispatch(GameEvents::BLOCKER_CREATED, static_cast<GameChip*>(this));
}

// Reads _partCount, so it gives the right entry only after construct has stored the count; any
// count other than 5 selects the six-part entry.
const Value& BlockerPie5::cfg() const {
    return Config::keptEntry(Config::ANIMATION_CONFIG, _partCount == 5 ? "BlockerPie5" : "BlockerPie6");
}

double BlockerPie5::setting(std::string_view key) const {
    return orZero(cfg()[key].toNumber());
}

double BlockerPie5::setting(std::string_view group, std::string_view key) const {
    return orZero(cfg()[group][key].toNumber());
}

// The argument is ignored: everything that differs between the two pies follows from _partCount.
void BlockerPie5::initAssets(int) {
    setType(_partCount == 5 ? ChipTypes::PIE_5 : ChipTypes::PIE_6);
    setTypeId(_partCount == 5 ? "tp5" : "tp6");
    setAnimationType(fmt::format("BlockerPie{}", _partCount));
    setColorId(DEFAULT_COLOR_ID);
    initView();
    setTaskAvailable();
}

void BlockerPie5::initView() {
    const auto view = make<DialogView>(DialogView::configOf(animationType()));
    const auto background = view->getDisplayByName("background");
    // Without a usable layout the pie is a single picture and _view stays null. Slices are then
    // still collected, but showSlice has nothing to show, and pulse works on the sprite instead.
    if (view->width() == 0 || view->height() == 0 || !background) {
        view->dispose();
        showSprite(ImageManagerMobile::createImage(fmt::format("blockerPie{}", _partCount)), PIE_MARGIN);
        return;
    }
    _view = view;
    // The flag decides what a hit looks like. When it is true, the slices start visible and fly
    // off; when false, they start hidden and fly in as they are collected.
    if (!_removeSlicesOnBlow) {
        for (int color = 1; color <= _partCount; ++color) {
            if (const auto slice = view->getDisplayByName(sliceName(color))) {
                slice->setVisible(false);
            }
        }
    }
    view->updateMasks();
    view->checkAnimations();
    view->initalizeTweens();
    view->activateTweens();
    // The body is fitted into the cell by itself, so the view must not scale it again.
    view->setScale(1);
    addChild(view);
    // The background, not the whole view, is the sprite: correctSize fits it to the cell, and
    // customBlow runs the final tween on it.
    setSprite(background);
    correctSize(PIE_MARGIN);
}

Ref<Texture> BlockerPie5::texture() const {
    return ImageManagerMobile::getTexture(fmt::format("blockerPie{}", _partCount));
}

void BlockerPie5::onBallBlow(BallMobile* ball) {
    if (isHitBy(ball)) {
        blowPart(ball->colorId());
    }
}

void BlockerPie5::blow() {
    Pies::hit(record(), _slices, *this, &Chance::random);
}

void BlockerPie5::blowPart(int colorId) {
    Pies::takeSlice(_slices, colorId, *this);
}

// Does nothing when there is no view or no slice of that colour. This check also covers
// playParticle, which uses _view without testing it.
void BlockerPie5::showSlice(int colorId) {
    if (const auto slice = _view ? _view->getDisplayByName(sliceName(colorId)) : nullptr) {
        playParticle(colorId);
        context().get<Sounds>().playSound("sound_pie_hit");
        slice->setTouchable(false);
        slice->setVisible(true);
        flySlice(slice, colorId);
    }
}

void BlockerPie5::tellBlowing() {
    bus().dispatch(GameEvents::BLOCKER_BLOWING, static_cast<GameChip*>(this));
}

// Holds one flying chip on the field's counter until removeAfterPulse gives it back, so the two
// calls must stay paired. The listener stays on until onMoveEnd finds no active balls.
void BlockerPie5::waitForRest() {
    context().level().field->setFlyChipsCount(context().level().field->flyChipsCount() + 1);
    bus().addEventListener(GameEvents::MOVE_END_2, callback(this, &BlockerPie5::onMoveEnd));
}

void BlockerPie5::playParticle(int colorId) {
    const auto element = _view->getElementByName(fmt::format("background.particleDestroy_{}", colorId));
    const auto particle = _view->getParticleByName(fmt::format("background.particleDestroy_{}", colorId));
    if (!element || !particle) {
        return;
    }
    const auto* properties = as<ParticleUIProperties>(element->properties().get());
    if (!properties) {
        return;
    }
    // An effect that starts by itself has no delay; otherwise its own start delay applies. With a
    // delay of 0.5, a duration of 2 and 3 repeats, it plays at 0.5 and stops at 0.5 + 2 * 3 = 6.5
    // seconds.
    const double delay = properties->startPlaying ? 0 : properties->startDelay;
    const double duration = properties->duration;
    const double repeats = properties->repeatCount;
    Clock& clock = context().level().field->animationClock();
    clock.delayCall(callback([particle] { particle->play(); }), delay);
    // The longest settings stand for an endless effect.
    if (duration > 0 && duration < std::numeric_limits<int>::max()) {
        clock.delayCall(callback([particle] { particle->stop(); }), delay + duration * repeats);
    }
}

void BlockerPie5::flySlice(DisplayObject* slice, int colorId) {
    const double angle = cfg()["colorsAngle"][colorId].toNumber() * colorId;
    const double seconds = setting("slice", "duration");
    const double scaleX = cfg()["slice"]["scaleX"].valueOr(1).toNumber();
    const double scaleY = cfg()["slice"]["scaleY"].valueOr(1).toNumber();
    Clock& clock = context().level().field->animationClock();
    // The angle is in radians. An angle of 0, which also replaces NaN, gives (100, 0), a flight
    // straight to the right.
    const Point away = {std::cos(orZero(angle)) * SLICE_FLIGHT, std::sin(orZero(angle)) * SLICE_FLIGHT};
    if (_removeSlicesOnBlow) {
        // It keeps its place and size on the screen as it moves to the foreground.
        const Ref<DisplayObject> piece = slice;
        // Measured before addChild, since the new parent changes what the slice's coordinates
        // mean.
        const Rectangle bounds = piece->getBounds(context().level().field->layerForeground);
        // Scales above the slice are lost with its old parent, so they are folded into one factor:
        // a slice 40 wide that covers 20 in the foreground gets 0.5. Widths below 1 count as 1,
        // which avoids a division by zero.
        const double scale = bounds.width / std::max(1.0, piece->getBounds(piece.get()).width);
        context().level().field->layerForeground->addChild(piece);
        piece->alignPivot();
        piece->setScale(scale);
        // alignPivot has put the pivot in the middle, so the slice is placed by the centre of its
        // old bounds.
        piece->moveTo(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        clock.tween(piece, seconds, Transitions::LINEAR)
            .animate("x", piece->x() + away.x)
            .animate("y", piece->y() + away.y)
            .animate("scaleX", scale * scaleX)
            .animate("scaleY", scale * scaleY)
            .animate("alpha", 0)
            .animate("rotation", 2 * std::numbers::pi)
            .setOnComplete(callback([piece] { piece->removeFromParent(true); }));
        return;
    }
    // The resting state is read before anything is moved, because the tween has to end exactly
    // there. A slice resting at (30, 40) with an angle of 0 starts at (130, 40), transparent and a
    // full turn ahead, and flies home.
    const Point rest = {slice->x(), slice->y()};
    const double restScaleX = slice->scaleX();
    const double restScaleY = slice->scaleY();
    const double restRotation = slice->rotation();
    slice->moveTo(rest.x + away.x, rest.y + away.y);
    slice->setScaleX(restScaleX * scaleX);
    slice->setScaleY(restScaleY * scaleY);
    slice->setAlpha(0);
    slice->setRotation(restRotation + 2 * std::numbers::pi);
    clock.tween(slice, seconds, Transitions::LINEAR)
        .animate("x", rest.x)
        .animate("y", rest.y)
        .animate("scaleX", restScaleX)
        .animate("scaleY", restScaleY)
        .animate("alpha", 1)
        .animate("rotation", restRotation);
}

// Runs at every MOVE_END_2 while the pie waits. The listener is removed before the blast, so the
// later events that the blast may cause cannot start it again.
void BlockerPie5::onMoveEnd() {
    if (TurnState::ofLevel().activeBallsCount() != 0) {
        return;
    }
    bus().removeEventListener(GameEvents::MOVE_END_2, callback(this, &BlockerPie5::onMoveEnd));
    customBlow();
}

void BlockerPie5::changeActiveCount(int by) {
    if (const auto& field = context().level().field) {
        TurnState::ofLevel().countActive(by);
    }
}

// Raises the active count until removeAfterPulse lowers it, which keeps the turn open during the
// blast.
void BlockerPie5::customBlow() {
    context().get<Sounds>().playSound("sound_pie_blow");
    changeActiveCount(1);
    // Read once and kept. An entry that is not a pair of numbers is skipped, and the ranges after
    // it move up one place, which also changes their colours in dropColor.
    if (_particleColorsAngles.empty()) {
        for (const Value& range : cfg()["particleColorsAngle"].items()) {
            if (range.isList() && range.size() >= 2 && range[0].isNumber() && range[1].isNumber()) {
                _particleColorsAngles.emplace_back(range[0].toNumber(), range[1].toNumber());
            }
        }
    }
    FieldMobile& field = *context().level().field;
    _blast = Pies::finalBlast(record(), field.board->balls(), field.board->blockers(), setting("particleDelay"),
                              setting("delay"));
    // _targets runs parallel to _blast.drops: the index given to throwDrop, mark and strike
    // applies to both, so the list is filled in the same order and before fire is called. Each
    // entry holds a reference, so a chip that leaves the field in the meantime is still valid when
    // its drop lands.
    for (const Pies::Drop& drop : _blast.drops) {
        _targets.push_back(drop.onBlocker ? Ref<GameChip>(field.blockers[drop.cell])
                                          : Ref<GameChip>(field.balls[drop.cell]));
    }
    Pies::fire(_blast, setting("delay"), timeline(), *this);
    if (const auto background = sprite()) {
        // Kept so that destroy can stop it.
        _finalTween = TweenPackage::tween(background, FINAL_TWEEN);
    }
}

// Ranges include their start and exclude their end. With 0 to 72 and 72 to 144, an angle of 72
// falls in the second range and gives colour 2. Outside all ranges the target's own colour is
// used, or a random one if it has none that is valid.
int BlockerPie5::dropColor(double degrees, const GameChip* target) const {
    for (std::size_t index = 0; index < _particleColorsAngles.size(); ++index) {
        const auto [from, to] = _particleColorsAngles[index];
        if (degrees >= from && degrees < to) {
            return std::min(static_cast<int>(index) + 1, _partCount);
        }
    }
    const int color = ChipTypes::isColorValid(target->colorId())
                          ? target->colorId()
                          : 1 + static_cast<int>(Chance::random() * std::max(1, GameConfig::BALLS_COUNT));
    // The colours in play can outnumber the slices: with 6 ball colours, a random 0.9 gives 1 + 5
    // = 6, which a five-part pie lowers to 5.
    return std::min(color, _partCount);
}

void BlockerPie5::throwDrop(std::size_t index) {
    const GameChip* target = _targets[index].get();
    // The qualified calls bypass overrides such as the one in BlockerWrapperMobile, so both ends
    // are measured in the same way.
    const Point from = GameChip::centerPosition();
    const Point to = target->GameChip::centerPosition();
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    double degrees = std::atan2(dy, dx) * 180 / std::numbers::pi;
    // For a target straight above or below, atan2 leads to the same angles; what this settles is a
    // distance of zero, which becomes 270 instead of 0.
    if (dx == 0) {
        degrees = dy > 0 ? 90 : 270;
    }
    // Brings the angle into 0 up to 360, as the ranges expect: -45 becomes 315.
    degrees = std::fmod(degrees + 360, 360);
    const auto drop = ImageManagerMobile::createImage(fmt::format("PieDrop_{}", dropColor(degrees, target)));
    drop->alignPivot();
    drop->setTouchable(false);
    drop->setScale(setting("particleScaleStart"));
    drop->moveTo(from.x, from.y);
    context().level().field->layerForeground->addChild(drop);
    // Straight above or below, the arctangent is a quarter turn towards the target.
    const double a = dx == 0 ? std::copysign(std::numbers::pi / 2, dy) : std::atan(dy / dx);
    const double b = to.x > from.x ? std::numbers::pi : 0;
    // For a level target on the right, a is 0 and b is pi, so the drop is set to -270 degrees and
    // tweened towards 225. For one on the left b is 0, giving -90 and 45.
    drop->setRotation(a - std::numbers::pi / 2 - b);
    // The flight lasts as long as the delay that customBlow passes to Pies::finalBlast and
    // Pies::fire, so changing that setting moves both together.
    const double seconds = setting("delay");
    Clock& clock = context().level().field->animationClock();
    Tween* flight = nullptr;
    if (const Value& curve = cfg()["curve"]; curve.isList() || curve.isString()) {
        const auto bezier = make<BezierTween>(drop, seconds, Transitions::LINEAR, curve);
        clock.add(bezier);
        // The local reference ends with this block, so the pointer relies on the clock holding the
        // tween, which is why add comes first.
        flight = bezier.get();
    } else {
        flight = &clock.tween(drop, seconds, Transitions::LINEAR);
    }
    flight->animate("x", to.x)
        .animate("y", to.y)
        .animate("scaleX", setting("particleScaleEnd"))
        .animate("scaleY", setting("particleScaleEnd"))
        .animate("rotation", a + std::numbers::pi / 4 + b)
        .setOnComplete(callback([drop] { drop->removeFromParent(true); }));
}

void BlockerPie5::mark(std::size_t index) {
    _targets[index]->setBlower(ChipTypes::BOMB);
}

// Takes the target out of _targets, so throwDrop and mark must have run for this index before, and
// strike may run only once for it. The chip's own animation is switched off for the hit, and its
// former setting returns later for a chip that survives.
void BlockerPie5::strike(std::size_t index) {
    const Ref<GameChip> target = std::exchange(_targets[index], nullptr);
    const bool played = target->playBlowAnimation();
    target->setPlayBlowAnimation(false);
    target->strikeOnBoard();
    context().level().field->animationClock().delayCall(
        callback(this, [target, played] { target->setPlayBlowAnimation(played); }), SECONDS_TO_RESTORE);
}

// Swells and shrinks back in two tweens, the second delayed by the length of the first. With a
// duration of 0.2 and a factor of 1.3, a scale of 1 reaches 1.3 at 0.2 seconds and is back at 0.4,
// when the pie is removed.
void BlockerPie5::pulse() {
    const auto view = _view ? Ref<DisplayObject>(_view) : sprite();
    if (!view) {
        removeAfterPulse();
        return;
    }
    const double seconds = setting("finalBlow", "duration");
    const double factor = cfg()["finalBlow"]["scaleX"].valueOr(1).toNumber();
    const double scale = view->scaleX();
    Clock& clock = context().level().field->animationClock();
    clock.tween(view, seconds).animate("scaleX", scale * factor).animate("scaleY", scale * factor);
    clock.tween(view, seconds)
        .animate("scaleX", scale)
        .animate("scaleY", scale)
        .setDelay(seconds)
        .setOnComplete(callback(this, &BlockerPie5::removeAfterPulse));
}

// Closes what waitForRest and customBlow opened. The base's blow is called by name because this
// class's own blow counts as a booster's hit and would not remove the pie.
void BlockerPie5::removeAfterPulse() {
    context().get<Sounds>().playSound("sound_pie_destroy");
    changeActiveCount(-1);
    BlockerCreamMobile::blow();
    if (const auto& field = context().level().field) {
        field->setFlyChipsCount(field->flyChipsCount() - 1);
    }
}

// These two only move the active count, so each busy state needs its idle state or the count never
// returns to zero.
void BlockerPie5::setBusyState() {
    changeActiveCount(1);
}

void BlockerPie5::setIdleState() {
    changeActiveCount(-1);
}

// The listener is removed here too, for a pie destroyed while it still waits. The exchanges leave
// null behind, so a second call finds nothing to stop or dispose of.
void BlockerPie5::destroy() {
    bus().removeEventListener(GameEvents::MOVE_END_2, callback(this, &BlockerPie5::onMoveEnd));
    if (const auto tween = std::exchange(_finalTween, nullptr)) {
        tween->stop();
    }
    if (const auto view = std::exchange(_view, nullptr)) {
        view->dispose();
    }
    BlockerCreamMobile::destroy();
}

} // namespace skyrowan
