/*
 * Fills the announcement from its parameters and runs the caller's action only when the player
 * leaves by the main button. The tap just marks the choice and hides the dialog; the action itself
 * waits until hiding is complete.
 */
#include "game/realms/dialogs/AESAnnouncement.h"

#include "engine/display/text/TextField.h"
#include "game/session/Context.h"
#include "game/tracking/Reports.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

void AESAnnouncement::prepare(const Value& params) {
    _mainButtonAction = params[0].isCallback() ? params[0].to<Callback<>>() : nullptr;
    _targetRealm = params[1].toString();
    _availableLevel = params[2].toInt();
    const bool hideClose = params[3].isBool() && params[3].toBool();
    if (_view) {
        _view->setElementVisible(CLOSE_BUTTON, !hideClose);
        _view->setSkipBackButtonAction(hideClose);
        updateDescription();
    }
    DialogMobile::prepare(params);
}

void AESAnnouncement::updateDescription() {
    const auto text = _view->getTextFieldByName(DESCRIPTION);
    if (!text) {
        return;
    }
    // The configured text is kept once, because setText overwrites the "{0}" mark that a later
    // prepare needs again.
    if (_configuredDescription.empty()) {
        _configuredDescription = text->text();
    }
    std::string filled = _configuredDescription;
    if (const auto at = filled.find("{0}"); at != std::string::npos) {
        // Level 25 replaces the mark with "25"; zero or a negative level leaves it blank.
        filled.replace(at, 3, _availableLevel > 0 ? std::to_string(_availableLevel) : "");
    }
    text->setText(filled);
}

void AESAnnouncement::activate() {
    closeOnTap(CLOSE_BUTTON);
    onTap(MAIN_BUTTON, callback(this, &AESAnnouncement::onMainButtonTouch));
    DialogMobile::activate();
}

void AESAnnouncement::onMainButtonTouch() {
    context().get<Reports>().popupActivity(name(), "ok");
    _isUserActed = true;
    setCloseOnHide(true);
    hide();
}

void AESAnnouncement::onHideComplete() {
    // Taking the action out of the member first means that it runs at most once, even if the base
    // call leads back here.
    const Callback<> action = _isUserActed ? std::exchange(_mainButtonAction, nullptr) : nullptr;
    DialogMobile::onHideComplete();
    if (action) {
        action();
    }
}

} // namespace skyrowan
