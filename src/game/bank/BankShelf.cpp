/*
 * Keeps the coin bank and the soft-currency bank and opens them on request. `answerShelf`
 * registers a service that forwards to the static methods, and these share one `Banks` value
 * obtained from the context. `define` has to run first; until then the show calls return false.
 */
#include "game/bank/BankShelf.h"

#include "game/bank/BankDialog.h"
#include "game/bank/BankDialogMobile.h"
#include "game/bank/BankSoftCurrency.h"
#include "game/session/Context.h"
#include "game/shop/BankFactory.h"

namespace skyrowan {
namespace {

struct Banks {
    Ref<BankMain> coins;
    Ref<BankSoftCurrency> soft;
};

Banks& banks() {
    return context().one<Banks>();
}

class ShelfAnswer final : public BankShelfService {
public:
    void define(const std::string& definition) override { BankShelf::define(definition); }
    std::string definition() override { return BankShelf::definition(); }
    bool showCoinBank(const std::string& openedFrom) override { return BankShelf::showCoinBank(openedFrom); }
    bool showSoftCurrencyBank(const std::string& openedFrom) override {
        return BankShelf::showSoftCurrencyBank(openedFrom);
    }
};

} // namespace

void BankShelf::answerShelf(Context& context) {
    context.provide<BankShelfService, ShelfAnswer>();
}

void BankShelf::define(const std::string& definition) {
    Banks& built = banks();
    if (definition == BankFactory::NEW_BANK) {
        built.coins = make<BankDialog>();
    } else if (definition == BankFactory::OLD_BANK) {
        built.coins = make<BankDialogMobile>();
    }
    built.soft = make<BankSoftCurrency>();
    // The coin bank can still be missing here, if no call so far has named a known definition. One
    // that was kept from an earlier call is initialised again.
    if (built.coins) {
        built.coins->initData();
    }
    built.soft->initData();
}

std::string BankShelf::definition() {
    const Ref<BankMain>& coins = banks().coins;
    return coins ? coins->name() : "";
}

bool BankShelf::showCoinBank(const std::string& openedFrom) {
    // A reference of its own keeps the bank alive through the call, even if `define` replaces the
    // stored one meanwhile.
    const Ref<BankMain> bank = banks().coins;
    if (bank) {
        bank->showBank(openedFrom);
    }
    return bank != nullptr;
}

bool BankShelf::showSoftCurrencyBank(const std::string& openedFrom) {
    const Ref<BankSoftCurrency> bank = banks().soft;
    if (bank) {
        bank->showBank(openedFrom);
    }
    return bank != nullptr;
}

BankMain* BankShelf::coinBank() {
    return banks().coins.get();
}

BankSoftCurrency* BankShelf::softCurrencyBank() {
    return banks().soft.get();
}

} // namespace skyrowan
