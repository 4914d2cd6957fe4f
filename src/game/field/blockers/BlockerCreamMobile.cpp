/*
 * Runs cream blockers and two kinds built on them, targets and moulds. A hit on a cream or a
 * target goes to the board's rule, Creams::hit, which gets the blocker as its hands and works
 * through the overrides here. A mould ignores hits: after balls have fallen or the field is
 * shuffled it asks Moulds for a ball to take in, then starts two timed courses, its own turn into
 * a striped chip and the ball's slide. Both end on the board's timeline, and each raises a counter
 * that its end must lower again.
 */
#include "game/field/blockers/BlockerCreamMobile.h"

#include "engine/display/Image.h"
#include "engine/time/Chance.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/board/BoardRecords.h"
#include "game/board/Moulds.h"
#include "game/board/TurnState.h"
#include "game/field/chips/BallComb4x.h"
#include "game/field/chips/view/ChipAnimation.h"
#include "game/field/effects/GameChipBlowAnimationManager.h"
#include "game/field/match/CreateManager.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/shell/sound/Sounds.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {

namespace {

constexpr double TARGET_MARGIN = 6;
// One name serves as the config entry, the animation type and the key of the fly chip config, so
// changing it moves all three lookups.
constexpr auto FORM_ENTRY = "BlockerForm";

EventDispatcher& bus() {
    return context().bus();
}

const Value& formConfig() {
    return Config::keptEntry(Config::ANIMATION_CONFIG, FORM_ENTRY);
}

} // namespace

// initAssets() is virtual, so this one call lets each derived kind set its own type, picture and
// listeners.
void BlockerCreamMobile::construct(bool fromChild, int data) {
    BlockerMobile::construct(fromChild, data);
    initAssets(data);
}

void BlockerCreamMobile::initAssets(int data) {
    setType(ChipTypes::CREAM);
    setTypeId("tcr");
    setColorId(data);
    setAnimationType("BlockerCreamMobile");
    showSprite(ImageManagerMobile::createImage(fmt::format("staticBlockerCreamStart{}", data)));
    initAnimation(data);
    setTaskAvailable();
}

// Without a config entry the error is logged and _animation stays null. The blocker then keeps its
// still picture, and blowLength() answers 0.
void BlockerCreamMobile::initAnimation(int skinIndex) {
    const std::string name = animationType();
    if (!ChipAnimation::isConfigExists(name)) {
        Log::error(fmt::format("{} | no animation entry {}{}", name, name, ChipAnimation::ANIMATION_CONFIG_PREFIX));
        return;
    }
    _animation = make<ChipAnimation>(name);
    _animation->initialize(this, skinIndex);
}

bool BlockerCreamMobile::isAnimationReady() const {
    return _animation && _animation->isViewReady();
}

std::string BlockerCreamMobile::textureName() const {
    return fmt::format("staticBlockerCream{}", colorId());
}

Ref<Texture> BlockerCreamMobile::texture() const {
    if (is<Image>(sprite()) || !sprite()) {
        return BlockerMobile::texture();
    }
    return DisplayManager::getTexture(textureName());
}

void BlockerCreamMobile::createIdleAnimation(const Value&) {
    if (_animation) {
        _animation->doIdleAction();
    }
}

// Creams::Hands is a private base, so *this converts to it only inside this class; a derived kind
// can't make this call itself.
void BlockerCreamMobile::blow() {
    if (context().level().field) {
        Creams::hit(record(), timeline(), *this);
    }
}

double BlockerCreamMobile::blowAnimation() {
    playSoundDie();
    return playBlow();
}

double BlockerCreamMobile::blowLength() const {
    return _animation ? _animation->blowLength() : 0;
}

// The length is read before the action starts, because it belongs to the state the view is in at
// that moment. A view that isn't ready plays nothing, yet its length is still answered.
double BlockerCreamMobile::playBlow() {
    // The blow takes what it lasts in the skeleton's file, on the board's clock, whatever the view does.
    const double seconds = blowLength();
    if (isAnimationReady()) {
        _animation->doBlowAction();
    }
    return seconds;
}

