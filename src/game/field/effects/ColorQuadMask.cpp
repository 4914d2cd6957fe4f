/*
 * Lays a coloured rectangle over the stage just beneath a chosen object, fades it in and out, and
 * can play particles under it. Each show first drops the timers and listener of the one before,
 * then places the rectangle, sizes it, starts both fades and last sets up the particles, which
 * take their position from the finished size. The end of the fade-out removes everything, and with
 * it the configuration. One scope holds all that waits, so cancelling it ends the whole run.
 */
#include "game/field/effects/ColorQuadMask.h"

#include "engine/display/Display.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/time/Clock.h"
#include "game/animation/particles/ParticleEmitterAnimation.h"
#include "game/field/match/FieldMobile.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"

namespace skyrowan {
namespace {

/// How far the rectangle reaches beyond the stage.
constexpr double MARGIN = 50;

// Within a level the mask follows the field's clock; elsewhere it falls back on the main one.
Clock& animationClock() {
    return context().level().field ? context().level().field->animationClock() : Clock::main();
}

} // namespace

void ColorQuadMaskConfig::describe(Members<ColorQuadMaskConfig>& members) {
    members.field("showDelay", &ColorQuadMaskConfig::showDelay);
    members.field("showDuration", &ColorQuadMaskConfig::showDuration);
    members.field("showTransition", &ColorQuadMaskConfig::showTransition);
    members.field("hideDelay", &ColorQuadMaskConfig::hideDelay);
    members.field("hideDuration", &ColorQuadMaskConfig::hideDuration);
    members.field("hideTransition", &ColorQuadMaskConfig::hideTransition);
    members.field("alpha", &ColorQuadMaskConfig::alpha);
    members.field("color", &ColorQuadMaskConfig::color);
    members.field("particlesPexName", &ColorQuadMaskConfig::particlesPexName);
    members.field("particlesTextureName", &ColorQuadMaskConfig::particlesTextureName);
    members.field("particlesDelay", &ColorQuadMaskConfig::particlesDelay);
    members.field("particlesDuration", &ColorQuadMaskConfig::particlesDuration);
    members.field("particlesX", &ColorQuadMaskConfig::particlesX);
    members.field("particlesY", &ColorQuadMaskConfig::particlesY);
    members.field("particlesScale", &ColorQuadMaskConfig::particlesScale);
}

void ColorQuadMask::show(DisplayObject* target, ColorQuadMaskConfig* config) {
    if (config) {
        _config = config;
    }
    // Removal clears the configuration, so a call without one works only while an earlier mask is
    // still up.
    if (!_config) {
        return remove();
    }
    // Otherwise the fade-out of the earlier show would remove the mask in the middle of this one.
    _scope.cancel();
    _scope.listen(context().bus(), GameEvents::ORIENTATION_CHANGED, callback(this, &ColorQuadMask::coverStage));
    placeBeneath(target);
    // Comes after the placing, because the size depends on the scale and offset of the new parent.
    coverStage();
    _scope.hold(animationClock().tween(_view, _config->showDuration, _config->showTransition))
        .fadeTo(_config->alpha)
        .setDelay(_config->showDelay);
    // Both fades start counting now. With a hide delay of 2 and a hide duration of 0.5 the mask is
    // gone after 2.5 seconds, however long the fade-in takes.
    _scope.hold(animationClock().tween(_view, _config->hideDuration, _config->hideTransition))
        .fadeTo(0)
        .setDelay(_config->hideDelay)
        .setOnComplete(callback(this, &ColorQuadMask::remove));
    startParticles();
}

void ColorQuadMask::remove() {
    _scope.cancel();
    removeParticles();
    if (const auto rectangle = std::exchange(_view, nullptr)) {
        rectangle->removeFromParent(true);
    }
    _config = nullptr;
}

void ColorQuadMask::placeBeneath(DisplayObject* target) {
    if (!_view) {
        // Only a new rectangle starts transparent; one that is already up fades on from its
        // present alpha.
        _view = make<Quad>(1, 1);
        _view->setAlpha(0);
    }
    _view->setColor(_config->color);
    // Taken off before the target's index is read, since its own place may shift that index. With
    // the rectangle at 2 and the target at 3, removal moves the target to 2, and inserting at 2
    // puts the rectangle right below it.
    _view->removeFromParent();
    if (target && target->stage() && target->parent()) {
        target->parent()->addChildAt(_view, target->parent()->getChildIndex(target));
    } else {
        DisplayManager::displayFramework()->root()->addChild(_view);
    }
}

void ColorQuadMask::coverStage() {
    if (!_view || !_view->stage()) {
        return;
    }
    // Turns the stage's bounds into the parent's coordinates. With scale 2, offset 100 and a stage
    // 800 wide, the width is 400 + 100 = 500 and x is -50 - 50 = -100, which on the stage spans
    // -100 to 900. Only scale and offset are used, not rotation.
    const Matrix toStage = _view->parent()->getTransformationMatrix(nullptr);
    _view->readjustSize(DisplayManager::stageWidth() / toStage.a + 2 * MARGIN,
                        DisplayManager::stageHeight() / toStage.d + 2 * MARGIN);
    _view->moveTo(-toStage.tx / toStage.a - MARGIN, -toStage.ty / toStage.d - MARGIN);
}

void ColorQuadMask::startParticles() {
    removeParticles();
    if (!_view->stage() || _config->particlesPexName.empty() || _config->particlesTextureName.empty()) {
        return;
    }
    _particles = make<ParticleEmitterAnimation>();
    _particles->init(_config->particlesPexName, _config->particlesTextureName);
    _particles->moveTo(_view->x() + _view->width() * _config->particlesX,
                       _view->y() + _view->height() * _config->particlesY);
    _particles->setScale(_config->particlesScale * DisplayManager::textScale());
    _particles->alignPivot();
    _view->parent()->addChildAt(_particles, _view->parent()->getChildIndex(_view));
    // Both calls are held by the scope, so a new show or a removal also cancels particles that
    // have not started yet.
    _scope.hold(animationClock().delayCall(callback(this, [this] { _particles->play(); }), _config->particlesDelay));
    _scope.hold(animationClock().delayCall(callback(this, &ColorQuadMask::removeParticles),
                                           _config->particlesDelay + _config->particlesDuration));
}

void ColorQuadMask::removeParticles() {
    if (const auto particles = std::exchange(_particles, nullptr)) {
        particles->stop();
        particles->removeFromParent(true);
    }
}

} // namespace skyrowan
