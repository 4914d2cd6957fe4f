/*
 * Plays the bonus win message as a chain of delayed steps: the mask fades in, then the counter,
 * particles and decoration start together, then the bone animation plays, and a fade-out leads to
 * the completion. The show begins once, either when the bone animation is ready or when the guard
 * runs out. Tweens and steps are held in _show, so cancelling it stops the chain, while _guard
 * covers the loading alone. A layout change in mid-show resizes the mask, moves the counter and
 * particles and builds the decoration anew.
 */
#include "game/level/screen/win/BonusLevelWinInGameAnimation.h"

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/time/Chance.h"
#include "engine/time/Clock.h"
#include "engine/time/Tween.h"
#include "foundation/config/Config.h"
#include "foundation/utils/Mathf.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/display/ParticleFactory.h"
#include "game/shell/layout/LayoutBlock.h"
#include "game/shell/layout/LayoutHelper.h"
#include "game/shell/layout/LayoutVars.h"
#include "game/shell/sound/Sounds.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/widgets/VisualCounter.h"

#include <cmath>
#include <numbers>

namespace skyrowan {

namespace {

constexpr double COUNTER_START_SCALE = 0.5;
constexpr double COUNTER_END_SCALE = 0.8;
constexpr double COUNTER_FADE_SECONDS = 0.2;
/// The bone animation plays when the counter is this far.
constexpr double ANIMATION_AT = 0.9;
constexpr double FADE_OUT_SECONDS = 0.3;
constexpr double COMPLETION_DELAY = 0.6;
constexpr double COUNTER_Y_AT_START = 0.15;
constexpr double COUNTER_Y_ON_LAYOUT = 0.3;

// An empty or unknown layout name gives a plain block of the stage's size, so callers need no null
// check.
Ref<LayoutBlock> blockOf(const std::string& layoutName) {
    const auto description = layoutName.empty() ? nullptr : LayoutHelper::getBlockDescription(layoutName);
    if (description) {
        return LayoutHelper::createScreenRelativeBlock(description);
    }
    return make<LayoutBlock>(DisplayManager::stageWidth(), DisplayManager::stageHeight());
}

// A block made from a description is updated from it again; a plain one just takes the new stage
// size.
void resizeToStage(LayoutBlock& block) {
    if (const auto description = LayoutHelper::getBlockDescription(block.descriptionKey())) {
        LayoutHelper::updateBlockDescription(&block, description);
    } else {
        block.updateSize(DisplayManager::stageWidth(), DisplayManager::stageHeight());
    }
}

} // namespace

void BLDecorationProperties::describe(Members<BLDecorationProperties>& members) {
    members.field("viewName", &BLDecorationProperties::viewName);
    members.field("hAlign", &BLDecorationProperties::hAlign);
    members.field("vAlign", &BLDecorationProperties::vAlign);
    members.field("layoutName", &BLDecorationProperties::layoutName);
}

// The base class's initialize calls this before it looks up the layout and the settings, which
// both use the joined name.
void BonusLevelWinInGameAnimation::setupConfigName() {
    _configName = CONFIG_NAME;
    _animationPrefix = ANIMATION_PREFIX;
}

const Value& BonusLevelWinInGameAnimation::animationConfig() {
    // Looked up on the first call and kept, so the returned reference stays valid for the life of
    // this object.
    if (!_animationConfig) {
        _animationConfig = Config::getAnimationConfig(std::string(CONFIG_NAME) + ANIMATION_PREFIX);
    }
    return *_animationConfig;
}

void BonusLevelWinInGameAnimation::parseParams() {
    if (_params.has("prize")) {
        _prizeCount = _params["prize"].toNumber();
    }
}

void BonusLevelWinInGameAnimation::play() {
    if (!_animation || _animation->isReady()) {
        startPlay();
        return;
    }
    // A skeleton that never gets ready must not hold the end of the level.
    _guard.hold(Clock::main().delayCall(callback(this, &BonusLevelWinInGameAnimation::startPlay), LOAD_GUARD_SECONDS));
    _animation->init(callback(this, &BonusLevelWinInGameAnimation::onAnimationInitComplete));
}

void BonusLevelWinInGameAnimation::onAnimationInitComplete(IBoneAnimation* animation) {
    if (_isShowStarted || !_animation) {
        return;
    }
    _guard.cancel();
    if (_animationLayoutBlock) {
        addAnimationToLayoutBlock(animation, _animationLayoutBlock);
        // Hidden while the counter runs; startMessageAnimation makes it visible.
        animation->setVisible(false);
    }
    startPlay();
}

void BonusLevelWinInGameAnimation::startPlay() {
    // Both the guard and the ready callback can lead here; the exchange lets the first one start
    // the show.
    if (std::exchange(_isShowStarted, true)) {
        return;
    }
    _guard.cancel();
    // There is no mask yet, so this call builds no decoration; that waits for the step after the
    // mask.
    updateLayout();
    showMask();
    context().get<Sounds>().playSound("sound_counter_complete_bonus_level");
}

void BonusLevelWinInGameAnimation::showMask() {
    _bgMask = make<Quad>(DisplayManager::stageWidth(), DisplayManager::stageHeight(), 0);
    // Index 0 puts the mask beneath the children already there, among them the block of the bone
    // animation.
    addChildAt(_bgMask, 0);
    fadeInElement(_bgMask, MASK_ALPHA, MASK_SECONDS);
    // The counter is added on top first; particles and decoration are then inserted at index 1,
    // just above the mask, and so end up beneath it. The decoration comes last and lies under the
    // particles.
    moveToNextVisualStep(callback([this] {
                             startCounter();
                             startParticles();
                             updateDecoration();
                         }),
                         MASK_SECONDS);
}

void BonusLevelWinInGameAnimation::startCounter() {
    _counterContainer = make<Sprite>();
    addChild(_counterContainer);
    const Rectangle bounds = getBounds(this);
    _counter = make<VisualCounter>(bounds.width, bounds.height / 3, COUNTER_TEXT_CONFIG_NAME);
    // With the pivot in the middle, the counter grows around its centre while it is scaled.
    _counter->setPivotX(std::floor(_counter->width() / 2));
    _counter->setPivotY(std::floor(_counter->height() / 2));
    _counterContainer->addChild(_counter);
    // Must follow addChild: without a layout description the position depends on the container's
    // height, which comes from the counter.
    placeCounter(true);
    fadeInElement(_counter, 1, COUNTER_FADE_SECONDS);
    const double textScale = DisplayManager::textScale();
    // With a text scale of 2 the counter grows from 1.0 to 1.6 while it counts.
    scaleElement(_counter, COUNTER_START_SCALE * textScale, COUNTER_END_SCALE * textScale, COUNT_SECONDS);
    _counter->start(1, toInt32(_prizeCount), COUNT_SECONDS);
    // 4 s * 0.9 = 3.6 s, so the bone animation starts 0.4 s before the count ends.
    moveToNextVisualStep(callback(this, &BonusLevelWinInGameAnimation::startMessageAnimation),
                         COUNT_SECONDS * ANIMATION_AT);
}

void BonusLevelWinInGameAnimation::placeCounter(bool atStart) {
    if (!_counterContainer) {
        return;
    }
    // A description places the counter by shares of the stage, and then atStart makes no
    // difference.
    if (const auto description = LayoutHelper::getBlockDescription(std::string(CONFIG_NAME) + COUNTER_PREFIX)) {
        _counterContainer->moveTo(DisplayManager::stageWidth() * description->x,
                                  DisplayManager::stageHeight() * description->y);
        return;
    }
    // Without a description the counter stands in the middle, a little lower.
    const double width = atStart || !_bgMask ? DisplayManager::stageWidth() : _bgMask->width();
    const double height = atStart || !_bgMask ? DisplayManager::stageHeight() : _bgMask->height();
    const double share = atStart ? COUNTER_Y_AT_START : COUNTER_Y_ON_LAYOUT;
    // For a stage 800 high and a container 200 high, y is 400 + 30 = 430 at the start and 400 + 60
    // = 460 after a layout change.
    _counterContainer->moveTo(std::floor(width / 2), std::floor(height / 2) + share * _counterContainer->height());
}

void BonusLevelWinInGameAnimation::startParticles() {
    const Value records = animationConfig()["particles"];
    for (const Value& record : records.isList() ? records.items() : ValueList{}) {
        createParticles(record);
    }
    // Without particles there is no rain sound, and the music is left playing.
    if (_particles.empty()) {
        return;
    }
    // Set before playRainSound, which returns at once while the flag is false.
    _isGoldenRain = true;
    playRainSound();
    context().get<Sounds>().stopMusic();
}

void BonusLevelWinInGameAnimation::createParticles(const Value& record) {
    const bool hasNames = !record["pexName"].isNull() && !record["textureName"].isNull();
    // A record needs either a configName or both pexName and textureName; one that has neither is
    // skipped.
    if (record["configName"].isNull() && !hasNames) {
        return;
    }
    const Ref<LayoutBlock> block = blockOf(record["layoutName"].toString());
    // Index 1 is just above the mask; min keeps the index valid when there are no children.
    addChildAt(block, std::min(numChildren(), 1));
    if (!record["hAlign"].isNull() && !record["vAlign"].isNull()) {
        block->alignElement(record["hAlign"].toString(), record["vAlign"].toString());
    }
    const auto factory = make<ParticleFactory>(record["configName"].toString(), block);
    if (hasNames) {
        factory->setAssetsNames(record["pexName"].toString(), record["textureName"].toString());
    }
    factory->activate();
    factory->show();
    factory->setParticlesAlign(record["hAlign"].valueOr(Align::CENTER).toString(),
                               record["vAlign"].valueOr(Align::CENTER).toString());
    if (const auto& system = factory->particles()) {
        if (record["flipX"] == Value(true)) {
            // The negated absolute value mirrors the system whatever its sign was: 0.5 and -0.5
            // both become -0.5.
            system->setScaleX(-std::abs(system->scaleX()));
        }
        if (record["flipY"] == Value(true)) {
            system->setScaleY(-std::abs(system->scaleY()));
        }
        if (!record["rotation"].isNull()) {
            // The config gives degrees: 90 becomes about 1.571 radians, and a value that is not a
            // number becomes 0.
            system->setRotation(zeroIfNaN(record["rotation"].toNumber()) * std::numbers::pi / 180);
        }
        // Multiplying comes after the flips and keeps their sign: -0.5 with a text scale of 2
        // becomes -1.
        system->setScaleX(system->scaleX() * DisplayManager::textScale());
        system->setScaleY(system->scaleY() * DisplayManager::textScale());
    }
    _particles.push_back(factory);
}

void BonusLevelWinInGameAnimation::playRainSound() {
    if (!_isGoldenRain) {
        return;
    }
    context().get<Sounds>().playSound("sound_coins_complete_bonus_level", true);
    // The sound schedules its own repeat after a random pause of up to 0.3 s. The loop ends when
    // completeAllAnimation cancels _show and clears the flag.
    moveToNextVisualStep(callback(this, &BonusLevelWinInGameAnimation::playRainSound),
                         ShowChance::between(0, MOST_RAIN_PAUSE));
}

// Builds the view afresh instead of moving it, because the config entry depends on the
// orientation. The old block is removed first, so an entry that yields no view leaves no stale
// decoration.
void BonusLevelWinInGameAnimation::updateDecoration() {
    if (const auto old = std::exchange(_decorationLayout, nullptr)) {
        old->removeFromParent(true);
    }
    const Value& config = animationConfig();
    if (config.isNull()) {
        return;
    }
    const auto properties = make<BLDecorationProperties>(config["decoration"]);
    const std::string entry =
        DialogView::getCorrectConfigName(properties->viewName, DisplayManager::isLandscapeOrientation());
    const auto view = make<DialogView>(Config::getPopupsConfig(entry), DialogView::getConfigNameBase(entry));
    // A view without a size has nothing to show. It has no parent yet, so it is disposed of here.
    if (view->width() == 0 || view->height() == 0) {
        view->dispose();
        return;
    }
    _decorationLayout = blockOf(properties->layoutName);
    _decorationLayout->addElement(view);
    addChildAt(_decorationLayout, std::min(numChildren(), 1));
    _decorationLayout->alignElement(properties->hAlign, properties->vAlign);
    view->initalizeTweens();
    view->activateTweens();
}

void BonusLevelWinInGameAnimation::startMessageAnimation() {
    // A play-once of a name that the skeleton lacks would never end.
    if (!_animation || !_animation->isReady() || !_animationLayoutBlock ||
        !_animation->hasAnimation(_animation->currentAnimationName())) {
        completeMessageAnimation();
        return;
    }
    _animation->setToSetupPose();
    _animation->playOnce(_animation->currentAnimationName(),
                         callback(this, &BonusLevelWinInGameAnimation::completeMessageAnimation));
    // The step holds its own reference, so it does not depend on _animation still being set when
    // it runs.
    const Ref<IBoneAnimation> animation = _animation;
    moveToNextVisualStep(callback([animation] { animation->setVisible(true); }));
}

// Unlike the base version, this keeps the bone animation so that it can fade out;
// completeAllAnimation removes it. The next step comes after 0.3 + 0.6 = 0.9 s.
void BonusLevelWinInGameAnimation::completeMessageAnimation() {
    if (_counter) {
        fadeOutElement(_counter, FADE_OUT_SECONDS);
    }
    if (_animation) {
        fadeOutElement(_animation, FADE_OUT_SECONDS);
    }
    moveToNextVisualStep(callback(this, &BonusLevelWinInGameAnimation::completeAllAnimation),
                         FADE_OUT_SECONDS + COMPLETION_DELAY);
}

void BonusLevelWinInGameAnimation::completeAllAnimation() {
    // Cancelled first, so that no pending step or tween works on the views that are taken down
    // below.
    _show.cancel();
    _guard.cancel();
    removeAnimation();
    _isGoldenRain = false;
    if (const auto mask = std::exchange(_bgMask, nullptr)) {
        mask->removeFromParent(true);
    }
    for (const auto& factory : std::exchange(_particles, {})) {
        factory->hide();
        // The container is asked for and removed while the factory still exists; dispose comes
        // after.
        if (Sprite* block = factory->container()) {
            block->removeFromParent(true);
        }
        factory->dispose();
    }
    // Must stay last: the base version disposes of this object and then calls the completion
    // callback.
    LevelWinInGameAnimation::completeAllAnimation();
}

void BonusLevelWinInGameAnimation::updateLayout() {
    // The mask is resized before placeCounter(false), which takes the stage size from it.
    if (_bgMask) {
        _bgMask->setWidth(DisplayManager::stageWidth());
        _bgMask->setHeight(DisplayManager::stageHeight());
    }
    updateParticles();
    placeCounter(false);
    // The mask exists from showMask until completeAllAnimation, so the decoration is rebuilt just
    // within that time.
    if (_isShowStarted && _bgMask) {
        updateDecoration();
    }
    LevelWinInGameAnimation::updateLayout();
}

void BonusLevelWinInGameAnimation::updateParticles() {
    for (const auto& factory : _particles) {
        auto* block = as<LayoutBlock>(factory->container());
        if (block) {
            // The block needs its new size before the particles are aligned in it.
            resizeToStage(*block);
            factory->setParticlesAlign();
        } else {
            factory->setParticlesAlign(Align::CENTER, Align::BOTTOM);
        }
    }
}

void BonusLevelWinInGameAnimation::fadeInElement(DisplayObject* element, double alpha, double seconds) {
    // Made transparent at once, so the element does not flash at full strength before the tween
    // begins.
    element->setAlpha(0);
    _show.hold(Clock::main().tween(element, seconds)).animate("alpha", alpha);
}

void BonusLevelWinInGameAnimation::fadeOutElement(DisplayObject* element, double seconds) {
    _show.hold(Clock::main().tween(element, seconds)).animate("alpha", 0);
}

void BonusLevelWinInGameAnimation::scaleElement(DisplayObject* element, double from, double to, double seconds) {
    element->setScale(from);
    _show.hold(Clock::main().tween(element, seconds)).animate("scaleX", to).animate("scaleY", to);
}

void BonusLevelWinInGameAnimation::moveToNextVisualStep(Callback<> step, double delay) {
    _show.hold(Clock::main().delayCall(std::move(step), delay));
}

} // namespace skyrowan
