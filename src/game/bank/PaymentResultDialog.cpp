/*
 * Shows a dialog whose title and description depend on a payment's status. show passes the status
 * as the dialog's parameter, prepare chooses the texts by it, and activate lets the main button
 * close the dialog.
 */
#include "game/bank/PaymentResultDialog.h"

#include "game/session/Context.h"
#include "game/shell/texts/Language.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

void PaymentResultDialog::show(std::string_view status) {
    context().get<Dialogs>().showDialog(make<PaymentResultDialog>(), std::string(status));
}

void PaymentResultDialog::prepare(const Value& params) {
    DialogMobile::prepare(params);
    // Only "completed" counts as success; another status, an empty one included, gets the second
    // pair of texts.
    const bool isCompleted = params[0].toString() == COMPLETED;
    if (_view) {
        _view->updateElementText("textLayer.title",
                                 Language::getText(isCompleted ? "popup_alert_title" : "payment_dialog_title"));
        _view->updateElementText("textLayer.description",
                                 Language::getText(isCompleted ? "payment_successfull" : "payment_dialog_description"));
    }
}

void PaymentResultDialog::activate() {
    DialogMobile::activate();
    closeOnTap("alertVisibleLayer.buttonMain");
}

} // namespace skyrowan
