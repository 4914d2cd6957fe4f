/*
 * Plays one bone animation in a layout block, with a skin chosen by the size of the combo. The
 * animation is made on the first praise, starts once its loading has called back, and is kept for
 * later praises. Between runs it is taken out of the block and the whole object is hidden. Winning
 * the game disposes everything, after which playCombo() finds no block and returns.
 */
#include "game/field/effects/SplashAnimation.h"

#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/AnimationCreateHelper.h"
#include "game/field/effects/ChipEffectConfigs.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/layout/LayoutHelper.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr auto NAME = "SplashAnimation";

/// The praises' settings as this game read them first.
struct ReadSettings {
    Ref<SplashAnimationConfig> entry;
};

const Ref<SplashAnimationConfig>& config() {
    // The settings live in the context, so they are parsed once for each context and shared by
    // getComboIndex() and the playing code.
    Ref<SplashAnimationConfig>& entry = context().one<ReadSettings>().entry;
    if (!entry) {
        entry = make<SplashAnimationConfig>(Config::getAnimationConfig(NAME));
    }
    return entry;
}

} // namespace

int SplashAnimation::getComboIndex(int levelId, double ballsRemoved) {
    return config()->comboIndex(levelId, ballsRemoved);
}

void SplashAnimation::construct() {
    IGameObjectAnimation::construct();
    // The call names the base class because this class overrides setColorId() with an empty body.
    IGameObjectAnimation::setColorId(0);
    if (const auto description = LayoutHelper::getBlockDescription(NAME)) {
        _animationLayoutBlock = LayoutHelper::createScreenRelativeBlock(description);
        addChild(_animationLayoutBlock);
    }
    setTouchable(false);
    setVisible(false);
    _scope.listen(context().bus(), GameEvents::GAME_WIN, callback(this, &SplashAnimation::dispose));
}

void SplashAnimation::dispose() {
    // Cancelled first, so that neither the win listener nor a held call to show the object runs on
    // what is released below.
    _scope.cancel();
    if (const auto animation = std::exchange(_animation, nullptr)) {
        animation->removeFromParent(true);
    }
    _animationLayoutBlock.reset();
    IGameObjectAnimation::dispose();
}

void SplashAnimation::playCombo(int index) {
    const std::vector<std::string>& skins = config()->skins;
    if (index < 0 || skins.empty() || !_animationLayoutBlock) {
        return;
    }
    // An index past the last skin takes the last one: with 3 skins, index 5 gives skins[2].
    // Negative indices have been refused above, as the conversion to size_t would make them huge.
    _currentSkin = skins[std::min<std::size_t>(index, skins.size() - 1)];
    if (!_animation) {
        initAnimation();
    } else if (_animation->isReady()) {
        playAnimation();
    }
}

void SplashAnimation::updateLayout() {
    if (_animationLayoutBlock) {
        LayoutHelper::updateBlockDescription(_animationLayoutBlock, LayoutHelper::getBlockDescription(NAME));
    }
}

void SplashAnimation::initAnimation() {
    _animation = AnimationCreateHelper::createAnimation(config());
    _animation->init(callback(this, &SplashAnimation::onAnimationReady));
}

void SplashAnimation::onAnimationReady() {
    // It also calls back when its skeleton is unreadable.
    if (_animation && _animation->isReady()) {
        _animationLayoutBlock->addElement(_animation, true);
        _animationLayoutBlock->alignElement(Align::CENTER, Align::CENTER);
        playAnimation();
    }
}

void SplashAnimation::playAnimation() {
    // disposeAnim() empties the block after each run, so a later praise has to put the animation
    // back.
    if (!_animationLayoutBlock->element()) {
        _animationLayoutBlock->setElement(_animation);
    }
    _animation->setSkin(_currentSkin);
    if (config()->animationName.empty()) {
        return;
    }
    _animation->setToSetupPose();
    _animation->playOnce(config()->animationName, callback(this, &SplashAnimation::disposeAnim));
    // By the next step the first pose has replaced the setup pose.
    _scope.hold(Ref(&Clock::main().delayCall(callback(this, [this] { setVisible(true); }), 0)));
}

void SplashAnimation::disposeAnim() {
    setVisible(false);
    // Gone once dispose() has run, and the block with it.
    if (!_animation) {
        return;
    }
    _animationLayoutBlock->removeElement();
    Clock::main().removeTweens(_animation);
    _animation->gotoAndStop(_animation->currentAnimationName());
    _animation->setToSetupPose();
}

} // namespace skyrowan
