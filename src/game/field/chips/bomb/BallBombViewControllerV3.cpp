/*
 * Replaces the flights of a coloured blast with slices taken from the bomb's own view, each
 * followed by a particle trail, and leaves uncoloured ones to the parent class. The slices use the
 * flying settings that the parent's showBlast prepares, so that has to run first.
 */
#include "game/field/chips/bomb/BallBombViewControllerV3.h"

#include "engine/display/Image.h"
#include "game/animation/particles/ParticleAnimationScene.h"
#include "game/field/chips/view/DialogViewLocked.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/GameChip.h"
#include "game/session/Context.h"

#include <cmath>

namespace skyrowan {

void BallBombViewControllerV3::createSpallAnimation(GameChip* target, bool fromBomb, bool colored) {
    if (!colored) {
        BallBombViewControllerV2::createSpallAnimation(target, fromBomb, colored);
        return;
    }
    // The slice is looked up by the target's colour; when the view has no such image the target
    // gets no flight.
    const Image* picture = view() ? view()->getImageByName(fmt::format("slice5x{}", target->colorId())) : nullptr;
    if (!picture || !hasFlight(target)) {
        return;
    }
    // The field shifts all its layers alike, so the middle is the same point in each of them.
    const Point start{std::floor(cellsCenter().x), std::floor(cellsCenter().y)};
    const auto slice = createSpall(picture->texture(), {target->width(), target->height()}, start);
    context().level().field->layerFadeMask->addChildAt(slice, 0);
    addTrail(slice);
    playSpallTween(slice, centerOf(*target));
}

void BallBombViewControllerV3::addTrail(Image* slice) const {
    // The view is used unchecked, as the caller has already found the slice's picture in it.
    const auto* pattern = as<ParticleAnimationScene>(view()->getParticleByName("particle5x"));
    if (!pattern) {
        return;
    }
    const auto trail = make<ParticleAnimationScene>();
    trail->init(pattern->pexSceneName());
    trail->moveTo(slice->x(), slice->y());
    context().level().field->layerForeground->addChildAt(trail, 0);
    trail->play();
    trail->followTheDisplayObject(slice);
    // The callback's reference keeps the trail until the slice's flight time is over, then
    // disposes it.
    later(callback([trail] { trail->removeFromParent(true); }), flightSeconds());
}

} // namespace skyrowan
