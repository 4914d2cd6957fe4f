/*
 * Resolves a given object to the image inside it and uses that as the mask. clipTo builds a
 * rectangle and passes it through the same setMask.
 */
#include "game/shell/views/MaskingSprite.h"

#include "engine/display/Image.h"

namespace skyrowan {

Image* MaskingSprite::getImageFromDisplayObject(DisplayObject* object) {
    if (const auto* container = as<DisplayObjectContainer>(object)) {
        for (const auto& child : container->children()) {
            if (auto* image = as<Image>(child)) {
                return image;
            }
        }
    }
    return as<Image>(object);
}

void MaskingSprite::setMask(Ref<DisplayObject> mask) {
    if (mask) {
        // Done before the swap below, so the whole given container is hidden, not just its image.
        mask->setVisible(false);
    }
    if (Image* image = getImageFromDisplayObject(mask)) {
        image->setMaskThreshold(image->maskThreshold().value_or(Image::DEFAULT_MASK_THRESHOLD));
        mask = image;
    }
    Sprite::setMask(std::move(mask));
}

void MaskingSprite::clipTo(const DisplayObject& frame) {
    // Measured once in this sprite's own coordinates; later moves of the frame are not followed.
    const Rectangle area = frame.getBounds(this);
    const auto mask = make<Quad>(area.width, area.height);
    mask->moveTo(area.x, area.y);
    setMask(mask);
}

} // namespace skyrowan
