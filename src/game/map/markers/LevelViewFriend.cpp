/*
 * Builds a friend's framed picture from display settings and leaves the photo itself to an Avatar.
 * construct() stacks background, frame and mask as far as their textures are found, centres the
 * frame and mask on the background, then hands background and mask to the avatar. setPhoto() has
 * an effect only between a construct() that found its settings and dispose().
 */
#include "game/map/markers/LevelViewFriend.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "foundation/config/Config.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/views/MaskingSprite.h"
#include "game/ui/widgets/Avatar.h"

namespace skyrowan {
namespace {

/// 1 also when the settings say 0.
double scaleOr1(const Value& setting) {
    const double scale = setting.valueOr(1).toNumber();
    return scale == 0 ? 1 : scale;
}

// Null for a setting that is no string or a texture that is not found, which lets construct()
// leave that layer out.
Ref<Image> imageOf(const Value& textureName) {
    const auto texture = textureName.isString() ? DisplayManager::getTexture(textureName.toString()) : nullptr;
    return texture ? make<Image>(texture) : nullptr;
}

} // namespace

const Value& LevelViewFriend::config() {
    return Config::keptEntry(Config::DISPLAY_CONFIG, CONFIG_NAME);
}

void LevelViewFriend::construct() {
    Sprite::construct();
    setTouchable(false);
    const Value& settings = config();
    if (!settings.isMap()) {
        // Leaving here keeps _avatar null, so a later setPhoto() does nothing.
        setVisible(false);
        return;
    }
    setVisible(true);
    if (settings.has("scale")) {
        setScale(settings["scale"].toNumber());
    }
    const Ref<Image> frame = imageOf(settings["frameTexture"]);
    if (frame) {
        addChild(frame);
    }
    Ref<DisplayObject> background = imageOf(settings["bgTexture"]);
    // Without a background texture, a transparent quad sized from the frame gives the avatar its
    // area. For a frame 100 wide and a bgScale of 0.8 the quad is 80 wide, and the frame is later
    // set at (80 - 100) / 2 = -10.
    if (!background && frame) {
        const double bgScale = scaleOr1(settings["bgScale"]);
        const auto clear = make<Quad>(frame->width() * bgScale, frame->height() * bgScale);
        clear->setAlpha(0);
        background = clear;
    }
    if (background) {
        // The frame is already a child, so index 0 is needed to put the background beneath it.
        addChildAt(background, 0);
    }
    Ref<Image> mask;
    if (settings["maskTexture"].isString() && settings["maskEnabled"] != Value(false)) {
        mask = imageOf(settings["maskTexture"]);
        if (mask) {
            // Scaled before the centring below, which reads the mask's resulting size.
            mask->setScale(scaleOr1(settings["maskScale"]));
            addChild(mask);
        }
    }
    if (background) {
        if (frame) {
            frame->moveTo((background->width() - frame->width()) / 2, (background->height() - frame->height()) / 2);
        }
        if (mask) {
            mask->moveTo(background->x() + (background->width() - mask->width()) / 2,
                         background->y() + (background->height() - mask->height()) / 2);
        }
    }
    _avatar = make<Avatar>(background.get(), mask.get());
    _avatar->setNeedMakCaching(true);
}

void LevelViewFriend::setPhoto(const std::string& url) {
    if (!_avatar) {
        return;
    }
    if (_avatar->photo()) {
        _avatar->removePhoto();
    }
    _avatar->setPhotoURL(url);
}

/// The cached filter that the masked photo's caching put on this container goes with it.
void LevelViewFriend::dispose() {
    setFilter(nullptr);
    _avatar = nullptr;
    Sprite::dispose();
}

} // namespace skyrowan
