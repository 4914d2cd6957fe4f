/*
 * Ties the keys of an animation entry to the members that hold them.
 */
#include "game/animation/bones/BaseAnimationProperties.h"

namespace skyrowan {

void BaseAnimationProperties::describe(Members<BaseAnimationProperties>& members) {
    using Self = BaseAnimationProperties;
    // Goes through getter and setter, and the getter prefers the compressed name: with "a" set
    // here and "b" in `atlasNameCompressed`, `atlasName()` gives "b".
    members.accessor("atlasName", &Self::atlasName, &Self::setAtlasName);
    members.field("animationType", &Self::animationType);
    members.field("atlasNameCompressed", &Self::atlasNameCompressed);
    members.field("skeletonName", &Self::skeletonName);
    members.field("skeletonDescriptionName", &Self::skeletonDescriptionName);
    members.field("armatureName", &Self::armatureName);
    members.field("anchorBoneName", &Self::anchorBoneName);
    members.field("graphicsType", &Self::graphicsType);
    members.field("waitForAssetsNames", &Self::waitForAssetsNames);
    members.field("border", &Self::border);
}

} // namespace skyrowan
