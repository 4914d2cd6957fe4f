/*
 * Builds the parts of a content locker, either a picture, which stays empty without its texture,
 * or a view.
 */
#include "game/map/decorations/ILockerDecoration.h"

#include "engine/display/Image.h"
#include "game/shell/DisplayManager.h"

namespace skyrowan {

void Cloud::construct(const std::string& textureName) {
    Sprite::construct();
    if (const Ref<Texture> texture = DisplayManager::getTexture(textureName)) {
        _image = make<Image>(texture);
        addChild(_image);
    }
}

void ContentLockerView::construct(const Value& config, const std::string& id, double baseSize) {
    // Set before the base is constructed, so that `baseSize` already gives this value during that
    // call.
    _baseSize = toInt32(baseSize);
    DialogView::construct(config, id);
    updateMasks();
    checkAnimations();
    activateTweens();
}

} // namespace skyrowan
