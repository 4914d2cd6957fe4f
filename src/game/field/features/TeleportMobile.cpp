/*
 * Draws one end of a teleport as a still picture, which an idle animation may replace later.
 * `setInner` draws through the virtual `showPicture`, and both the picture and the animation end
 * up in `setView`, which keeps one view at a time. An end that is not displayed gets neither here.
 */
#include "game/field/features/TeleportMobile.h"

#include "engine/display/Image.h"
#include "game/field/effects/GameChipBlowAnimationManager.h"
#include "game/field/model/FieldConfig.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/shell/assets/IngameAnimationsConfig.h"
#include "game/shell/assets/SubTexturesConfig.h"

namespace skyrowan {

void TeleportMobile::construct(double x, double y, GridPoint position, bool isInner, bool displayed) {
    Sprite::construct();
    moveTo(x, y);
    // It lies over the chips, which must keep their touches.
    setTouchable(false);
    _position = position;
    _displayed = displayed;
    // Comes last because it draws at once, and the drawing reads `_displayed`.
    setInner(isInner);
}

void TeleportMobile::destroy() {
    _view.reset();
    removeFromParent(true);
}

void TeleportMobile::setInner(bool isInner) {
    _inner = isInner;
    showPicture();
}

void TeleportMobile::showPicture() {
    if (!_displayed) {
        return;
    }
    const FieldConfig& config = *FieldConfig::ofGame();
    const auto picture = ImageManagerMobile::createImage(_inner ? SubTexturesConfig::TELEPORT_IN_TEXTURE
                                                                : SubTexturesConfig::TELEPORT_OUT_TEXTURE);
    // The entrance stands on the lower edge of its cell and the exit hangs from the upper one, so
    // the pivot and the y change together.
    picture->alignPivot(Align::CENTER, _inner ? Align::BOTTOM : Align::TOP);
    picture->moveTo(config.halfCell().x, _inner ? config.cellSizeY : 0);
    setView(picture);
    addChild(picture);
}

// Stores the new view before the old one is disposed, but does not add it to the display;
// `showPicture` does that itself.
void TeleportMobile::setView(DisplayObject* view) {
    if (const auto old = std::exchange(_view, view)) {
        old->removeFromParent(true);
    }
}

void TeleportMobile::startPortalIdleAnimation() {
    if (_displayed) {
        requestIdleAnimation(_inner ? IngameAnimationsConfig::PORTAL_IN : IngameAnimationsConfig::PORTAL_OUT,
                             Point{_view->x(), _inner ? _view->height() : 0});
    }
}

void TeleportMobile::requestIdleAnimation(std::string_view name, std::optional<Point> place) {
    GameChipBlowAnimationProperties request;
    request.animName = name;
    request.animType = GameChipBlowAnimationProperties::IDLE_ANIM_NAME;
    request.animContainer = this;
    request.position = place;
    // The callback goes through the virtual `setView`, so a subclass can fit the animation in its
    // own way.
    request.playCallback = callback(this, &TeleportMobile::setView);
    GameChipBlowAnimationManager::createBlowAnimation(request);
}

} // namespace skyrowan
