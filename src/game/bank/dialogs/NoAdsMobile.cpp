/*
 * Holds back the player's choice until the dialog has gone: accepting or closing puts the matching
 * callback into _hideCallback, and onHideComplete runs it.
 */
#include "game/bank/dialogs/NoAdsMobile.h"

#include "engine/core/Numbers.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

void NoAdsMobile::prepare(const Value& params) {
    DialogMobile::prepare(params);
    // A parameter of another type is skipped and the field keeps its value, so a missing price
    // shows as 0.
    if (params[0].isNumber()) {
        _price = params[0].toNumber();
    }
    if (params[1].isCallback()) {
        _onDisable = params[1];
    }
    if (params[2].isCallback()) {
        _onClose = params[2];
    }
    if (_view && _view->getTextFieldByName(PRICE)) {
        _view->setElementText(PRICE, numberToString(_price));
    }
}

void NoAdsMobile::activate() {
    onTap(BUTTON_CLOSE, callback(this, &NoAdsMobile::closeDialog));
    onTap(BUTTON_MAIN, callback(this, &NoAdsMobile::onMainTap));
    DialogMobile::activate();
}

void NoAdsMobile::onMainTap() {
    _hideCallback = _onDisable;
    setCloseOnHide(true);
    hide();
}

void NoAdsMobile::closeDialog() {
    DialogMobile::closeDialog();
    _hideCallback = std::exchange(_onClose, Value());
}

void NoAdsMobile::onHideComplete() {
    DialogMobile::onHideComplete();
    // The field is emptied before the call, so a later hide cannot run the same callback again.
    std::exchange(_hideCallback, Value())();
}

} // namespace skyrowan
