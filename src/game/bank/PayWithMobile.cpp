/*
 * Turns the social network's price points into coin packs for one country and passes the tapped
 * pack back to the network to be bought. initPrices parses the answer and groups the points in
 * _countriesData; buildCombobox lists those countries, and onCountry stores the choice and
 * rebuilds the rows. getPositionsDataVector reads both the map and the chosen country, so without
 * either there are no packs. productAt does the conversion and also needs the user's currency data
 * and a mobile currency with a cost.
 */
#include "game/bank/PayWithMobile.h"

#include "foundation/Log.h"
#include "foundation/config/MainConfig.h"
#include "game/session/Context.h"
#include "game/session/SocialEvents.h"
#include "game/shell/Frame.h"
#include "game/shell/UserModel.h"
#include "game/shell/social/Social.h"
#include "game/shell/social/SocialFront.h"
#include "game/shell/texts/Language.h"
#include "game/shop/billing/CurrencyItem.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/widgets/Combobox.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

/// Whole coins, a part rounded up.
double wholeCoins(double coins) {
    return std::ceil(coins);
}

} // namespace

void PayWithMobile::open() {
    context().one<PayWithMobile>().initCash(false);
}

void PayWithMobile::initCash(bool isSilent) {
    _isSilent = isSilent;
    // Loaded prices are not enough: with no country chosen getPositionsDataVector gives nullopt,
    // and the player gets the alert. The flag is then cleared and stays so until initPrices
    // accepts an answer.
    if (_isPricesReady && getPositionsDataVector()) {
        showDialog();
        return;
    }
    // Unlike the coin bank it neither asks the store nor waits: its prices come only with the social network's.
    _isPricesReady = false;
    AlertMobile::showText("payment_unavailable");
}

void PayWithMobile::initPrices() {
    // The wait is ended before the answer is looked at, so the early return for a bad answer
    // leaves no locker or listener behind.
    cancelGoodsTimeout();
    context().get<Dialogs>().hideLoadingLocker();
    _pricesListener.cancel();
    Social* social = context().get<SocialFront>().connector();
    Ref<PaymentMobilePricepoints> info;
    // An exception while the record is built counts as an answer without price points: it is
    // logged and the bank is not shown.
    try {
        info = make<PaymentMobilePricepoints>(social ? social->mobilePaymentsInfo : Value());
    } catch (const std::exception&) {
        info = nullptr;
    }
    // Emptied before the check, so a bad answer also drops the countries of an earlier one. If
    // _isPricesReady is still true from then, initCash finds no packs and shows the alert.
    _countriesData.clear();
    if (!info || info->pricepoints.empty()) {
        Log::error("PayWithMobile | initPrices | Invalid mobilePaymentsInfo.");
        return;
    }
    for (const Ref<PricepointContract>& point : info->pricepoints) {
        // Null points are kept out of the map here; PricepointContract::compare dereferences both
        // its arguments and relies on that.
        if (point && !point->country.empty()) {
            _countriesData[point->country].push_back(point);
        }
    }
    _isPricesReady = true;
    showDialog();
}

void PayWithMobile::onTimeout() {
    _pricesListener.cancel();
    context().get<Dialogs>().hideLoadingLocker();
    AlertMobile::showText("payment_unavailable");
}

void PayWithMobile::prepare(const Value& params) {
    buildCombobox();
    BankDialogMobile::prepare(params);
}

void PayWithMobile::buildCombobox() {
    if (_combobox) {
        // The member is emptied before release runs, so it never refers to a combobox that is
        // being released.
        std::exchange(_combobox, nullptr)->release();
    }
    if (!_view) {
        return;
    }
    _combobox = make<Combobox>(_view.get(), COMBOBOX_NAME, Combobox::plainItemViews(),
                               callback(this, &PayWithMobile::onCountry));
    std::vector<Ref<ComboboxItemData>> items;
    // A country without a translation shows its raw key. The item's data is the key in either
    // case, and onCountry reads it back to find the points.
    for (const auto& [country, points] : _countriesData) {
        if (!points.empty()) {
            const std::string text = Language::getText(country);
            items.push_back(make<ComboboxItemData>(text.empty() ? country : text, Value(country)));
        }
    }
    // The map is ordered by key, while the player reads captions, so the items are sorted again.
    // Equal captions stay in key order.
    std::ranges::stable_sort(items, [](const auto& a, const auto& b) { return a->caption() < b->caption(); });
    _combobox->setItems(items);
    // Selects the earlier choice again, as the new combobox knows nothing of it.
    for (const Ref<ComboboxItemData>& item : items) {
        if (!_currentCountry.empty() && item->data().toString() == _currentCountry) {
            _combobox->setCurrentItem(item);
        }
    }
}

