/*
 * Gives an animation element the atlas, skeleton, skin and loading picture that a config entry
 * lists for one index. updateBoss takes config and index from the current level and hands over to
 * update, which swaps the loading picture through updatePlaceholder and sets the asset names.
 * Placeholder and skeleton share one suffix, so they show the same personage.
 */
#include "game/ui/views/PersonageUpdater.h"

#include "foundation/config/Config.h"
#include "foundation/utils/StringUtils.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/shell/layout/LayoutBlock.h"
#include "game/shell/views/records/AnimationUIProperties.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/UIUtil.h"
#include "game/ui/views/builder/DialogUIBuilder.h"

#include <algorithm>

namespace skyrowan {
namespace {

std::string itemFor(const Value& list, int index) {
    // With three items, index 0 gives the first and index 7 the third. The empty check comes first
    // because clamp needs a lower bound that does not exceed the upper one.
    return list.size() == 0 ? "" : list[std::clamp<int>(index, 1, static_cast<int>(list.size())) - 1].toString();
}

} // namespace

void PersonageUpdater::updatePlaceholder(const UIElement& uiElement, const std::string& skeletonSuffix) {
    IBoneAnimation* animation = uiElement.animation();
    const auto* record = as<AnimationUIProperties>(uiElement.properties());
    const Ref<AnimationLoadingProperties> loading = record ? record->loadingProperties : nullptr;
    if (!animation || !animation->image() || !loading || !loading->image) {
        return;
    }
    const ImageUIProperties& pattern = *loading->image;
    const std::string texture = StringUtils::replaceFirst(pattern.texture, "{0}", skeletonSuffix);
    const DialogView* view = UIUtil::getParentDialogView(animation->image());
    if (texture == pattern.texture || !view) {
        return;
    }
    // The name is filled in on a copy, so the element's own record keeps its "{0}" and a later
    // call with another suffix can fill it again.
    const auto copy = make<ImageUIProperties>(&pattern);
    copy->type = BaseUIProperties::TYPE_IMAGE;
    copy->boundsConditions = pattern.boundsConditions;
    copy->texture = texture;
    if (auto* picture =
            as<Sprite>(DialogUIBuilder::createElement(copy, view->unscaledWidth(), view->unscaledHeight()))) {
        // The position is read from the old picture, so this must come before setImage replaces
        // it.
        picture->moveTo(animation->image()->x(), animation->image()->y());
        animation->setImage(picture);
        as<LayoutBlock>(uiElement.display())->updateElement();
    }
}

void PersonageUpdater::update(const UIElement* uiElement, const Value& animationConfig, int personageIndex) {
    IBoneAnimation* animation = uiElement ? uiElement->animation() : nullptr;
    const auto* record = animation ? as<AnimationUIProperties>(uiElement->properties()) : nullptr;
    if (!record || !context().flags().currentLevel) {
        return;
    }
    const std::string skeletonSuffix = itemFor(animationConfig["skeletonPrefixes"], personageIndex);
    // The list's item goes after the name: "Hero" with the items "A" and "B" gives "HeroB" for
    // index 2. Each list is clamped on its own, so a list of one item serves every index.
    animation->setAtlasName(animationConfig["atlasName"].toString() +
                            itemFor(animationConfig["atlasPrefixes"], personageIndex));
    updatePlaceholder(*uiElement, skeletonSuffix);
    animation->setSkeletonName(animationConfig["skeletonName"].toString() + skeletonSuffix);
    // Without a skin in the entry, the animation keeps the one it has.
    if (const std::string skin = itemFor(animationConfig["skinNames"], personageIndex); !skin.empty()) {
        animation->setSkin(skin);
    }
    animation->setWaitForAssetsNames(false);
}

void PersonageUpdater::updateBoss(const UIElement* uiElement) {
    if (const Ref<LevelInfo>& level = context().flags().currentLevel) {
        // The boss's id serves as the index, so an id past the end of a list takes that list's
        // last item.
        update(uiElement, Config::getAnimationConfig("BossPersonage"), level->bossID());
    }
}

} // namespace skyrowan
