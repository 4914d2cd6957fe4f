/*
 * Shows a configured bone animation once as the win message and then reports completion.
 * Initialization builds the layout block and the animation; play waits for the assets under a time
 * limit, startPlay runs the animation, and completeMessageAnimation holds a short pause before
 * completeAllAnimation disposes of the object. A missing animation or a timeout takes the same way
 * out, so the completion is still reached. The chip bursts are a separate loop, started by
 * startBlows.
 */
#include "game/level/screen/win/LevelWinInGameAnimation.h"

#include "engine/time/Chance.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/AnimationCreateHelper.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/board/ScoresManager.h"
#include "game/field/effects/GameChipBlowAnimationManager.h"
#include "game/field/match/FieldMobile.h"
#include "game/records/levelfiles/GameConfig.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/layout/LayoutBlock.h"
#include "game/shell/layout/LayoutHelper.h"
#include "game/shell/sound/Sounds.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

/// How long the message waits for its assets.
constexpr double LOAD_SECONDS = 5;

} // namespace

// An ordinary method, not a constructor, so the virtual calls in initialize reach the overrides of
// derived classes.
void LevelWinInGameAnimation::construct() {
    ILevelWinInGameAnimation::construct();
    initialize();
}

Value LevelWinInGameAnimation::entry() const {
    return Config::getAnimationConfig(_configName + _animationPrefix);
}

// If the description or the settings are missing, _animation stays null and play goes straight to
// the ending.
void LevelWinInGameAnimation::initialize() {
    setupConfigName();
    const auto description = LayoutHelper::getBlockDescription(_configName + _animationPrefix);
    if (!description) {
        return;
    }
    _animationLayoutBlock = LayoutHelper::createScreenRelativeBlock(description);
    addChild(_animationLayoutBlock);
    const Value settings = entry();
    if (settings.isNull()) {
        return;
    }
    // The current member values serve as defaults for settings that are absent.
    _maxBlowCount = settings["maxBlowCount"].valueOr(_maxBlowCount).toInt();
    _blowScale = settings["blowScale"].valueOr(_blowScale).toNumber();
    _blowTime = settings["blowTimeAfterWinMessage"].valueOr(_blowTime).toNumber();
    _minUserMovesForShow = settings["minUserMovesForShow"].valueOr(_minUserMovesForShow).toUint();
    _animation = AnimationCreateHelper::createAnimation(settings);
    _animation->setCurrentAnimationName(settings["animationName"].toString());
    updateAnimationSkinName();
}

void LevelWinInGameAnimation::setParams(const Value& params) {
    _params = params;
    parseParams();
}

void LevelWinInGameAnimation::updateAnimationSkinName(int starsCount) {
    const Value skins = entry()[SKINS_PROPERTY_NAME];
    const int stars = starsCount == CURRENT_STARS ? ScoresManager::getCurrentStarsCount() : starsCount;
    // The star count is capped by the number of skins: 3 stars with 2 skins give index 1, the last
    // skin.
    const Value skin = skins[std::min(stars, static_cast<int>(skins.size())) - 1];
    if (_animation && skin) {
        _animation->setSkin(skin.toString());
    }
}

void LevelWinInGameAnimation::play() {
    if (!_animation) {
        return completeMessageAnimation();
    }
    if (_animation->isReady()) {
        return startPlay();
    }
    // First, since the animation may be ready before `init` returns.
    _loadGuard.hold(
        Clock::main().delayCall(callback(this, &LevelWinInGameAnimation::completeMessageAnimation), LOAD_SECONDS));
    _animation->init(callback(this, &LevelWinInGameAnimation::onAnimationInitComplete));
}

void LevelWinInGameAnimation::onAnimationInitComplete(IBoneAnimation* animation) {
    // After a timeout removeAnimation has cleared the member, so a late callback does nothing.
    if (_animation) {
        addAnimationToLayoutBlock(animation, _animationLayoutBlock);
        startPlay();
    }
}

