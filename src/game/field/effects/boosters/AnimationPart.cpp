/*
 * Names the fields that are bound from a booster's animation entry. Each `describe` lists just
 * what its own class declares, and leaves the base's fields to the base. `view` is not listed,
 * since `BoosterAnimation` fills it when it builds the part.
 */
#include "game/field/effects/boosters/AnimationPart.h"

namespace skyrowan {

void AnimationPart::describe(Members<AnimationPart>& members) {
    members.field("partType", &AnimationPart::partType);
    members.field("partName", &AnimationPart::partName);
    members.field("scale", &AnimationPart::scale);
    members.field("fixed", &AnimationPart::fixed);
    members.field("hAlign", &AnimationPart::hAlign);
    members.field("vAlign", &AnimationPart::vAlign);
}

void AnimationPartImage::describe(Members<AnimationPartImage>& members) {
    members.field("textureName", &AnimationPartImage::textureName);
}

void AnimationPartParticles::describe(Members<AnimationPartParticles>& members) {
    members.field("pexName", &AnimationPartParticles::pexName);
}

// `BoosterAnimation` reads `animationName` from here when it plays; the animation itself is
// created from the raw entry.
void AnimationPartBoneAnimation::describe(Members<AnimationPartBoneAnimation>& members) {
    members.field("type", &AnimationPartBoneAnimation::type);
    members.field("atlasName", &AnimationPartBoneAnimation::atlasName);
    members.field("skeletonName", &AnimationPartBoneAnimation::skeletonName);
    members.field("animationName", &AnimationPartBoneAnimation::animationName);
}

} // namespace skyrowan
