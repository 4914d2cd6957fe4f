/*
 * Runs one dialog in two modes: it sells the unlimited lives item whose id it is given, or,
 * without such an item, tells how many minutes are running. prepare() settles the mode, the price
 * and the target realm, and activate() then wires the button that fits the price. _isUserActed
 * carries the outcome across the closing, so that onHideComplete() redirects after an accepted
 * dialog and not after a dismissed sale.
 */
#include "game/shop/lives/UnlimitedLives.h"

#include "game/player/UnlimitedLivesController.h"
#include "game/player/contracts/Answer.h"
#include "game/session/Context.h"
#include "game/shell/Realms.h"
#include "game/shell/texts/Language.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopItemOffer.h"
#include "game/shop/ShopRealms.h"
#include "game/tracking/EconomyReports.h"
#include "game/tracking/Reports.h"
#include "game/tracking/TrackedLevel.h"
#include "game/ui/views/DialogView.h"

#include <cmath>

namespace skyrowan {
namespace {

constexpr double SECONDS_PER_MINUTE = 60;
constexpr double MILLISECONDS_PER_MINUTE = 60000;

int wholeOrZero(double value) {
    return std::isnan(value) ? 0 : toInt32(value);
}

// An extra episode is the target only from a regular realm and while there is one; otherwise the
// way leads to the regular realm.
std::string targetRealm() {
    const std::optional<std::string> episode = context().get<ShopRealms>().currentExtraEpisodeKey();
    return Realms::isRegular(context().flags().realm) && episode ? *episode : std::string(Realms::REGULAR);
}

} // namespace

void UnlimitedLives::prepare(const Value& params) {
    _isRedirect = params[0].toBool();
    _isUserActed = false;
    _shopItemId = params[1].isNull() ? -1 : params[1].toInt();
    // The controller's total is divided as seconds, the item's duration below as milliseconds:
    // 5400 / 60 gives 90 minutes, 3600000 / 60000 gives 60.
    int minutes = wholeOrZero(context().one<UnlimitedLivesController>().total() / SECONDS_PER_MINUTE);
    _price = 0;
    const auto* sale = as<ItemUnlimitedLives>(context().get<Shop>().getItemById(_shopItemId));
    if (sale) {
        minutes = wholeOrZero(sale->duration / MILLISECONDS_PER_MINUTE);
        _price = sale->cost();
    } else {
        // isSaleMode() goes by the id alone, so an id that is not an unlimited lives item is
        // dropped here, or accept() would try to buy it.
        _shopItemId = -1;
    }
    _targetRealm = targetRealm();
    if (_view) {
        _view->setElementText(DESCRIPTION, Language::getText("popup_unlimited_lives_description",
                                                             Realms::getRealmLocalizedName(_targetRealm), minutes));
        _view->setElementText(MINUTES_TEXT, numberToString(minutes));
        _view->setElementText(PRICE_TEXT, numberToString(_price));
        _view->setElementVisible(MAIN_BUTTON, _price == 0);
        _view->setElementVisible(PRICE_BUTTON, _price > 0);
    }
    DialogMobile::prepare(params);
}

void UnlimitedLives::activate() {
    DialogMobile::activate();
    onTap("interactiveLayer.buttonClose", callback(this, &UnlimitedLives::closeByButton));
    // The same price test as in prepare(), so the tap is bound to the button that was made
    // visible.
    onTap(_price == 0 ? MAIN_BUTTON : PRICE_BUTTON, callback(this, &UnlimitedLives::accept));
    unlimitedShow().isNeedShow = false;
}

void UnlimitedLives::accept() {
    context().get<Reports>().popupActivity(name(), "ok");
    if (!isSaleMode()) {
        _isUserActed = true;
        closeDialog();
        return;
    }
    context().get<Reports>().setBankCalledFrom("unlimLives");
    context().get<Shop>().buyItem(_shopItemId, 1, callback(this, &UnlimitedLives::onPurchaseReply), "UnlimLives");
}

void UnlimitedLives::onPurchaseReply(const Value& reply) {
    if (Answer::isSuccess(reply) && isSaleMode() && context().flags().currentLevel) {
        const TrackedLevel level = TrackedLevel::current();
        context().get<EconomyReports>().coinsSpend(level.id, level.realm, level.type,
                                                   context().get<Shop>().getItemPrice(_shopItemId), "buyUnlimLives");
    }
    // Closing hangs on updateData() and not on the spending report above: while it returns false,
    // the dialog stays open.
    if (UnlimitedLivesController::updateData(reply)) {
        _isUserActed = true;
        closeDialog();
    }
}

void UnlimitedLives::closeByButton() {
    // Closing the information still counts as acting and may redirect; closing a sale does not.
    _isUserActed = !isSaleMode();
    closeDialog();
}

void UnlimitedLives::onHideComplete() {
    // Settled before the base handler runs and acted on after it; exchange() clears the flag, so
    // one act redirects once.
    const bool goesOn = closeOnHide() && _isRedirect && std::exchange(_isUserActed, false);
    DialogMobile::onHideComplete();
    if (goesOn) {
        redirect();
    }
}

void UnlimitedLives::redirect() {
    context().get<ShopRealms>().goToEpisodeRealm(_targetRealm, "unlimLives");
}

UnlimitedLives::UnlimitedShow& UnlimitedLives::unlimitedShow() {
    return context().one<UnlimitedShow>();
}

} // namespace skyrowan
