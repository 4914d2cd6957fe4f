/*
 * Builds or borrows one view, listens for touches on it while active, and turns a completed tap
 * into a dialog made by its name. An own view comes from the popups configuration, a borrowed one
 * from another controller, and both are then bound through initViewElements. An orientation change
 * takes an active panel through deactivation, rebuild, binding and activation, in that order.
 */
#include "game/ui/panels/PanelController.h"

#include "engine/core/Error.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/DisplayManager.h"
#include "game/ui/dialogs/DialogRegistry.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

void PanelController::construct(std::string name) {
    _name = name.empty() ? std::string(className().name()) : std::move(name);
    _isLandscapeOrientation = DisplayManager::isLandscapeOrientation();
}

Ref<DialogMobile> PanelController::createDialogInstance(const std::string& className) {
    if (className.empty()) {
        return nullptr;
    }
    const Ref<DialogMobile> dialog = DialogRegistry::create(className);
    if (!dialog) {
        Log::error(fmt::format("Invalid dialog class name: {}. No such dialog is registered.", className));
    }
    return dialog;
}

void PanelController::initView() {
    _isLandscapeOrientation = DisplayManager::isLandscapeOrientation();
    // A panel without a view name stays without a view, which is no error.
    if (viewName().empty()) {
        return;
    }
    _oldViewName = DialogView::getCorrectConfigName(viewName(), _isLandscapeOrientation);
    const Value entry = Config::getPopupsConfig(_oldViewName);
    if (entry.isNull()) {
        _oldViewName.clear();
        throw Error("GUI config '{}' for panel '{}' not found", viewName(), _name);
    }
    _view = make<DialogView>(entry, DialogView::getConfigNameBase(_oldViewName));
    _hasExternalView = false;
    initViewElements();
}

void PanelController::setExternalView(DialogView* view) {
    _isLandscapeOrientation = DisplayManager::isLandscapeOrientation();
    if (!view || view == _view) {
        return;
    }
    disposeView();
    _view = view;
    _hasExternalView = true;
    initViewElements();
}

void PanelController::activate() {
    _isActive = true;
    if (!_view) {
        return;
    }
    // Masks, animations and tweens of a borrowed view are left to its owner.
    if (!_hasExternalView) {
        _view->updateMasks();
        _view->checkAnimations();
        _view->activateTweens();
    }
    _view->addEventListener(TouchEvent::TOUCH, callback(this, &PanelController::onViewTouch));
}

void PanelController::deactivate() {
    _isActive = false;
    if (_view) {
        _view->removeEventListener(TouchEvent::TOUCH, callback(this, &PanelController::onViewTouch));
    }
}

void PanelController::updateOrientation(bool isLandscape) {
    _isLandscapeOrientation = isLandscape;
    if (!_view) {
        return;
    }
    const std::string configName = DialogView::getCorrectConfigName(viewName(), isLandscape);
    // The same entry needs no rebuild outside integration mode. A subclass can force one by
    // clearing _oldViewName first.
    if (configName == _oldViewName && !DebugSwitches::isIntegrationMode()) {
        return;
    }
    // Read before deactivate clears the flag, since it decides whether the panel is activated
    // again at the end.
    const bool wasActive = _isActive;
    if (wasActive) {
        deactivate();
    }
    // The owner rebuilds a shared view. StatePanels updates owners first, so a borrower binds
    // below to the new elements.
    if (!_hasExternalView) {
        releaseViewElements();
        _view->initialize(Config::getPopupsConfig(configName), DialogView::getConfigNameBase(configName));
    }
    initViewElements();
    _oldViewName = configName;
    if (wasActive) {
        activate();
    }
}

double PanelController::startViewTweensGroup(const std::string& groupName) {
    return _view ? _view->startTweensGroup(groupName) : -1;
}

void PanelController::onViewTouch(TouchEvent& event) {
    if (DialogMobile::isTouchPhaseValid(event)) {
        playClickSound();
        viewTouchHandler();
    }
}

void PanelController::viewTouchHandler() {
    // An empty or unregistered dialog name gives null, and the tap then opens nothing.
    if (const Ref<DialogMobile> dialog = createDialogInstance(_dialogName)) {
        context().get<Dialogs>().showDialog(dialog);
    }
}

void PanelController::disposeView() {
    // The member is cleared before the removal, so code that the removal runs finds no view here,
    // while the local reference keeps the object alive to the end.
    if (const Ref<DialogView> view = std::exchange(_view, nullptr)) {
        view->removeFromParent(true);
    }
}

void PanelController::destroyView() {
    // Deactivation needs _view to take the touch listener off, so it goes before the disposal.
    deactivate();
    disposeView();
}

void PanelController::destroy() {
    destroyView();
    _viewName.clear();
    _oldViewName.clear();
    _dialogName.clear();
    _hasExternalView = false;
}

} // namespace skyrowan