void PayWithMobile::onCountry(ComboboxItemData* item) {
    if (!item || item->data().toString().empty()) {
        return;
    }
    // Stored before the rows are built, since getPositionsDataVector reads it. The base's activate
    // is then called by name because this class's own override would activate the combobox once
    // more.
    _currentCountry = item->data().toString();
    buildRows();
    BankDialogMobile::activate();
    if (_view) {
        _view->activateTweens();
    }
}

std::optional<std::vector<Ref<CurrencyItem>>> PayWithMobile::getPositionsDataVector() const {
    const auto found = _countriesData.find(_currentCountry);
    if (_currentCountry.empty() || found == _countriesData.end() || found->second.empty()) {
        return std::nullopt;
    }
    // A copy is sorted, so the map keeps the order of the answer. Payouts of 1, 10 and 5 become
    // 10, 5 and 1, and productAt counts on this order when it looks at the next point.
    std::vector<Ref<PricepointContract>> points = found->second;
    std::ranges::stable_sort(points, &PricepointContract::compare);
    std::vector<Ref<CurrencyItem>> products;
    for (std::size_t index = 0; index < points.size(); ++index) {
        if (const Ref<CurrencyItem> product = productAt(points, index)) {
            products.push_back(product);
        }
    }
    // An empty list is given as nullopt, so callers have one case to test.
    return products.empty() ? std::nullopt : std::optional(products);
}

// Makes the pack for the point at index, which must lie within points, or returns null when that
// point gets no row. The cost is checked for zero because it is the divisor below.
Ref<CurrencyItem> PayWithMobile::productAt(const std::vector<Ref<PricepointContract>>& points,
                                           std::size_t index) const {
    const Ref<PricepointContract>& point = points[index];
    const auto& profile = Frame::userModel();
    if (!point || !profile || profile->currency.isNull() || !_mobileCurrency || _mobileCurrency->cost == 0) {
        return nullptr;
    }
    // A payout of 4.9 at a cost of 0.25 is 19.6, which becomes 20 coins.
    const double coins = wholeCoins(point->payout_base_amount / _mobileCurrency->cost);
    if (index + 1 < points.size()) {
        const Ref<PricepointContract>& nextPoint = points[index + 1];
        const double next = nextPoint && nextPoint->payout_base_amount > 0 ? nextPoint->payout_base_amount : 0;
        const double nextCoins =
            wholeCoins(next * profile->currency["usd_exchange"].toNumber() / _mobileCurrency->cost);
        if (nextCoins == coins) {
            return nullptr;
        }
    }
    const auto product = make<CurrencyItem>();
    // Packs made here share the mobile currency's id; the price point's id in iapKey is what tells
    // them apart when one is bought.
    product->id = _mobileCurrency->id;
    product->cost = point->payer_amount;
    product->value = coins;
    product->iapKey = point->pricepoint_id;
    // The row shows the coins and the carrier's price, which the store would otherwise have written.
    product->iapTitle = numberToString(coins);
    // An amount of 4.9 in EUR reads "4.90 EUR".
    product->iapPrice = fmt::format("{:.2f} {}", point->payer_amount, point->currency);
    return product;
}

void PayWithMobile::positionTouchHandler(Object* row, int) {
    // The row arrives as a plain Object, so one that is not a CurrencyItem gives null and the tap
    // is ignored, as it is without a connector.
    auto* product = dynamic_cast<CurrencyItem*>(row);
    Social* social = context().get<SocialFront>().connector();
    if (!product || !social) {
        return;
    }
    const std::string productId = numberToString(product->id);
    const std::string address = MainConfig::setting("paymentOG") + "object" + productId + ".html";
    social->buyItem(productId, Value(product->value), address, toInt32(product->value), product->iapKey);
    registerPurchaseListeners();
}

void PayWithMobile::activate() {
    // The combobox belongs to this class and not to the base, so it is switched on and off by
    // hand. It is null if prepare had no view.
    if (_combobox) {
        _combobox->activate();
    }
    BankDialogMobile::activate();
}

void PayWithMobile::deactivate() {
    if (_combobox) {
        _combobox->deactivate();
    }
    BankDialogMobile::deactivate();
}

void PayWithMobile::closeDialog() {
    // Unlike the coin bank it records no close and offers nothing after it.
    DialogMobile::closeDialog();
}

} // namespace skyrowan
