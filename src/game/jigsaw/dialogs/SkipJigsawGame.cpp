/*
 * Separates the tap on the skip button from its effect: the tap records a confirmation and closes
 * the dialog, and the callback received with the parameters runs after the base has handled the
 * hide. Closing by the other two buttons leaves the flag unset, so nothing is called.
 */
#include "game/jigsaw/dialogs/SkipJigsawGame.h"

#include "game/shop/ShopItemOffer.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

void SkipJigsawGame::prepare(const Value& params) {
    DialogMobile::prepare(params);
    if (params.size() > 0) {
        _skipItem = params[0].toObject<ItemSkipJigsaw>();
    }
    if (params.size() > 1 && params[1].isCallback()) {
        _onSkip = params[1].to<Callback<>>();
    }
    // Without an item the button keeps the text it already has.
    if (_skipItem && _view && _view->getDisplayByName(SKIP_BUTTON_NAME)) {
        _view->updateElementText(SKIP_BUTTON_NAME, _skipItem->cost());
    }
}

void SkipJigsawGame::activate() {
    closeOnTap(CLOSE_BUTTON_NAME);
    closeOnTap(CONTINUE_BUTTON_NAME);
    onTap(SKIP_BUTTON_NAME, callback(this, &SkipJigsawGame::confirm));
    DialogMobile::activate();
}

void SkipJigsawGame::deactivate() {
    for (const auto* name : {SKIP_BUTTON_NAME, CONTINUE_BUTTON_NAME, CLOSE_BUTTON_NAME}) {
        offTap(name);
    }
    DialogMobile::deactivate();
}

void SkipJigsawGame::confirm() {
    _isConfirmed = true;
    closeDialog();
}

void SkipJigsawGame::onHideComplete() {
    DialogMobile::onHideComplete();
    if (_isConfirmed && _onSkip) {
        // The member is emptied before the call, so a second hide finds nothing to run.
        std::exchange(_onSkip, nullptr)();
    }
}

} // namespace skyrowan
