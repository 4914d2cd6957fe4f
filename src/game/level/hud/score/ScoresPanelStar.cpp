/*
 * Lights a star that sits in a panel or dialog and adds a particle burst, a configured tween, a
 * bone animation or a flight across the screen. ScoresStar::activate drives the show and reaches
 * each variant through the virtual decreaseStar. The plain panel star pops when its tween ends,
 * the dialog star starts tween, animation and burst together, and the moving star holds the
 * activation back until its flight has landed. Delayed calls are held in _effects, so that dispose
 * ends them.
 */
#include "game/level/hud/score/ScoresPanelStar.h"

#include "engine/core/Xml.h"
#include "engine/display/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/time/Clock.h"
#include "engine/time/Tween.h"
#include "foundation/config/Config.h"
#include "game/animation/actions/TweenPackage.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/layout/LayoutBlock.h"
#include "game/shell/states/StateView.h"

namespace skyrowan {
namespace {

// Three times 0.3, so the burst is taken away after 0.9 seconds.
constexpr double BURST_DURATION = 3 * ScoresStar::DECREASE_ANIMATION_DURATION;
constexpr double ANIMATION_SHOW_DELAY = 0.5;
constexpr double DEFAULT_FLIGHT_DURATION = 0.4;
constexpr double LANDING_ALPHA = 0.75;

StateView* getStateView(const DisplayObject& object) {
    DisplayObjectContainer* ancestor = object.parent();
    while (ancestor && !is<StateView>(ancestor)) {
        ancestor = ancestor->parent();
    }
    return as<StateView>(ancestor);
}

} // namespace

// The base construct calls init, which reads the configuration for the particles and the tween
// name, so _config has to be set first.
void ScoresPanelStar::construct(DisplayObject* view, bool isActive, const Value& config) {
    _config = config;
    ScoresStar::construct(view, isActive);
}

void ScoresPanelStar::dispose() {
    if (const Ref<TweenPackage> tween = std::exchange(_tween, nullptr)) {
        tween->stop(false, true);
    }
    removeParticles();
    _config = {};
    _tweenName.clear();
    ScoresStar::dispose();
}

// Clearing the mark lets the next activate run the show again, though without a burst once
// removeParticles has dropped the particles.
void ScoresPanelStar::deactivate() {
    _star->setVisible(false);
    _isActivated = false;
}

// With a tween name the pop waits for the tween's callback; with an empty one it follows at once.
void ScoresPanelStar::decreaseStar() {
    if (!startTween()) {
        onTweenComplete();
    }
}

void ScoresPanelStar::initTweenName() {
    _tweenName = _config["tween"].toString();
}

bool ScoresPanelStar::startTween() {
    _tween = TweenPackage::tween(_star, _tweenName, callback(this, &ScoresPanelStar::onTweenComplete));
    return !_tweenName.empty();
}

void ScoresPanelStar::onTweenComplete() {
    // The base version is named outright, because the virtual call would lead back into
    // startTween.
    ScoresStar::decreaseStar();
    startParticles();
}

// A configured star takes both the particle description and the texture name from its own entry,
// the others from the preloader's "particles" entry and TEXTURE_NAME. If either resource is
// missing, _particles stays null and the star lights without a burst.
void ScoresPanelStar::initParticles() {
    const bool isConfigured = !_config.isNull();
    const Value source = isConfigured ? _config : Config::getPreloaderConfig("particles");
    const XmlRef description = DisplayManager::getXML(source["pexName"].toString());
    const auto texture =
        DisplayManager::getTexture(isConfigured ? _config["particlesTextureName"].toString() : TEXTURE_NAME);
    if (description && texture) {
        _particles = make<ParticleSystem>(*description, texture);
    }
}

void ScoresPanelStar::startParticles() {
    DisplayObjectContainer* holder = _star->parent();
    if (!_particles || !holder) {
        removeParticles();
        return;
    }
    _particles->moveTo(_star->x(), _star->y());
    // Taking the star's own index puts the burst right beneath it.
    holder->addChildAt(_particles, holder->getChildIndex(_star));
    _particles->start();
    Clock::main().add(_particles);
    _effects.hold(Ref(&Clock::main().delayCall(callback(this, &ScoresPanelStar::removeParticles), BURST_DURATION)));
}

// The member is emptied first, so a second call, from the timer or from dispose, does nothing.
void ScoresPanelStar::removeParticles() {
    if (const Ref<ParticleSystem> particles = std::exchange(_particles, nullptr)) {
        particles->removeFromParent(true);
    }
}

void DialogStar::init() {
    ScoresPanelStar::init();
    if (const auto* block = as<LayoutBlock>(_star)) {
        _animation = as<IBoneAnimation>(block->element());
    }
    if (_animation) {
        initAnimation();
    }
}

// The animation stays hidden until decreaseStar reveals it. A null configuration keeps the name
// "idle" and sets no pose.
void DialogStar::initAnimation() {
    _animation->setVisible(false);
    if (_config.isNull()) {
        return;
    }
    _animationShow = _config["animationShow"].valueOr(_animationShow).toString();
    _animation->gotoAndStop(_animationShow);
    if (_config.has("animationIdle")) {
        _animation->setCurrentAnimationName(_config["animationIdle"].toString());
    }
}

// The burst does not wait for the tween here, as onTweenComplete is empty for this class. The
// animation starts while still hidden and is revealed 0.5 seconds later. With neither tween nor
// animation nothing plays, not even the burst.
void DialogStar::decreaseStar() {
    if (!startTween() && !_animation) {
        return;
    }
    if (_animation) {
        _animation->setToSetupPose();
        _animation->playOnce(_animationShow);
        const auto show = callback(this, &DialogStar::setAnimationVisible);
        _effects.hold(Ref(&Clock::main().delayCall(show, ANIMATION_SHOW_DELAY)));
    }
    startParticles();
}

void DialogStar::setAnimationVisible() {
    if (_animation) {
        _animation->setVisible(true);
    }
}

void DialogStar::dispose() {
    // The base cancels the delayed setAnimationVisible, so it goes before the animation is
    // disposed.
    ScoresPanelStar::dispose();
    if (const Ref<IBoneAnimation> animation = std::exchange(_animation, nullptr)) {
        animation->dispose();
    }
}

void ScoresPanelMovingStar::activate() {
    if (isFlying()) {
        return;
    }
    // A star that is lit already, or that has no texture or screen for a flight, skips straight to
    // the landing. This is also how a star constructed as active appears without flying.
    if (_isActivated || !initMovingStar()) {
        onCompleteMove();
        return;
    }
    _movingStarTween =
        TweenPackage::tween(_movingStar, "ScoresPanelStarIncrease", callback(this, &ScoresPanelMovingStar::moveStar));
    if (!_movingStarTween) {
        moveStar();
    }
}

bool ScoresPanelMovingStar::initMovingStar() {
    StateView* screen = getStateView(*_star);
    const Ref<Texture> texture = DisplayManager::getTexture(_config["movingStarTexture"].toString());
    if (!screen || !texture) {
        return false;
    }
    _movingStar = make<Image>(texture);
    _movingStar->alignPivot();
    _movingStar->moveTo(DisplayManager::stageWidth() / 2, DisplayManager::stageHeight() / 2);
    _movingStar->setScale(_config["movingStarScale"].valueOr(1).toNumber() * DisplayManager::textScale());
    _movingStar->setTouchable(false);
    screen->addChild(_movingStar);
    return true;
}

void ScoresPanelMovingStar::moveStar() {
    const DisplayObject* screen = _movingStar->parent();
    // The pivot is the point that a position refers to, so the flight ends with both pivots on the
    // same spot of the screen.
    const Point place = _star->localToSpace({_star->pivotX(), _star->pivotY()}, screen);
    // A star 60 wide on the screen and a texture 120 wide give a final scale of 0.5.
    const double scale = _star->getBounds(screen).width / _movingStar->texture()->width();
    Tween& flight =
        Clock::main().tween(_movingStar, _config["moveStarDuration"].valueOr(DEFAULT_FLIGHT_DURATION).toNumber());
    // The extra full turn makes the star spin, yet it lands at the angle of the star it covers.
    flight.moveTo(place.x, place.y).scaleTo(scale).animate("rotation", _star->rotation() + 2 * PI);
    flight.setOnComplete(callback(this, &ScoresPanelMovingStar::onCompleteMove));
}

// The flying image goes first, so isFlying is false again by the time the star lights.
void ScoresPanelMovingStar::onCompleteMove() {
    removeMovingStar();
    ScoresStar::activate();
}

// Covers both stages: the growing tween is stopped through its package, the flight through the
// clock. Either one left running would act on a removed image.
void ScoresPanelMovingStar::removeMovingStar() {
    if (const Ref<TweenPackage> tween = std::exchange(_movingStarTween, nullptr)) {
        tween->stop();
    }
    if (const Ref<Image> image = std::exchange(_movingStar, nullptr)) {
        Clock::main().removeTweens(image);
        image->removeFromParent(true);
    }
}

void ScoresPanelMovingStar::decreaseStar() {
    startParticles();
    fadeIn(LANDING_ALPHA);
}

void ScoresPanelMovingStar::deactivate() {
    // A flight that went on would land and light the star again.
    removeMovingStar();
    ScoresPanelStar::deactivate();
}

void ScoresPanelMovingStar::dispose() {
    removeMovingStar();
    ScoresPanelStar::dispose();
}

} // namespace skyrowan
