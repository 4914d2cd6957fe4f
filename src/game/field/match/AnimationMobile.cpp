/*
 * Looks up a maker of animations by key and, if asked to, puts the new animation's view on the
 * field's foreground. An unknown key is logged only when the view was to be added.
 */
#include "game/field/match/AnimationMobile.h"

#include "game/animation/IGameObjectAnimation.h"
#include "game/field/effects/AnimationPicker.h"
#include "game/field/match/FieldMobile.h"
#include "game/session/Context.h"

namespace skyrowan {

Ref<IGameObjectAnimation> AnimationMobile::getGameObjectAnimation(std::string_view key, bool needAddToView) {
    const auto create = AnimationPicker::getAnimationClass(key);
    const Ref<IGameObjectAnimation> animation = create ? create() : nullptr;
    if (needAddToView && animation) {
        context().level().field->layerForeground->addChild(animation->view());
    } else if (needAddToView) {
        Log::log("AnimationMobile - getGameObjectAnimation | invalid animation name", key);
    }
    return animation;
}

} // namespace skyrowan