// The call names the base class on purpose: a plain blow() would reach the override above and
// start the hit over again.
void BlockerCreamMobile::go() {
    BlockerMobile::blow();
}

// Raises the flying chips count by one; setIdleState() takes the same one off, so the two must be
// called in pairs.
void BlockerCreamMobile::setBusyState() {
    changeFlyChipsCount(1);
}

void BlockerCreamMobile::setIdleState() {
    changeFlyChipsCount(-1);
}

void BlockerCreamMobile::playSoundDie() {
    context().get<Sounds>().playSound("sound_cream_die");
}

void BlockerCreamMobile::disposeAnimation() {
    // The member is emptied before the release, so a second call finds null and does nothing.
    if (const auto animation = std::exchange(_animation, nullptr)) {
        animation->release();
    }
}

void BlockerCreamMobile::destroy() {
    disposeAnimation();
    BlockerMobile::destroy();
}

void BlockerTarget::construct(bool fromChild, int data) {
    BlockerCreamMobile::construct(fromChild, data);
}

// The colour passed in is ignored. As initAnimation() isn't called, _animation stays null, so a
// target's blow lasts 0 and plays only its sound.
void BlockerTarget::initAssets(int) {
    setType(ChipTypes::TARGET);
    setTypeId("tct");
    setMap("Kt");
    setAnimationType("BlockerTarget");
    setColorId(DEFAULT_COLOR_ID);
    showSprite(ImageManagerMobile::createImage("blockerTarget"), TARGET_MARGIN);
    setTaskAvailable();
}

void BlockerTarget::playSoundDie() {
    context().get<Sounds>().playSound("sound_target_die");
}

void BlockerTarget::animateRemove() {
    if (!playBlowAnimation()) {
        return;
    }
    auto request = blowAnimationRequest();
    // Overrides whatever delay the common request carries, so the effect starts at once.
    request.delay = 0;
    GameChipBlowAnimationManager::createBlowAnimation(request);
}

void BlockerForm::initAssets(int data) {
    setType(ChipTypes::FORM);
    setTypeId("tf");
    setColorId(data);
    setAnimationType(FORM_ENTRY);
    showSprite(ImageManagerMobile::createImage(fmt::format("staticBlockerFormStart{}", data)));
    initAnimation(data);
    bus().addEventListener(GameEvents::ALL_BALLS_FELLDOWN_3, callback(this, &BlockerForm::tryAbsorb));
    bus().addEventListener(GameEvents::FIELD_SHUFFLED, callback(this, &BlockerForm::tryAbsorb));
}

std::string BlockerForm::textureName() const {
    return fmt::format("staticBlockerForm{}", colorId());
}

void BlockerForm::onBallBlow(BallMobile*) {
    BlockerMobile::removeListeners();
}

// Absorbing starts only if a ball is found above; otherwise nothing about the mould changes. The
// mould's turn and the ball's slide then run side by side, and either may end first.
void BlockerForm::tryAbsorb() {
    const auto& field = context().level().field;
    if (!field) {
        return;
    }
    const auto above = Moulds::absorbs(record(), field->board->balls(), field->board->blockers());
    if (!above) {
        return;
    }
    const Ref<BallMobile> ball = field->balls[*above];
    setBlowed(true);
    // Lowered again by setIdleState() in blowAfterAnimation().
    setBusyState();
    // It turns once its blow, or else its decoration, has lasted its length on the board's clock, whatever the views
    // do: without either at once, and after a decoration that never ends on the clock's next step.
    const double turnSeconds = blowLength() > 0 ? blowAnimation() : showDecoration();
    if (turnSeconds == 0) {
        blowAfterAnimation();
    } else {
        // A negative length, the sign of a decoration without end, is raised to 0 and still passes
        // through the timeline: -1 waits 0 seconds, 1.5 waits 1.5.
        timeline().after(std::max(0.0, turnSeconds), [this] {
            if (!destroyed()) {
                blowAfterAnimation();
            }
        });
    }
    // The slide holds the field as an active chip: a move made meanwhile would swap over the ball that goes.
    TurnState::ofLevel().countActive(+1);
    const double entry = formConfig()["moveDuration"].toNumber();
    // An entry that reads as NaN becomes 0, so the ball arrives without a slide instead of waiting
    // for a time that is no number.
    const double seconds = std::isnan(entry) ? 0 : entry;
    // The tween only moves the picture. The callback after it holds both the mould and the ball,
    // since the mould may already have given its cell to the stripe when the ball's time is up.
    field->animationClock().tween(ball, seconds).animate("y", y());
    // The ball is taken in once its slide's time is up on the board's timeline, whatever its view does.
    field->timeline().after(seconds, [form = Ref(this), ball] { form->onBallArrived(ball); });
}

