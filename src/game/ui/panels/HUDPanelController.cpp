/*
 * Adds a main button and an info text to the base panel. The button's touch listener and the bus
 * listeners share one scope, which deactivate cancels as a whole, so a subclass has to add its bus
 * listeners again at the next activation.
 */
#include "game/ui/panels/HUDPanelController.h"

#include "engine/display/input/TouchEvent.h"
#include "game/session/Context.h"
#include "game/ui/dialogs/DialogMobile.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

void HUDPanelController::activate() {
    // Looked up at each activation, because an orientation change may have rebuilt the view in
    // between.
    if (const auto button = _view ? _view->getDisplayByName(MAIN_BUTTON) : nullptr) {
        _whileActive.listen(button.get(), TouchEvent::TOUCH, callback(this, &HUDPanelController::onMainButtonTouch));
    }
    PanelController::activate();
}

void HUDPanelController::deactivate() {
    _whileActive.cancel();
    PanelController::deactivate();
}

void HUDPanelController::setInfo(std::string text) {
    if (_view) {
        _view->setElementText(INFO, std::move(text));
    }
}

void HUDPanelController::listen(EventName busEvent, Listener listener) {
    _whileActive.listen(context().bus(), busEvent, std::move(listener));
}

void HUDPanelController::onMainButtonTouch(TouchEvent& event) {
    if (DialogMobile::isTouchPhaseValid(event)) {
        mainButtonHandler();
    }
}

} // namespace skyrowan
