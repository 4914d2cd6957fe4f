/*
 * Opens the settings dialog at a tap on one button and runs a tween on that button while the
 * pointer is over it. Each update rebuilds the view, so the button is looked up again in
 * initViewElements before activate listens to it.
 */
#include "game/ui/panels/SettingsPanel.h"

#include "engine/display/Button.h"
#include "engine/display/input/TouchEvent.h"
#include "game/animation/actions/TweenPackage.h"
#include "game/session/Context.h"
#include "game/session/TutorialGate.h"
#include "game/shell/MobileRoot.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

void SettingsPanel::initViewElements() {
    _settingsButton = _view ? _view->getButtonByName("interactiveLayer.settingBtn") : nullptr;
    if (_settingsButton) {
        _settingsButton->setScaleWhenDown(1);
    }
}

void SettingsPanel::update() {
    // With the old name empty, updateOrientation finds a difference and rebuilds an own view even
    // though the orientation is the same.
    _oldViewName.clear();
    updateOrientation(_isLandscapeOrientation);
}

void SettingsPanel::activate() {
    if (_settingsButton) {
        _whileActive.listen(_settingsButton.get(), TouchEvent::TOUCH, callback(this, &SettingsPanel::onButtonTouch));
    }
    PanelController::activate();
}

void SettingsPanel::deactivate() {
    _whileActive.cancel();
    // Stops the tween before a rebuild can replace the button that it runs on.
    setHovering(false);
    PanelController::deactivate();
}

void SettingsPanel::onButtonTouch(TouchEvent& event) {
    if (DialogMobile::isTouchPhaseValid(event) &&
        !(MobileRoot::isInGameState() && context().get<SettingsPanelServices>().isLevelEnded())) {
        openSettings();
    }
    // If opening the dialog has deactivated the panel, _isActive keeps the tween from starting
    // again.
    setHovering(_isActive && _settingsButton->state() == ButtonState::OVER);
}

void SettingsPanel::openSettings() {
    context().get<TutorialGate>().hide();
    if (const Ref<DialogMobile> dialog =
            context().get<SettingsPanelServices>().makeSettingsDialog(MobileRoot::isInGameState())) {
        context().get<Dialogs>().showDialog(dialog);
    }
}

void SettingsPanel::setHovering(bool isHovering) {
    // The stored tween doubles as the hovering state, so repeated touch events start no second
    // one.
    if (isHovering && !_settingsButtonTween) {
        _settingsButtonTween = TweenPackage::tween(_settingsButton, "SettingsPanel", nullptr, {}, false, true, true);
    } else if (!isHovering && _settingsButtonTween) {
        std::exchange(_settingsButtonTween, nullptr)->stop(false, true);
    }
}

} // namespace skyrowan
