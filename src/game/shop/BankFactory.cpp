/*
 * Opens the coin bank and the soft-currency bank through the context's `BankShelfService`, and
 * reports an opening to tracking only when the shelf says that there was a bank to open.
 */
#include "game/shop/BankFactory.h"

#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/shop/ShopMobile.h"
#include "game/tracking/EconomyReports.h"
#include "game/tracking/Remarketing.h"
#include "game/tracking/TrackedLevel.h"

namespace skyrowan {
namespace {

void trackOpening(const std::string& openedFrom, const char* bankType) {
    const TrackedLevel level = TrackedLevel::current();
    context().get<EconomyReports>().trackBankOpen(level.id, level.realm, level.type, openedFrom, bankType);
}

} // namespace

// Off the phone the definition is set only in the reply's callback, so until then the shelf keeps
// what it had.
void BankFactory::getData(bool isMobile) {
    if (isMobile) {
        setBankDefinition(OLD_BANK);
        return;
    }
    // Whatever the reply's type, the bank is the phone's.
    context().get<Server>().getCurrency(callback([](const Value&) { setBankDefinition(OLD_BANK); }));
}

void BankFactory::setBankDefinition(const std::string& definition) {
    context().get<BankShelfService>().define(definition);
}

std::string BankFactory::getBankDefinition() {
    return context().get<BankShelfService>().definition();
}

void BankFactory::show(const std::string& openedFrom, int type, int id) {
    // The place is noted before the bank opens and stays noted even if none does; the report of a
    // later purchase reads it from there.
    context().get<Remarketing>().setBankCalledFrom(ShopMobile::getActionPlace(openedFrom, type, id));
    if (context().get<BankShelfService>().showCoinBank(openedFrom)) {
        trackOpening(openedFrom, BANK_TYPE_HARD);
    }
}

// The two numbers take no part here, and the place is not noted for remarketing.
void BankFactory::showSoftCurrencyBank(const std::string& openedFrom, int, int) {
    if (context().get<BankShelfService>().showSoftCurrencyBank(openedFrom)) {
        trackOpening(openedFrom, BANK_TYPE_SOFT);
    }
}

} // namespace skyrowan