void LevelWinInGameAnimation::addAnimationToLayoutBlock(DisplayObject* view, LayoutBlock* block) {
    LayoutBlock* target = block->getChildBlock();
    target->addElement(view, true);
    target->alignElement(Align::CENTER, Align::CENTER);
}

void LevelWinInGameAnimation::startPlay() {
    updateLayout();
    if (!_animation || !_animation->isReady()) {
        return completeMessageAnimation();
    }
    context().get<Sounds>().playSound("sound_win_anim");
    context().get<Sounds>().playSound("sound_win");
    _animation->playOnce(_animation->currentAnimationName(),
                         callback(this, &LevelWinInGameAnimation::completeMessageAnimation));
    // Without this the load guard, counting since play, would cut off an animation still running
    // after 5 s.
    removeDelayCall();
}

void LevelWinInGameAnimation::completeMessageAnimation() {
    removeDelayCall();
    removeAnimation();
    // Bursts may go on through this pause, because their loop stops in dispose.
    _ending.hold(Clock::main().delayCall(callback(this, &LevelWinInGameAnimation::completeAllAnimation), _blowTime));
}

void LevelWinInGameAnimation::completeAllAnimation() {
    // Copied before dispose, which clears the member. The callback runs last, from the local copy,
    // so it may let go of this object.
    const Callback<> onComplete = _completeCallback;
    dispose();
    onComplete();
}

void LevelWinInGameAnimation::removeAnimation() {
    // The member is emptied first, so a repeated call, such as the one from dispose, finds nothing
    // to do.
    if (const auto animation = std::exchange(_animation, nullptr)) {
        Clock::main().removeTweens(animation);
        animation->removeFromParent(true);
    }
}

void LevelWinInGameAnimation::updateLayout() {
    if (_animationLayoutBlock) {
        LayoutHelper::updateBlockDescription(
            _animationLayoutBlock, LayoutHelper::getBlockDescription(_animationLayoutBlock->descriptionKey()));
    }
}

void LevelWinInGameAnimation::dispose() {
    // Pending calls are cancelled before the views are dropped, so none of them comes back to a
    // disposed message.
    stopBlows();
    removeDelayCall();
    _ending.cancel();
    removeAnimation();
    _animationLayoutBlock = nullptr;
    _completeCallback = nullptr;
    removeFromParent();
    ILevelWinInGameAnimation::dispose();
}

void LevelWinInGameAnimation::startBlows() {
    if (context().level().field) {
        // The delay is a whole number of tenths: a draw of 2.7 gives (2 + 1) / 10 = 0.3 s.
        const double delay = (std::floor(ShowChance::between(0, 4)) + 1) / 10;
        // Timed on the field's clock rather than the main one; once there is no field, the loop
        // ends.
        _blows.hold(context().level().field->animationClock().delayCall(
            callback(this, &LevelWinInGameAnimation::createBlowAnim), delay));
    }
}

void LevelWinInGameAnimation::createBlowAnim() {
    GameChipBlowAnimationProperties blow;
    blow.animName = "BallMobile";
    // Skin numbers start at 1: a draw of 2.6 is cut to 2 and gives skin 3.
    blow.skinTypeId = 1 + toInt32(ShowChance::between(0, GameConfig::BALLS_COUNT));
    // Both callbacks capture the scale by value and not this object, so a burst may outlast the
    // message.
    blow.playCallback = callback([scale = _blowScale](DisplayObject* burst) {
        const Point onStage{ShowChance::between(0, DisplayManager::stageWidth()),
                            ShowChance::between(0, DisplayManager::stageHeight())};
        // The random point is in stage coordinates and has to be converted to those of the burst's
        // parent.
        const Point place = burst->parent() ? burst->parent()->globalToLocal(onStage) : onStage;
        burst->moveTo(place.x, place.y);
        burst->setScale(burst->scale() * scale);
    });
    // Divides out the factor applied at the start, so the burst gets its former scale back.
    blow.completeCallback =
        callback([scale = _blowScale](DisplayObject* burst) { burst->setScale(burst->scale() / scale); });
    GameChipBlowAnimationManager::createBlowAnimation(blow);
    startBlows();
}

} // namespace skyrowan
