/*
 * Shows a message in an alert and keeps a weak reference to the latest one, so that a new message
 * or dismiss can let it go. The close callback runs from hide, at most once for an alert, whether
 * the player closes it or dismiss does. An alert that is only covered by another dialog may hide
 * and come back, and its callback then waits.
 */
#include "game/ui/dialogs/AlertMobile.h"

#include "engine/display/text/TextField.h"
#include "game/session/Context.h"
#include "game/shell/texts/Language.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {
namespace {

/// The alert of the latest message in the game in play.
struct LatestAlert {
    Weak<AlertMobile> alert;
};

Weak<AlertMobile>& latest() {
    return context().one<LatestAlert>().alert;
}

} // namespace

bool AlertMobile::isShowing() {
    return latest() != nullptr;
}

void AlertMobile::showText(std::string_view key) {
    showMessage(Language::getText(key));
}

void AlertMobile::showMessage(const std::string& text, Callback<> onClose, bool hideCloseButton) {
    // This must come before the new alert is stored, or dismiss would let go of the new one.
    dismiss();
    const auto alert = make<AlertMobile>();
    // It may be dismissed before its turn to be prepared has come.
    alert->_onCloseFuntion = onClose;
    latest() = alert;
    context().get<Dialogs>().showDialog(alert, text, onClose, hideCloseButton);
}

void AlertMobile::dismiss() {
    // The reference is emptied before letGo, whose callback may show another message; clearing it
    // afterwards would lose that newer alert.
    if (AlertMobile* alert = std::exchange(latest(), nullptr)) {
        alert->letGo();
    }
}

void AlertMobile::letGo() {
    // hide returns at once while this flag is set, so it is cleared first.
    _hideCloseButton = false;
    setCloseOnHide(true);
    // An alert still waiting is taken from the dialogs here; hide then runs its callback but skips
    // the closing of a shown dialog.
    if (!isShown()) {
        context().get<Dialogs>().removeDialog(this);
    }
    hide();
}

void AlertMobile::initElementNames() {
    _mainButtonLayerName = MAIN_BUTTON_LAYER_NAME;
    _mainButtonName = MAIN_BUTTON_NAME;
    _descriptionTFName = DESCRIPTION_TF_NAME;
}

void AlertMobile::prepare(const Value& params) {
    // The parameters come in the order that showMessage passes them: text, callback, flag.
    _onCloseFuntion = _view ? params[1].to<Callback<>>() : nullptr;
    _hideCloseButton = _view && params[2];
    if (const auto description = _view ? _view->getTextFieldByName(_descriptionTFName) : nullptr) {
        description->setText(params[0].isString() ? params[0].toString() : "");
    }
    if (const auto buttonLayer = _view ? _view->getSpriteByName(_mainButtonLayerName) : nullptr) {
        buttonLayer->setVisible(!_hideCloseButton);
    }
    DialogMobile::prepare(params);
}

void AlertMobile::show() {
    if (_onCloseFuntion && _view && context().get<Dialogs>().isLocked()) {
        context().get<Dialogs>().locker()->addChild(_view);
    }
    DialogMobile::show();
}

void AlertMobile::activate() {
    closeOnTap(_mainButtonName);
    DialogMobile::activate();
}

void AlertMobile::hide() {
    if (_hideCloseButton) {
        return;
    }
    const bool goesForGood = closeOnHide() || !context().get<Dialogs>().isCovered(this);
    if (goesForGood) {
        // Whatever the callback shows must not find an alert that would come back.
        setCloseOnHide(true);
        // The mark is set before the call, so a callback that leads back into hide does not run
        // twice.
        if (!std::exchange(_hasCalledBack, true)) {
            _onCloseFuntion.callOnce();
        }
    }
    if (isShown() && !isHiding()) {
        DialogMobile::hide();
    }
}

void AlertMobile::onHideComplete() {
    const bool hasClosed = closeOnHide() || !context().get<Dialogs>().isCovered(this);
    // A newer alert may have taken the place by now, and its reference must stay.
    if (hasClosed && latest() == this) {
        latest() = nullptr;
    }
    DialogMobile::onHideComplete();
}

} // namespace skyrowan
