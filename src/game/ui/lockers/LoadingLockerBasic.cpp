/*
 * Keeps the active state of a locker, announces its changes on the bus and manages the splash
 * picture. activate() prepares up to two pictures, one for the present orientation and one for the
 * other, and updateView() chooses between them when the stage turns. disable() drops both, so the
 * next splash starts from fresh ones. A subclass whose init() skips the base's has no splash
 * container and gets no picture.
 */
#include "game/ui/lockers/LoadingLockerBasic.h"

#include "engine/display/Image.h"
#include "engine/display/RenderTexture.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/states/StateView.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/DialogManagerConfig.h"
#include "game/ui/widgets/ImageTextureProcessed.h"

#include <algorithm>

namespace skyrowan {

namespace {

Ref<Image> blurredPictureOf(DisplayObject& object, double width, double height) {
    const auto texture = make<RenderTexture>(width, height);
    texture->draw(object);
    return make<ImageTextureProcessed>(texture);
}

Ref<Image> pictureForOtherOrientation(DisplayObject& object) {
    // Width and height are swapped: a 1280 by 720 stage gives a 720 by 1280 texture.
    return blurredPictureOf(object, DisplayManager::stageHeight(), DisplayManager::stageWidth());
}

/// None when the screen looks the same both ways.
Ref<Image> turnedPictureOf(StateView& screen, bool isLandscape) {
    const Rectangle bounds = screen.bounds();
    // The real screen is turned for the comparison and the drawing, so it must be turned back
    // before returning.
    screen.updateOrientation(!isLandscape);
    const Ref<Image> picture = screen.bounds() == bounds ? nullptr : pictureForOtherOrientation(screen);
    screen.updateOrientation(isLandscape);
    return picture;
}

Ref<Image> stockPicture() {
    if (const Ref<Texture> texture = DisplayManager::getTexture("backgroundPNG")) {
        return make<Image>(texture);
    }
    const unsigned color = DialogManager::config().maskParams->color;
    return make<Image>(Texture::fromColor(DisplayManager::stageWidth(), DisplayManager::stageHeight(), color));
}

} // namespace

void LoadingLockerBasic::init() {
    _splashContainer = make<Sprite>();
    _splashContainer->setVisible(false);
    addChild(_splashContainer);
}

void LoadingLockerBasic::activate(bool isSplash, DisplayObjectContainer* background,
                                  DisplayObjectContainer* alternate) {
    _isActive = true;
    // Set before createBackground(), which reads it; updateView() later compares the stage with
    // it.
    _isLandscapeOnActivate = DisplayManager::isLandscapeOrientation();
    if (isSplash && _splashContainer) {
        createBackground(background, alternate);
        _splashContainer->setVisible(true);
    }
    context().bus().dispatch(GameEvents::LOADING_LOCKER_ACTIVATE);
}

void LoadingLockerBasic::createBackground(DisplayObjectContainer* background, DisplayObjectContainer* alternate) {
    _bgImage = background ? blurredPictureOf(*background, DisplayManager::stageWidth(), DisplayManager::stageHeight())
                          : stockPicture();
    // A given alternate wins; otherwise only a StateView can be turned to draw one, and other
    // backgrounds leave it null.
    if (alternate) {
        _bgImageAlter = pictureForOtherOrientation(*alternate);
    } else if (StateView* screen = as<StateView>(background)) {
        _bgImageAlter = turnedPictureOf(*screen, _isLandscapeOnActivate);
    }
    showBackground(_bgImage);
}

void LoadingLockerBasic::showBackground(Image* picture) {
    const double width = DisplayManager::stageWidth();
    const double height = DisplayManager::stageHeight();
    // Width and height include the scale, so it is reset before measuring, or a second layout
    // would build on the first. The larger ratio makes the picture cover the stage: 1280 by 720 on
    // a 720 by 1280 stage is scaled by about 1.78 to 2276 by 1280, with x near -778.
    picture->setScale(1);
    picture->setScale(std::max(width / picture->width(), height / picture->height()));
    picture->moveTo((width - picture->width()) / 2, (height - picture->height()) / 2);
    _splashContainer->removeChildren();
    _splashContainer->addChild(picture);
}

void LoadingLockerBasic::updateView() {
    if (_bgImage) {
        const bool isTurned = DisplayManager::isLandscapeOrientation() != _isLandscapeOnActivate;
        // Without a picture for the turned stage, the first one is scaled to cover it.
        showBackground(isTurned && _bgImageAlter ? _bgImageAlter : _bgImage);
    }
}

void LoadingLockerBasic::disable() {
    _isActive = false;
    if (_splashContainer) {
        _splashContainer->setVisible(false);
        _splashContainer->removeChildren(0, -1, true);
    }
    _bgImage = nullptr;
    _bgImageAlter = nullptr;
    context().bus().dispatch(GameEvents::LOADING_LOCKER_DISABLE);
}

} // namespace skyrowan
