/*
 * Plays a chip view's named bone animations and its creation particles, doing nothing where the
 * view lacks them.
 */
#include "game/field/effects/GameChipView.h"

#include "game/animation/bones/IBoneAnimation.h"
#include "game/animation/particles/IParticleAnimation.h"

namespace skyrowan {

namespace {

constexpr auto CHIP_ANIMATION = "chipAnim";
constexpr auto CREATE_EFFECT = "createAnim";

} // namespace

void GameChipView::playFlyingTargetAnimation() {
    if (const auto animation = getAnimationByName(CHIP_ANIMATION)) {
        animation->playAnimation("target");
    }
}

void GameChipView::playCreateAnimation() {
    if (const auto effect = getParticleByName(CREATE_EFFECT)) {
        effect->play();
    }
}

void GameChipView::playOnce(const std::string& name, const std::string& loopName) {
    const auto animation = getAnimationByName(CHIP_ANIMATION);
    if (!animation) {
        return;
    }
    animation->playOnce(name);
    // Named after the single run has started, so that it follows it: startJump plays once, then
    // flyJump goes on.
    if (!loopName.empty()) {
        animation->setCurrentAnimationName(loopName);
    }
}

} // namespace skyrowan
