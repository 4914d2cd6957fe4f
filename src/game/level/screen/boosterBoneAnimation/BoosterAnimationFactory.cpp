/*
 * Picks the bone animation for a booster by its id and holds it until its apply step is started.
 * The choice also settles whether an icon flies first, so that answer belongs to the current
 * booster only after init has run.
 */
#include "game/level/screen/boosterBoneAnimation/BoosterAnimationFactory.h"

#include "game/level/screen/GameStateView.h"
#include "game/level/screen/boosterBoneAnimation/BigBlowAnimation.h"
#include "game/level/screen/boosterBoneAnimation/BoxinGlowAnimation.h"
#include "game/level/screen/boosterBoneAnimation/ColorBomb.h"
#include "game/level/screen/boosterBoneAnimation/HandAnimation.h"
#include "game/level/screen/boosterBoneAnimation/YoyoAnimation.h"
#include "game/rules/boosters/BoosterBombSelectableMobile.h"
#include "game/rules/boosters/BoosterCandyBombMobile.h"
#include "game/rules/boosters/BoosterDestroyItemMobile.h"
#include "game/rules/boosters/BoosterLineDestroyerMobile.h"

namespace skyrowan {

void BoosterAnimationFactory::construct(GameStateView* screen) {
    _screen = screen;
}

void BoosterAnimationFactory::init(BoosterMobile* booster, Point position) {
    // Both checks are needed: the effect comes partway through the clip, so a booster may be used
    // while its animation is still on show.
    if (!booster || (_animation && (!_animation->isBoosterUsed() || !_animation->isAnimationRemoved()))) {
        return;
    }
    _animation = factoryMethod(booster->id());
    _animation->prepare(booster, position);
}

Ref<BoosterBoneAnimation> BoosterAnimationFactory::factoryMethod(int boosterId) {
    GameStateView* screen = _screen.get();
    _needFlyingObject = boosterId == BoosterBombSelectableMobile::ID;
    switch (boosterId) {
    case BoosterLineDestroyerHorizontalMobile::ID:
        return make<BoxinGlowAnimation>(screen);
    case BoosterLineDestroyerVerticalMobile::ID:
        return make<YoyoAnimation>(screen);
    case BoosterDestroyItemMobile::ID:
        return make<HandAnimation>(screen);
    case BoosterBombSelectableMobile::ID:
        return make<ColorBomb>(screen);
    // An id without a case of its own gets the falling bomb too.
    case BoosterCandyBombMobile::ID:
    default:
        return make<BigBlowAnimation>(screen);
    }
}

void BoosterAnimationFactory::apply() {
    // The slot is emptied before the call, so an init reached from within the apply step already
    // finds it free.
    if (const auto animation = std::exchange(_animation, nullptr)) {
        animation->apply();
    }
}

void BoosterAnimationFactory::destroy() {
    _screen = nullptr;
    if (const auto animation = std::exchange(_animation, nullptr)) {
        animation->destroy();
    }
}

} // namespace skyrowan
