#include "game/shop/BankFactory.h"

#include "game/server/ServerAPI.h"
#include "game/session/GVars.h"
#include "game/shop/ShopMobile.h"
#include "game/shop/bank/BankDialog.h"
#include "game/shop/bank/BankDialogMobile.h"
#include "game/shop/bank/BankSoftCurrency.h"
#include "game/tracking/TrackGame.h"
#include "game/tracking/TrackService_1.h"
#include "game/tracking/TrackService_2.h"
#include "game/tracking/TrackedLevel.h"

namespace skyrowan {
namespace {

struct Banks {
    Ref<BankMain> coins;
    Ref<BankSoftCurrency> soft;
};

Banks& banks() {
    static Banks banks;
    return banks;
}

void trackOpening(const std::string& openedFrom, const char* bankType) {
    const TrackedLevel level = TrackedLevel::current();
    TrackGame::instance().ts1().trackBankOpen(level.id, level.realm, level.type, openedFrom, bankType);
}

} // namespace

void BankFactory::getData(bool isMobile) {
    if (isMobile) {
        setBankDefinition(OLD_BANK);
        return;
    }
    // Whatever the reply's type, the bank is the phone's.
    ServerAPI::getCurrency(callback([](const Value&) { setBankDefinition(OLD_BANK); }));
}

void BankFactory::setBankDefinition(const std::string& definition) {
    Banks& built = banks();
    if (definition == NEW_BANK) {
        built.coins = make<BankDialog>();
    } else if (definition == OLD_BANK) {
        built.coins = make<BankDialogMobile>();
    }
    built.soft = make<BankSoftCurrency>();
    if (built.coins) {
        built.coins->initData();
    }
    built.soft->initData();
}

std::string BankFactory::getBankDefinition() {
    const Ref<BankMain>& coins = banks().coins;
    return coins ? coins->name() : "";
}

BankMain* BankFactory::coinBank() {
    return banks().coins.get();
}

BankSoftCurrency* BankFactory::softCurrencyBank() {
    return banks().soft.get();
}

void BankFactory::show(const std::string& openedFrom, int type, int id) {
    TrackGame::instance().ts2().setBankCalledFrom(ShopMobile::getActionPlace(openedFrom, type, id));
    if (const Ref<BankMain> bank = banks().coins) {
        bank->showBank(openedFrom);
        trackOpening(openedFrom, BANK_TYPE_HARD);
    }
}

void BankFactory::showSoftCurrencyBank(const std::string& openedFrom, int, int) {
    if (const Ref<BankSoftCurrency> bank = banks().soft) {
        bank->showBank(openedFrom);
        trackOpening(openedFrom, BANK_TYPE_SOFT);
    }
}

} // namespace skyrowan
