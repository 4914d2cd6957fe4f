/*
 * Turns the social connector's payment events into credited balances, reports and a result dialog.
 * init subscribes the handlers. A payment that has only been initiated goes through onInitialized,
 * which hides the bank and credits nothing, while both success events lead to buySuccess. That one
 * credits first, then reports, deals with the bank, announces the purchase on the bus and shows
 * the result last. The class keeps no state: balances, flags and reports live in the context's
 * services and the user model.
 */
#include "game/bank/PaymentHandler.h"

#include "foundation/Log.h"
#include "foundation/config/MainConfig.h"
#include "game/bank/BankDialogMobile.h"
#include "game/bank/PaymentResultDialog.h"
#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/player/UserSkillManager.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/session/GameLogData.h"
#include "game/session/SocialEvents.h"
#include "game/shell/Main.h"
#include "game/shell/social/Social.h"
#include "game/shell/social/SocialFront.h"
#include "game/shop/BankFactory.h"
#include "game/tracking/EconomyReports.h"
#include "game/tracking/Reports.h"
#include "game/tracking/SessionReports.h"
#include "game/tracking/TessaryManager.h"
#include "game/tracking/TrackedLevel.h"
#include "game/ui/dialogs/Dialogs.h"

namespace skyrowan {
namespace {

/// The coin bank of the bank's definition, by its exact class: the carrier's bank is another.
DialogMobile* coinBank(bool shownOnly) {
    // Without a definition there is no name to look up, so callers must be ready for null.
    const std::string definition = BankFactory::getBankDefinition();
    return definition.empty() ? nullptr : context().get<Dialogs>().getDialogByName(definition, shownOnly);
}

} // namespace

void PaymentHandler::init() {
    Social* social = context().get<SocialFront>().connector();
    // Nothing is subscribed without a connector, so init has to run once there is one.
    if (!social) {
        return;
    }
    social->addEventListener(SocialEvents::PAYMENT_ASYNC_SUCCESS, callback(&PaymentHandler::buySuccess));
    social->addEventListener(SocialEvents::PAYMENT_SUCCESS, callback(&PaymentHandler::buySuccess));
    social->addEventListener(SocialEvents::PAYMENT_ASYNC_INITIALIZED, callback(&PaymentHandler::onInitialized));
}

void PaymentHandler::onInitialized(const Value& payment) {
    // Another status is ignored here: no dialog is hidden and no result is shown.
    if (payment["status"].toString() != PAYMENT_INITIATED_STATUS) {
        return;
    }
    if (DialogMobile* bank = coinBank(true)) {
        bank->forceHide();
    }
    showResult(PAYMENT_INITIATED_STATUS, payment["type"]);
}

void PaymentHandler::buySuccess(const Value& payment) {
    // A payload that is not a map ends here, before anything is credited, reported or shown.
    if (!payment.isMap()) {
        Log::error("Bank | getPriceString | Frame.user.currency == null");
        return;
    }
    const Value type = payment["type"];
    // The daily product leaves before the grant, so this handler neither credits nor announces it.
    if (type.toString() == MainConfig::dailyProductId()) {
        return;
    }
    const auto& player = Main::userModel();
    const int coins = payment["item"].toInt();
    // The page's server has been paid; the save takes the balances that it now holds.
    if (type.toInt() != NO_COINS_TYPE) {
        context().get<Ledger>().grant(Ledger::COINS, coins, "payment");
    }
    if (payment.has("spins")) {
        // The payload carries the total of free spins, not an increase, so it replaces the
        // player's number.
        player->setFreeSpins(payment["spins"].toInt());
    }
    if (player->isInGameNow()) {
        context().get<Reports>().storageData().bougthMoney(coins);
        context().one<GameLogData>().cBo += coins;
    }
    // Gained currency is reported against the level being played or, when there is none, the last
    // one available in the realm.
    const TrackedLevel level =
        context().flags().currentLevel ? TrackedLevel::current() : TrackedLevel::lastAvailable(context().flags().realm);
    context().get<EconomyReports>().coinsGet(level.id, context().flags().realm, level.type, coins, "payment");
    if (payment.has("soft")) {
        // The payload's soft currency is also a total. With 30 held and 50 in the payload, a gain
        // of 20 is reported and the balance is then settled at 50. The report has to come first,
        // as it takes the difference from the old balance. A total no higher than the one held is
        // settled without a report.
        const double soft = payment["soft"].toInt();
        if (soft > player->softCurrency()) {
            context().get<EconomyReports>().softCurrencyGet(level.id, context().flags().realm, level.type,
                                                            soft - player->softCurrency(), level.id);
        }
        context().get<Ledger>().settle(Ledger::SOFT, soft, "payment");
    }
    const TrackedLevel current = TrackedLevel::current();
    context().get<EconomyReports>().successCoinsBuy(current.id, context().flags().realm, current.type, toUint32(coins),
                                                    type.toString(), context().get<Reports>().bankCalledFrom(),
                                                    UserSkillManager::precalculatedSkill());
    context().get<SessionReports>().trackUserGroup(player->userGroup());
    context().one<TessaryManager>().offer().purchaseSuccessful();
    if (DialogMobile* bank = coinBank(false)) {
        bank->setCloseOnHide(true);
    } else if (DialogMobile* shown = coinBank(true)) {
        shown->forceHide();
    }
    // Sent after the balances are settled, so listeners find the new ones. NoAdsDialog, for one,
    // closes on this event.
    context().bus().dispatch(GameEvents::IAP_ITEM_PURCHASED, payment);
    showResult(payment["status"].toString(), type);
}

void PaymentHandler::showResult(const std::string& status, const Value& type) {
    PaymentResultDialog::show(status);
    // The dialog is shown for whatever status came, but only "initiated" is reported as shown.
    if (status == PAYMENT_INITIATED_STATUS) {
        context().get<EconomyReports>().paymentResultDialogShow(type);
    }
}

} // namespace skyrowan
