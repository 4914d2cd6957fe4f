/*
 * Draws a teleport point: a picture fitted into its cell, then an animation in its place that can
 * jump when chips are passed round. It overrides the two drawing steps of the base class, so both
 * views are centred on the cell instead of standing at an edge.
 */
#include "game/field/features/TeleportPoint.h"

#include "engine/display/Image.h"
#include "game/field/effects/GameChipView.h"
#include "game/field/model/FieldConfig.h"
#include "game/field/model/GameChip.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/shell/assets/IngameAnimationsConfig.h"
#include "game/shell/assets/SubTexturesConfig.h"

namespace skyrowan {

namespace {

void fitIntoCell(DisplayObject* view, double margin) {
    const Point center = FieldConfig::ofGame()->halfCell();
    // With an empty rectangle the view keeps its size and is still centred.
    if (const Rectangle fitted = GameChip::getCorrectRect(view, margin); !fitted.isEmpty()) {
        view->setSize(fitted.width, fitted.height);
    }
    view->alignPivot();
    view->moveTo(center.x, center.y);
}

} // namespace

void TeleportPoint::construct(double x, double y, GridPoint position, bool displayed) {
    TeleportMobile::construct(x, y, position, true, displayed);
}

void TeleportPoint::showPicture() {
    const auto picture = ImageManagerMobile::createImage(SubTexturesConfig::CELL_TELEPORT_POINT_TEXTURE);
    fitIntoCell(picture, 0);
    // The base version is called by name, since the override would fit the picture again with the
    // cell's padding.
    TeleportMobile::setView(picture);
    addChild(picture);
}

void TeleportPoint::setView(DisplayObject* view) {
    TeleportMobile::setView(view);
    fitIntoCell(view, FieldConfig::ofGame()->cellPadding);
    if (is<GameChipView>(view)) {
        // A decoration is divided by the view scale when it is shown.
        view->setScale(view->scale() * DisplayManager::viewScale());
    }
}

void TeleportPoint::startPortalIdleAnimation() {
    requestIdleAnimation(IngameAnimationsConfig::PORTAL_POINT, std::nullopt);
}

void TeleportPoint::startPortalActionAnimation() {
    // Before the animation has replaced the picture there is nothing that can jump, and the call
    // does nothing.
    if (auto* view = as<GameChipView>(_view)) {
        view->startJumpAnimation();
    }
}

} // namespace skyrowan