double BlockerForm::blowAnimation() {
    playSoundDie();
    // The decoration's length is dropped here: tryAbsorb() takes this path only when the blow
    // itself has a length, and that one sets the time of the turn.
    showDecoration();
    return playBlow();
}

double BlockerForm::showDecoration() {
    const std::string name = formConfig()["blowDecorationName"].toString();
    if (name.empty()) {
        // tryAbsorb() reads 0 as nothing to wait for and turns the mould at once.
        return 0;
    }
    GameChipBlowAnimationProperties request;
    request.animName = name;
    request.animType = "";
    request.position = Point{x(), y()} + FieldMobile::config()->halfCell();
    request.skinTypeId = colorId();
    request.chip = this;
    GameChipBlowAnimationManager::createBlowAnimation(request);
    return GameChipBlowAnimationManager::lengthOf(request);
}

void BlockerForm::onBallArrived(Ref<BallMobile> ball) {
    context().level().field->taskBlockerBlow(this, getFlyChipConfig(FORM_ENTRY, true).get());
    announce(GameEvents::BLOCKER_BLOWED_TASK);
    playSoundDie();
    animateRemove();
    ball->strikeOnBoard();
    ball->destroy();
    // The slide's own count must go before the check below. With two moulds absorbing, the first
    // arrival leaves 1 and stays silent; the second leaves 0 and sends the event once.
    TurnState::ofLevel().countActive(-1);
    if (TurnState::ofLevel().activeBallsCount() == 0) {
        // Nothing else moves, so the field is asked to settle.
        bus().dispatch(GameEvents::BALL_REMOVED);
    }
}

void BlockerForm::blowAfterAnimation() {
    setIdleState();
    const bool isHorizontal = Moulds::stripeOf(Chance::random()) == ChipTypes::COMB_4X_HORIZONTAL;
    // Both arms are converted to Ref<BallMobile> because the conditional operator needs one common
    // type for the two stripe classes.
    const Ref<BallMobile> stripe = isHorizontal ? Ref<BallMobile>(make<BallComb4xHorizontal>(colorId()))
                                                : Ref<BallMobile>(make<BallComb4xVertical>(colorId()));
    CreateManager::replaceBlockerOnBall(stripe, this);
    announce(GameEvents::BLOCKER_BLOWED);
}

void BlockerForm::playSoundDie() {
    context().get<Sounds>().playSound("sound_form_die");
}

void BlockerForm::disposeAnimation() {
    if (isAnimationReady()) {
        BlockerCreamMobile::disposeAnimation();
    } else if (_animation && _animation->view()) {
        _animation->view()->removeFromParent();
    }
}

void BlockerForm::destroy() {
    // Added in initAssets(), so they're taken off here; otherwise a later fall or shuffle would
    // still call tryAbsorb() on a destroyed mould.
    bus().removeEventListener(GameEvents::ALL_BALLS_FELLDOWN_3, callback(this, &BlockerForm::tryAbsorb));
    bus().removeEventListener(GameEvents::FIELD_SHUFFLED, callback(this, &BlockerForm::tryAbsorb));
    BlockerCreamMobile::destroy();
}

} // namespace skyrowan
