/*
 * Lets the panel's `appearSide` choose between the inherited slide from behind the dialog and an
 * entry from an edge of the screen. `updatePanelConfigParams` reads that side during layout, and
 * the other overrides then branch on it. For "center" they fall back to the base class. For an
 * edge, the panel becomes a sibling of the dialog's view, and its places are measured against the
 * stage.
 */
#include "game/ui/dialogs/DialogWithSidePanelExtended.h"

#include "engine/display/Align.h"
#include "game/shell/DisplayManager.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

namespace {

/// How far beyond the screen's edge a panel waits, in its own size.
constexpr double OFF_SCREEN_MARGIN = 0.2;
// The share of the stage's width that a dialog and a panel beside it may fill together in
// portrait.
constexpr double PORTRAIT_WIDTH_SHARE = 0.85;

/// Where a panel waits on one axis: before the near edge, beyond the far one, or else in the middle.
double closedPlace(bool isNear, bool isFar, double size, double stage) {
    // For a size of 500 on a stage of 1000 this gives -600 before the near edge, 1100 beyond the
    // far one and 250 in the middle. Either way out leaves a gap of 100 to the edge.
    if (isNear) {
        return -(1 + OFF_SCREEN_MARGIN) * size;
    }
    return isFar ? stage + OFF_SCREEN_MARGIN * size : (stage - size) / 2;
}

} // namespace

void DialogWithSidePanelExtended::setPanelChildIndex() {
    if (!comesFromEdge()) {
        DialogWithSidePanel::setPanelChildIndex();
    } else if (_view && _panelView && _view->parent()) {
        // Removing the panel first matters when both already share the parent, as it can change
        // the dialog's index. Inserting at that index puts the panel directly behind the dialog.
        _panelView->removeFromParent();
        _view->parent()->addChildAt(_panelView, _view->parent()->getChildIndex(_view));
    }
}

void DialogWithSidePanelExtended::updatePanelConfigParams() {
    DialogWithSidePanel::updatePanelConfigParams();
    // Without a panel the side returns to the centre, so no side from an earlier panel lingers.
    _panelAppearSide = _panel ? _panel->appearSide() : Align::CENTER;
}

bool DialogWithSidePanelExtended::getIsPanelLandscape() const {
    // The side decides the axis whatever the orientation is, so a panel from the left moves
    // horizontally in portrait too.
    return comesFromEdge() ? Align::isValidHorizontal(_panelAppearSide) : _isLandscapeOrientation;
}

void DialogWithSidePanelExtended::fitDialogScale() const {
    // The base class covers panels beside the dialog in landscape and below it in portrait. What
    // remains are the crossed cases: stacked in landscape, side by side in portrait.
    if (!_view || !_panelView || getIsPanelLandscape() == _isLandscapeOrientation) {
        DialogWithSidePanel::fitDialogScale();
        return;
    }
    _view->setScale(1);
    const Rectangle dialog = _view->getBounds(_view);
    if (_isLandscapeOrientation) {
        shrinkToFit(_panelView->height() + _panelDistanceY + _view->height() + dialog.y, DisplayManager::stageHeight());
    } else {
        // On a stage 1000 wide the limit is 850; a panel of 300, a distance of 50 and a dialog of
        // 650 starting at x = 0 need 1000, which gives the scale 0.85.
        shrinkToFit(_panelView->width() + _panelDistanceX + _view->width() + dialog.x,
                    PORTRAIT_WIDTH_SHARE * DisplayManager::stageWidth());
    }
}

double DialogWithSidePanelExtended::viewYPosition() const {
    if (!comesFromEdge() || !_panelView) {
        return DialogWithSidePanel::viewYPosition();
    }
    fitDialogScale();
    // A panel at the side takes no height, so the dialog keeps its ordinary place.
    if (getIsPanelLandscape()) {
        return DialogMobile::viewYPosition();
    }
    // A panel reaching to 300 with a distance of 20 gives 160: the dialog moves down by that for a
    // panel at the top, and up for one at the bottom.
    const double half = (_panelView->getBounds(_panelView).bottom() * _panelView->scaleY() + _panelDistanceY) / 2;
    const double centred = DialogMobile::viewYPosition() - _view->getBounds(_view).y * _view->scaleY() / 2;
    return _panelAppearSide == Align::TOP ? centred + half : centred - half;
}

double DialogWithSidePanelExtended::getDialogShift(double travel) const {
    if (!comesFromEdge()) {
        return DialogWithSidePanel::getDialogShift(travel);
    }
    // Ignores the travel, which includes the way in from off screen. A panel 300 wide at a
    // distance of 20 moves the dialog by 170, away from the panel's side.
    const double shift = _panelView->width() / 2 + _panelDistanceX;
    return _panelAppearSide == Align::LEFT ? shift : -shift;
}

double DialogWithSidePanelExtended::getPanelDistanceX() const {
    if (_panelAppearSide == Align::RIGHT) {
        // The caller negates this: with a stage of 1000, a width of 300 and a distance of 20 it is
        // -680, so the panel opens at x = 680 and ends 20 short of the edge.
        return _panelView->width() - DisplayManager::stageWidth() + _panelDistanceX;
    }
    return _panelAppearSide == Align::LEFT ? _panelDistanceX : DialogWithSidePanel::getPanelDistanceX();
}

double DialogWithSidePanelExtended::getPanelDistanceY() const {
    if (_panelAppearSide == Align::BOTTOM) {
        // Used as it is, without a change of sign: 1000 - 300 - 20 opens the panel at y = 680.
        return DisplayManager::stageHeight() - _panelView->height() - _panelDistanceY;
    }
    return _panelAppearSide == Align::TOP ? _panelDistanceY : DialogWithSidePanel::getPanelDistanceY();
}

double DialogWithSidePanelExtended::getPanelViewX() const {
    if (!comesFromEdge()) {
        return DialogWithSidePanel::getPanelViewX();
    }
    // A panel from the top or bottom matches neither side here, so it is centred across the stage
    // and moves only vertically.
    return closedPlace(_panelAppearSide == Align::LEFT, _panelAppearSide == Align::RIGHT, _panelView->width(),
                       DisplayManager::stageWidth());
}

double DialogWithSidePanelExtended::getPanelViewY() const {
    if (!comesFromEdge()) {
        return DialogWithSidePanel::getPanelViewY();
    }
    return closedPlace(_panelAppearSide == Align::TOP, _panelAppearSide == Align::BOTTOM, _panelView->height(),
                       DisplayManager::stageHeight());
}

} // namespace skyrowan
