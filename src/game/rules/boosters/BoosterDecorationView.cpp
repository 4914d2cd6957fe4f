/*
 * Plays the view's bone animation, looked up by name on the first call only, so a view found
 * without one is not searched again.
 */
#include "game/rules/boosters/BoosterDecorationView.h"

#include "game/animation/bones/IBoneAnimation.h"

namespace skyrowan {
namespace {

constexpr auto DECORATION_ANIMATION = "decorAnim";
constexpr auto START_ANIMATION = "start";

} // namespace

void BoosterDecorationView::playBoneAnimation() {
    if (!std::exchange(_isLookedUp, true)) {
        _decorAnimation = getAnimationByName(DECORATION_ANIMATION);
    }
    if (_decorAnimation) {
        _decorAnimation->playOnce(START_ANIMATION);
    }
}

} // namespace skyrowan
