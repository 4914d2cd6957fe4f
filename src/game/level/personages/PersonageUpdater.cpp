/*
 * Gives a skeletal animation element the look of one personage. Atlas, skeleton and skin names are
 * built from the config entry, with the index choosing one item from each list, and are handed to
 * the element's animation. If the element's record has a loading image, that picture is exchanged
 * on the way, using the same suffix as the skeleton.
 */
#include "game/level/personages/PersonageUpdater.h"

#include "foundation/utils/StringUtils.h"
#include "game/effects/bones/IBoneAnimation.h"
#include "game/field/model/GVars.h"
#include "game/shell/layout/LayoutBlock.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/UIUtil.h"
#include "game/ui/views/builder/DialogUIBuilder.h"
#include "game/ui/views/records/AnimationUIProperties.h"

#include <algorithm>

namespace skyrowan {
namespace {

// The empty list is handled first because a clamp between 1 and 0 is undefined. With three items,
// index 0 gives the first and index 5 the third.
std::string itemFor(const Value& list, int index) {
    return list.size() == 0 ? "" : list[std::clamp<int>(index, 1, static_cast<int>(list.size())) - 1].toString();
}

void replacePlaceholder(const UIElement& element, const ImageUIProperties& pattern, const std::string& suffix) {
    IBoneAnimation& animation = *element.animation();
    const std::string texture = StringUtils::replaceFirst(pattern.texture, "{0}", suffix);
    const DialogView* view = UIUtil::getParentDialogView(animation.image());
    // A pattern without "{0}" comes back unchanged, so the present picture can stay.
    if (texture == pattern.texture || !view) {
        return;
    }
    // The pattern itself keeps its "{0}", so a later update can fill it with another suffix.
    const auto record = make<ImageUIProperties>(&pattern);
    record->type = BaseUIProperties::TYPE_IMAGE;
    record->boundsConditions = pattern.boundsConditions;
    record->texture = texture;
    if (auto* picture =
            as<Sprite>(DialogUIBuilder::createElement(record, view->unscaledWidth(), view->unscaledHeight()))) {
        // The old image's place has to be read before `setImage` puts the new picture in.
        picture->moveTo(animation.image()->x(), animation.image()->y());
        animation.setImage(picture);
        as<LayoutBlock>(element.display())->updateElement();
    }
}

} // namespace

void PersonageUpdater::update(const UIElement* uiElement, const Value& animationConfig, int personageIndex) {
    IBoneAnimation* animation = uiElement ? uiElement->animation() : nullptr;
    const auto* record = animation ? as<AnimationUIProperties>(uiElement->properties()) : nullptr;
    if (!record || !GVars::currentLevel()) {
        return;
    }
    const std::string skeletonSuffix = itemFor(animationConfig["skeletonPrefixes"], personageIndex);
    animation->setAtlasName(animationConfig["atlasName"].toString() +
                            itemFor(animationConfig["atlasPrefixes"], personageIndex));
    if (record->loadingProperties && record->loadingProperties->image) {
        replacePlaceholder(*uiElement, *record->loadingProperties->image, skeletonSuffix);
    }
    animation->setSkeletonName(animationConfig["skeletonName"].toString() + skeletonSuffix);
    if (const std::string skin = itemFor(animationConfig["skinNames"], personageIndex); !skin.empty()) {
        animation->setSkin(skin);
    }
    animation->setWaitForAssetsNames(false);
}

} // namespace skyrowan
