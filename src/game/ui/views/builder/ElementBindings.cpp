/*
 * Links finished elements to one another by going through the map that a build has filed. Elements
 * with a valid binding get a follower on a bone, and particle scenes are tied to a display object
 * or to a bone of a skeletal animation. A bone of an animation that is still loading is bound
 * later, from a listener. Run it after the whole tree is built, since targets are looked up in the
 * map.
 */
#include "game/ui/views/builder/ElementBindings.h"

#include "engine/core/ClassKnown.h"
#include "engine/core/Error.h"
#include "foundation/utils/StringUtils.h"
#include "game/animation/bones/BoneAnimationFollower.h"
#include "game/animation/bones/SkeletalAnimation.h"
#include "game/animation/particles/ParticleAnimationScene.h"
#include "game/shell/views/records/AnimationUIProperties.h"
#include "game/shell/views/records/ParticleUIProperties.h"

namespace skyrowan {
namespace {

/// By an element's own name, not its path.
DisplayObject* getTargetObject(const ElementMap& elements, std::string_view name) {
    // Names may repeat under different paths; the first match in the map's order wins.
    for (const auto& [path, element] : elements) {
        if (element->properties()->name == name) {
            return element->content();
        }
    }
    return nullptr;
}

void followTheBone(ParticleAnimationScene* scene, SkeletalAnimation* animation, const std::string& boneName) {
    // The late callback passes weak references, so either object may be gone by now. Readiness is
    // tested before the bone, which keeps an animation that is still loading from being reported
    // as lacking it.
    if (!scene || !animation || !animation->isReady()) {
        return;
    }
    if (!animation->getBonePosition(boneName)) {
        throw Error("Animation does not contain a bone with name: \"{}\"", boneName);
    }
    scene->followTheBone(animation, boneName);
}

void bindToBone(ParticleAnimationScene* scene, const ElementMap& elements, const std::string& target) {
    // "hero|hand" means the bone "hand" of the element named "hero". A target without "|" throws,
    // and parts after the second are ignored.
    const auto names = StringUtils::split(StringUtils::trim(target), "|");
    auto* animation = as<SkeletalAnimation>(getTargetObject(elements, names[0]));
    if (!animation) {
        throw Error("No target bone animation with name: \"{}\"", names[0]);
    }
    if (names.size() < 2) {
        throw Error("Wrong particles target bone configuration");
    }
    if (!scene) {
        throw Error("Particle animation was not created yet.");
    }
    if (animation->isReady()) {
        return followTheBone(scene, animation, names[1]);
    }
    // Weak captures keep the listener from prolonging either life, and the bone name is copied
    // because the split names end with this call. A wrong bone name then throws when the animation
    // is ready, not during the build.
    animation->addListener(IBoneAnimation::EVENT_INIT_COMPLETE.text(),
                           callback([scene = Weak(scene), animation = Weak(animation), bone = names[1]] {
                               followTheBone(scene, animation, bone);
                           }));
}

} // namespace

void checkDependencies(const ElementMap& elements) {
    for (const auto& [path, element] : elements) {
        const auto& binding = element->properties()->bindProperties;
        // The leader is looked up by its full path, unlike the targets of particles, which go by
        // own name. A leader that is missing or has no animation is passed over silently.
        const auto leader = binding && binding->isValid() ? elements.find(binding->animationName) : elements.end();
        if (leader != elements.end() && leader->second->animation()) {
            BoneAnimationFollowerFactory::createFollower(element->display(), leader->second->animation(),
                                                         binding->boneName);
        }
    }
}

ParticleAnimationScene* getParticleAnimation(const UIElement& element) {
    return asKnown<ParticleUIProperties>(element.properties().get())
               ? asKnown<ParticleAnimationScene>(element.content())
               : nullptr;
}

void checkForParticleTargetBone(const ElementMap& elements) {
    for (const auto& [path, element] : elements) {
        const auto* record = asKnown<ParticleUIProperties>(element->properties().get());
        if (!record) {
            continue;
        }
        auto* scene = getParticleAnimation(*element);
        // An anchor takes precedence: if one is named but not found, the scene stays unbound and
        // the bone target is not tried.
        if (!record->anchorObjectName.empty()) {
            if (auto* anchor = getTargetObject(elements, record->anchorObjectName); anchor && scene) {
                scene->followTheDisplayObject(anchor);
            }
        } else if (!record->targetAnimationBone.empty()) {
            // A single emitter arrives here with a null scene, so giving it a bone target throws.
            bindToBone(scene, elements, record->targetAnimationBone);
        }
    }
}

} // namespace skyrowan
