#include "game/animation/bones/AnimationCreateHelper.h"

#include "engine/core/ClassKnown.h"
#include "engine/core/Error.h"
#include "foundation/utils/StringUtils.h"
#include "game/animation/bones/BaseAnimationProperties.h"
#include "game/animation/bones/EmptyAnimation.h"
#include "game/animation/bones/SkeletalAnimation.h"
#include "game/animation/bones/TweenAnimation.h"
#include "game/shell/assets/EnableAssetsUtil.h"
#include "game/shell/views/records/AnimationUIProperties.h"

namespace skyrowan {
namespace {

void setSkeletalProperties(SkeletalAnimation& animation, const AnimationUIProperties& element) {
    animation.setRepeatCount(element.playOnce ? 1 : 0);
    animation.setStartDelay(element.startDelay);
    animation.setPlayDelay(element.playDelay);
    animation.setCustomTimeScale(element.customTimeScale);
    const std::vector<std::string> names = StringUtils::split(element.singleAnimationName, ",");
    if (names.size() > 1) {
        animation.setAnimationSeqence(names);
    }
}

Ref<IBoneAnimation> makeOfType(std::string_view type, const AnimationUIProperties* element, bool forIngameBlow) {
    if (type == AnimationCreateHelper::ANIMATION_TYPE_JUGGLE) {
        return make<TweenAnimation>();
    }
    if (type != AnimationCreateHelper::ANIMATION_TYPE_SKELETAL) {
        throw Error("Unknown animation type.");
    }
    const auto animation =
        forIngameBlow ? Ref<SkeletalAnimation>(make<SkeletalBlowAnimation>()) : make<SkeletalAnimation>();
    if (element) {
        setSkeletalProperties(*animation, *element);
    }
    return animation;
}

/// What an animation is made from. A view's element gives its members straight: binding from it would first write
/// the whole element out, with its children, for the few members that both records share.
Ref<BaseAnimationProperties> propertiesOf(const Value& configObject, const AnimationUIProperties* element) {
    if (!element) {
        return make<BaseAnimationProperties>(configObject);
    }
    const auto config = make<BaseAnimationProperties>(Value());
    config->setAtlasName(element->atlasName());
    config->animationType = element->animationType;
    config->atlasNameCompressed = element->atlasNameCompressed;
    config->skeletonName = element->skeletonName;
    config->graphicsType = element->graphicsType;
    config->waitForAssetsNames = element->waitForAssetsNames;
    config->border = element->border;
    return config;
}

} // namespace

Ref<IBoneAnimation> AnimationCreateHelper::createAnimation(const Value& configObject, bool forIngameBlow) {
    // A record of either kind is told once for each class: the blasts make their animations from records by the
    // hundred, and a cast that fails searches the record's whole hierarchy.
    Object* object = configObject.toObject();
    const std::size_t kind = firstClassOf<BaseAnimationProperties, AnimationUIProperties>(object);
    const auto* element = kind == 1 ? static_cast<AnimationUIProperties*>(object) : nullptr;
    const Ref<BaseAnimationProperties> config =
        kind == 0 ? Ref(static_cast<BaseAnimationProperties*>(object)) : propertiesOf(configObject, element);
    if (!EnableAssetsUtil::isEnabled(config->atlasName()) || config->atlasName() == "empty") {
        return make<EmptyAnimation>();
    }
    const auto animation = makeOfType(config->animationType, element, forIngameBlow);
    // Before the names, or it would start the load.
    animation->setWaitForAssetsNames(config->waitForAssetsNames || _waitForAssetsNames);
    if (animation->border() != config->border) {
        animation->setBorder(config->border);
    }
    animation->setAtlasName(config->atlasName());
    animation->setSkeletonName(config->skeletonName);
    if (!config->graphicsType.empty()) {
        animation->setGraphicsType(config->graphicsType);
    }
    return animation;
}

} // namespace skyrowan
