#include "game/tracking/currency/Payments.h"

#include "engine/host/Host.h"

namespace skyrowan {

void Payments::initLP(std::string_view lastPayment) {
    _lp = lastPayment;
    _isPayer |= !_lp.empty() && _lp != "0";
}

void Payments::purchaseSuccessful(double amount) {
    if (amount <= 0) {
        Host::trace("Warning: purchaseSuccessful, countCurrency is not valid");
    }
    _isPayer = true;
}

} // namespace skyrowan
