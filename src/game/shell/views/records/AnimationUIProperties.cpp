/*
 * Ties configuration keys to the members of the animation records. Only members that these classes
 * add are listed; those common to elements are in BaseUIProperties::describe. An animation record
 * can hold a loading record, while a bone binding is a separate record that an element refers to
 * through its bindProperties.
 */
#include "game/shell/views/records/AnimationUIProperties.h"

namespace skyrowan {

void AnimationLoadingProperties::describe(Members<AnimationLoadingProperties>& members) {
    members.field("image", &AnimationLoadingProperties::image);
    members.field("loadOnEvent", &AnimationLoadingProperties::loadOnEvent);
    members.field("stopLoadOnRemove", &AnimationLoadingProperties::stopLoadOnRemove);
}

void AnimationUIProperties::describe(Members<AnimationUIProperties>& members) {
    // Reading and writing are not symmetric: the setter stores the plain name, but the getter
    // prefers atlasNameCompressed. With "a" set here and "b" as the compressed name, reading gives
    // "b" in whichever order the two were set.
    members.accessor("atlasName", &AnimationUIProperties::atlasName, &AnimationUIProperties::setAtlasName);
    members.field("animationType", &AnimationUIProperties::animationType);
    members.field("graphicsType", &AnimationUIProperties::graphicsType);
    members.field("skeletonName", &AnimationUIProperties::skeletonName);
    members.field("atlasNameCompressed", &AnimationUIProperties::atlasNameCompressed);
    members.field("skinName", &AnimationUIProperties::skinName);
    members.field("animationName", &AnimationUIProperties::animationName);
    members.field("singleAnimationName", &AnimationUIProperties::singleAnimationName);
    members.field("repeatCount", &AnimationUIProperties::repeatCount);
    members.field("playOnce", &AnimationUIProperties::playOnce);
    members.field("startDelay", &AnimationUIProperties::startDelay);
    members.field("playDelay", &AnimationUIProperties::playDelay);
    members.field("customTimeScale", &AnimationUIProperties::customTimeScale);
    members.field("waitForAssetsNames", &AnimationUIProperties::waitForAssetsNames);
    members.field("border", &AnimationUIProperties::border);
    members.field("loadingProperties", &AnimationUIProperties::loadingProperties);
    members.field("useRenderMeshes", &AnimationUIProperties::useRenderMeshes);
}

// Both names are needed: isValid is false as soon as one of them is empty.
void BindToAnimationBoneProperties::describe(Members<BindToAnimationBoneProperties>& members) {
    members.field("animationName", &BindToAnimationBoneProperties::animationName);
    members.field("boneName", &BindToAnimationBoneProperties::boneName);
}

} // namespace skyrowan
