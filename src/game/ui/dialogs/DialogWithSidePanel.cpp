/*
 * Gives a dialog a panel that slides out on activation and slides back before the dialog hides.
 * `prepareSidePanel` takes the view from the panel and fixes the slide times, while
 * `updateViewPosition` puts the panel at its closed place, works out the open one and moves the
 * dialog to make room. `activate` and `deactivate` tween between those places through one shared
 * handle, so a new slide replaces the old. `onHideComplete` lets go of the panel, its view and its
 * position.
 */
#include "game/ui/dialogs/DialogWithSidePanel.h"

#include "engine/display/Align.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/DisplayManager.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"

#include <algorithm>

namespace skyrowan {

namespace {

constexpr double INTEGRATION_SLIDE = 0.01;
/// The least room, in the screen's short side, between a dialog and a panel below it, so that the dialog's button
/// never sits on the panel.
constexpr double PANEL_CLEARANCE = 0.02;

// Loads the entry on the first call and keeps it, so changing the entry's name afterwards has no
// effect. The returned reference depends on `kept` holding the record.
const MotionParams& motionOf(Ref<MotionParams>& kept, const std::string& entry) {
    if (!kept) {
        kept = make<MotionParams>(Config::getPopupsConfig(entry));
    }
    return *kept;
}

double slideDuration(const MotionParams& motion) {
    return DebugSwitches::isIntegrationMode() ? INTEGRATION_SLIDE : motion.duration;
}

} // namespace

DisplayObject* DialogWithSidePanel::sidePanelView() const {
    return _panelView;
}

const MotionParams& DialogWithSidePanel::showPanelParams() {
    return motionOf(_showPanelParams, _showPanelParamsName);
}

const MotionParams& DialogWithSidePanel::hidePanelParams() {
    return motionOf(_hidePanelParams, _hidePanelParamsName);
}

void DialogWithSidePanel::prepareSidePanel() {
    if (!_panel) {
        return;
    }
    // A dialog that is ready and matches the screen's orientation only needs the panel's content
    // refreshed; its view, slide times and position stay.
    if (isReady() && _isLandscapeOrientation == DisplayManager::isLandscapeOrientation()) {
        _panel->update();
        return;
    }
    // Both times are fixed here because the slide back and the delay in `hide` must use the same
    // value.
    _showDuration = slideDuration(showPanelParams());
    _hideDuration = slideDuration(hidePanelParams());
    _panel->setLandscapeOrientation(_isLandscapeOrientation);
    _panelView = _panel->view();
    if (_panelView) {
        _panelView->moveTo(0, 0);
    }
    // Gives the position a value even before the layout is worked out, since `activate` and
    // `deactivate` skip the slide without one.
    _panelPosition = _panelPosition.value_or(Point());
    _panel->update();
    setPanelChildIndex();
}

void DialogWithSidePanel::setPanelChildIndex() {
    if (_view && _panelView) {
        // Detached first so that the panel is not counted among the children: with three others, a
        // layer of 5 becomes 3, the topmost place.
        _panelView->removeFromParent();
        _view->addChildAt(_panelView, std::min(_panelLayer, _view->numChildren()));
    }
}

void DialogWithSidePanel::dialogReady() {
    DialogMobile::dialogReady();
    if (_panelView) {
        _panelView->updateMasks();
    }
}

void DialogWithSidePanel::activate() {
    _slide.cancel();
    if (_panel && _panelView && _panelPosition) {
        // The panel is activated only once it has arrived. Without a view there is nothing to wait
        // for, so it is activated directly.
        _slide.hold(Clock::main().tween(_panelView, _showDuration, showPanelParams().transition))
            .moveTo(_panelPosition->x, _panelPosition->y)
            .setOnComplete(callback(_panel.get(), &SidePanel::activate));
    } else if (_panel) {
        _panel->activate();
    }
    // The dialog's own activation does not wait for the panel's slide.
    _whileActive.hold(Clock::main().delayCall(callback(this, &DialogWithSidePanel::activateDialog), 0));
}

void DialogWithSidePanel::deactivate() {
    if (_panel) {
        _panel->deactivate();
    }
    DialogMobile::deactivate();
    _slide.cancel();
    if (_view && _panelView && _panelPosition) {
        // Only the axis of travel is animated, because the open place already shares its other
        // coordinate with the closed one.
        const bool isHorizontal = getIsPanelLandscape();
        _slide.hold(Clock::main().tween(_panelView, _hideDuration, hidePanelParams().transition))
            .animate(isHorizontal ? "x" : "y", isHorizontal ? getPanelViewX() : getPanelViewY());
    }
}

void DialogWithSidePanel::hide() {
    if (!_panelView) {
        DialogMobile::hide();
        return;
    }
    // Starts the slide back; the base hide follows after the same duration. A repeated call
    // replaces the pending hide, so only one is left waiting.
    deactivate();
    _pendingHide.cancel();
    _pendingHide.hold(Clock::main().delayCall(callback(this, &DialogWithSidePanel::hideDialog), _hideDuration));
}

void DialogWithSidePanel::onHideComplete() {
    _slide.cancel();
    _pendingHide.cancel();
    removePanelView();
    if (const auto panel = std::exchange(_panel, nullptr)) {
        panel->disposeView();
    }
    _panelPosition.reset();
    _isPrepareNeeded = false;
    _dialogShift = 0;
    DialogMobile::onHideComplete();
    // Runs last, so the action finds the panel released and the shift back at 0.
    _onHideCompleteAction.callOnce();
}

void DialogWithSidePanel::removePanelView() {
    // The panel disposes of its own views.
    if (const auto old = std::exchange(_panelView, nullptr)) {
        old->removeFromParent();
    }
}

void DialogWithSidePanel::setIsLandscapeOrientation(bool landscape) {
    fitDialogScale();
    const bool isChange = landscape != _isLandscapeOrientation;
    _isPrepareNeeded = isChange;
    // Holding the old view through the base call keeps a new one from taking its address and
    // passing for the same view.
    const Ref<DialogView> before = _view;
    DialogMobile::setIsLandscapeOrientation(landscape);
    if (_panel) {
        _panel->setLandscapeOrientation(landscape);
        if (_panel->view() != _panelView) {
            removePanelView();
        }
        _panelView = _panel->view();
    }
    const bool isRebuilt = _view != before;
    // Only a visible dialog that has turned and kept its view needs to be brought up again here.
    if (!_isShown || _isHiding || !isChange || isRebuilt) {
        return;
    }
    _isShown = false;
    if (_view && _panelView) {
        context().get<Dialogs>().updateCurrentDialog();
    } else {
        show();
    }
}

void DialogWithSidePanel::updateViewPosition() {
    DialogMobile::updateViewPosition();
    _dialogShift = 0;
    if (!_view || !_panelView) {
        return;
    }
    updatePanelConfigParams();
    setPanelChildIndex();
    fitDialogScale();
    // Distances, parent and scale are settled above because the closed and open places are
    // computed from them. The panel always restarts from its closed place here.
    const Point closed{getPanelViewX(), getPanelViewY()};
    _panelView->moveTo(closed.x, closed.y);
    if (getIsPanelLandscape()) {
        _panelPosition = Point{-getPanelDistanceX(), closed.y};
        // With a travel of 400 the panel opens at x = -400 and the dialog moves 200 to the right,
        // which keeps the pair balanced.
        _dialogShift = getDialogShift(getPanelDistanceX());
        _view->setX(_view->x() + _dialogShift);
    } else {
        _panelPosition = Point{closed.x, getPanelDistanceY()};
    }
    if (showParams().vAlign() == Align::CENTER) {
        _view->setY(viewYPosition());
    }
}

// Distances are configured as shares of the stage's shorter side: 0.05 on a stage of 1000 by 2000
// gives 50. Missing distances count as 0, and a negative layer is raised to 0.
void DialogWithSidePanel::updatePanelConfigParams() {
    const Value entry = Config::getPopupsConfig(viewConfigName());
    const double shortSide = std::min<double>(DisplayManager::stageWidth(), DisplayManager::stageHeight());
    _panelDistanceX = entry[PANEL_DISTANCE_X].valueOr(0).toNumber() * shortSide;
    _panelDistanceY = entry[PANEL_DISTANCE_Y].valueOr(0).toNumber() * shortSide;
    _panelLayer = std::max(0, entry[PANEL_LAYER].toInt());
}

void DialogWithSidePanel::fitDialogScale() const {
    if (!_view || !_panelView) {
        return;
    }
    // Measuring starts from full size, so repeated calls do not shrink the dialog further each
    // time.
    _view->setScale(1);
    const Rectangle dialog = _view->getBounds(_view);
    const Rectangle panel = _panelView->getBounds(_panelView);
    const double stage = std::max<double>(DisplayManager::stageWidth(), DisplayManager::stageHeight());
    if (_isLandscapeOrientation) {
        shrinkToFit(panel.right() - _panelView->width() + dialog.x + _panelDistanceX, stage);
        return;
    }
    // The panel keeps its size, so only the dialog shrinks into the height that the panel leaves.
    const double shortSide = std::min<double>(DisplayManager::stageWidth(), DisplayManager::stageHeight());
    // On a stage of 1000 by 2000, a panel reaching down to 300 at a distance of 80 takes 300 + 80
    // + 20 = 400. A dialog that needs 2000 then gets the scale 1600 / 2000 = 0.8.
    const double below = panel.bottom() * _panelView->scaleY() + _panelDistanceY + PANEL_CLEARANCE * shortSide;
    shrinkToFit(_view->height() - dialog.y, stage - below);
}

// Never enlarges, and expects the view to be at scale 1 when `needed` is measured.
void DialogWithSidePanel::shrinkToFit(double needed, double limit) const {
    if (needed > limit) {
        _view->setScale(limit / needed);
    }
}

double DialogWithSidePanel::viewXPosition() const {
    return DialogMobile::viewXPosition() + _dialogShift;
}

double DialogWithSidePanel::viewYPosition() const {
    if (_isLandscapeOrientation || !_panelView) {
        return DialogMobile::viewYPosition();
    }
    // The scale must be settled first, as the offset below is computed from it.
    fitDialogScale();
    const double scale = _view->scaleY();
    const double below = _panelView->getBounds(_panelView).bottom() * scale + _panelDistanceY;
    // Moves the dialog up by half of what hangs below it: with `below` at 220 and bounds starting
    // at -10, by (220 - 10) / 2 = 105 at full scale.
    return DialogMobile::viewYPosition() - (below + _view->getBounds(_view).y * scale) / 2;
}

// A centred dialog closes at the height where it stands open, including the room made for the
// panel.
double DialogWithSidePanel::viewClosedYPosition() const {
    return hideParams().vAlign() == Align::CENTER ? viewYPosition() : DialogMobile::viewClosedYPosition();
}

double DialogWithSidePanel::getPanelDistanceX() const {
    // Art reaching left of its origin has a negative x and so lengthens the travel: 300 + 10 + 20
    // + 50 = 380.
    return _panelView->width() - _panelView->getBounds(_panelView).x - _view->getBounds(_view).x + _panelDistanceX;
}

double DialogWithSidePanel::getPanelDistanceY() const {
    return _view->unscaledHeight() + _panelDistanceY;
}

double DialogWithSidePanel::getPanelViewX() const {
    // Centres the panel on the dialog, so a panel 300 wide behind a dialog of 800 waits at 250.
    return (_view->unscaledWidth() - _panelView->width()) / 2;
}

double DialogWithSidePanel::getPanelViewY() const {
    return (_view->unscaledHeight() - _panelView->height()) / 2;
}

} // namespace skyrowan
