/*
 * Two HUD panels each show a balance and open a bank when tapped. On activation a panel writes the
 * current amount itself and then makes setInfo the handler of its balance event, so the figure is
 * right before the first change arrives.
 */
#include "game/shop/panels/BalanceInfoPanel.h"

#include "game/player/AppUserModel.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"
#include "game/shop/BankFactory.h"
#include "game/tracking/Reports.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {
namespace {

constexpr const char* OPENING_PLACE = "Map";

} // namespace

void BalanceInfoPanel::setMainButtonVisibility(bool visible) {
    if (_view) {
        _view->setElementVisible(MAIN_BUTTON, visible);
    }
}

void BalanceInfoPanel::activate() {
    setInfo(numberToString(Main::userModel()->balance()));
    listen(GameEvents::BALANCE_CHANGED, callback(this, &BalanceInfoPanel::setInfo));
    HUDPanelController::activate();
}

void BalanceInfoPanel::viewTouchHandler() {
    context().get<Reports>().setBankCalledFrom("");
    BankFactory::show(OPENING_PLACE);
}

void BalanceSoftInfoPanel::setMainButtonVisibility(bool visible) {
    // Stored whether or not there is a view, because viewTouchHandler goes by this flag and not by
    // the button.
    _isInteractive = visible;
    if (_view) {
        _view->setElementVisible(MAIN_BUTTON, visible);
    }
}

void BalanceSoftInfoPanel::activate() {
    // A panel that lost its button earlier takes taps again from here.
    _isInteractive = true;
    setInfo(numberToString(Main::userModel()->softCurrencyToDisplay()));
    listen(GameEvents::SOFT_CURRENCEY_BALANCE_CHANGED, callback(this, &BalanceSoftInfoPanel::setInfo));
    HUDPanelController::activate();
}

void BalanceSoftInfoPanel::viewTouchHandler() {
    if (_isInteractive) {
        BankFactory::showSoftCurrencyBank(OPENING_PLACE);
    }
}

} // namespace skyrowan
