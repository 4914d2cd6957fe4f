/*
 * Runs the dialog in which coins are exchanged for soft currency. `showBank` opens it if purchases
 * are available, `prepare` rebuilds the rows from the exchange packs, and `activate` makes them
 * react. A touch leads through `positionTouchHandler` to an exchange, or to the coin bank if the
 * balance is too low. `_isActionAvailable` admits one exchange at a time: it is lowered before the
 * request and raised again on failure or once the reward's flight is over.
 */
#include "game/bank/BankSoftCurrency.h"

#include "engine/display/text/TextField.h"
#include "engine/time/Clock.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/bank/BankPositionSoftCurrency.h"
#include "game/bank/BankRowLayout.h"
#include "game/player/AppUserModel.h"
#include "game/player/exchange/CurrencyExchangeManager.h"
#include "game/server/SoftCurrencyManager.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"
#include "game/shell/sound/Sounds.h"
#include "game/shop/BankFactory.h"
#include "game/shop/ShopMobile.h"
#include "game/shop/panels/BalanceInfoLayerSwitcher.h"
#include "game/shop/panels/BalanceInfoPanel.h"
#include "game/tracking/EconomyReports.h"
#include "game/tracking/Reports.h"
#include "game/tracking/TrackedLevel.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// A present value that is not a number counts as 0.
double popupsNumber(const Value& entry, std::string_view key, double fallback) {
    const Value value = entry[key];
    return value.isAbsent() ? fallback : value.isNumber() ? value.toNumber() : 0;
}

} // namespace

void BankSoftCurrency::showBank(const std::string&) {
    if (!ShopMobile::isPurchaseAvaliable()) {
        AlertMobile::showText("no_connection");
        return;
    }
    context().get<Dialogs>().showDialog(this);
}

Ref<BankConfig> BankSoftCurrency::getConfig() const {
    return BankConfig::of(name());
}

Ref<BankPositionConfig> BankSoftCurrency::getPositionConfig(const BankConfig& config, int index) const {
    return config.positionConfig(index);
}

void BankSoftCurrency::prepare(const Value& params) {
    // Under the coin bank it stays in the stack, and returns when that closes.
    setCloseOnHide(false);
    if (const auto hint = _view ? _view->getTextFieldByName(HINT_TEXT) : nullptr) {
        hint->setText(numberToString(context().one<SoftCurrencyManager>().getNextSoftCurrencyPrize()));
    }
    buildRows();
    updateBalance();
    DialogMobile::prepare(params);
}

void BankSoftCurrency::buildRows() {
    // Rows of an earlier call go first. The list has to be empty by the time new rows are built,
    // since its size decides where each one is placed.
    for (const Ref<BankPositionBase>& position : std::exchange(_positions, {})) {
        position->dispose();
    }
    const BankRowLayout layout(_view, ROW_TEMPLATE);
    if (!layout.hasRows()) {
        return;
    }
    const std::vector<Ref<CurrencyExchangeItem>> packs = context().one<CurrencyExchangeManager>().getItems();
    const auto config = getConfig();
    _positionsSequence = config->items->sequence;
    _animDelay = config->items->delay;
    // With 6 packs and a configured count of 4, the last 2 packs get no row.
    const std::size_t looked = std::min<std::size_t>(packs.size(), config->items->count);
    for (std::size_t at = 0; at < looked; ++at) {
        // The place is the number of rows built so far, not the pack's position: if the second
        // pack is null, the third takes its place and no gap appears.
        const auto row = packs[at] ? layout.buildRow(static_cast<int>(_positions.size()), *config->items) : nullptr;
        if (!row) {
            continue;
        }
        // The rows share one index, so the handler tells packs apart by the object it receives.
        _positions.push_back(make<BankPositionSoftCurrency>(
            packs[at], row, ROW_INDEX, callback(this, &BankSoftCurrency::positionTouchHandler),
            callback(this, &BankSoftCurrency::onPositionStateChange), getPositionConfig(*config, ROW_INDEX)));
    }
}

void BankSoftCurrency::positionTouchHandler(Object* exchange, int) {
    const Ref<CurrencyExchangeItem> pack = as<CurrencyExchangeItem>(exchange);
    if (!_isActionAvailable || !pack) {
        return;
    }
    // A balance of 90 against a price of 100 opens the coin bank; exactly 100 goes on to the
    // exchange. The flag stays raised on this path, so the rows still react afterwards.
    if (Main::userModel()->balance() < pack->price) {
        context().get<Reports>().setBankCalledFrom("scBank");
        BankFactory::show("scBank");
        return;
    }
    // Lowered before the request, so that an answer arriving during the call can raise it again
    // without being overwritten.
    _isActionAvailable = false;
    context().one<CurrencyExchangeManager>().exchange(pack->id, callback(this, [this, pack] { onExchanged(pack); }),
                                                      callback(this, &BankSoftCurrency::onExchangeFailed));
}

void BankSoftCurrency::onExchanged(const Ref<CurrencyExchangeItem>& pack) {
    const TrackedLevel level = TrackedLevel::current();
    context().get<EconomyReports>().coinsSpend(level.id, level.realm, level.type, pack->price, "exchange");
    // The bonus counts as earned: 100 with a bonus of 20 is reported as 120.
    context().one<SoftCurrencyManager>().trackEarnSoftCurrency(pack->sc + pack->scBonus, 0);
    Log::log("exchangeHC success");
    context().get<Sounds>().playSound("sound_buy");
    flyReward(pack->id);
}

void BankSoftCurrency::onExchangeFailed() {
    Log::log("exchangeHC failed");
    _isActionAvailable = true;
}

// Each way through leads to `endFlight`, at once or by the clock, because after a successful
// exchange the rows ignore touches until then.
void BankSoftCurrency::flyReward(const std::string& packId) {
    if (!_view) {
        endFlight();
        return;
    }
    const std::string group = FLIGHT_GROUP + packId;
    _view->initalizeTweens();
    const double duration = _view->startTweensGroup(group);
    // A negative duration is taken to mean that there is no flight to wait for.
    if (duration < 0) {
        endFlight();
        return;
    }
    const Value entry = Config::getPopupsConfig(_currentViewConfigName);
    const int flights = toInt32(popupsNumber(entry, "countFly", DEFAULT_FLIGHTS));
    const double delay = popupsNumber(entry, "animFlyDelay", DEFAULT_FLIGHT_DELAY);
    // The delayed calls hold this reference, so they keep the view they started with even if
    // `_view` changes.
    const Ref<DialogView> view = _view;
    // The first flight has already started above, so the loop begins at 1: three flights with a
    // delay of 0.2 start at 0, 0.2 and 0.4.
    for (int flight = 1; flight < flights; ++flight) {
        _flight.hold(Clock::main().delayCall(callback(this, [view, group] { view->startTweensGroup(group, {}, true); }),
                                             delay * flight));
    }
    // Three flights, a delay of 0.2 and a duration of 1 free the rows after 0.6 + 1 = 1.6. The
    // lower bound of 0 keeps a negative count from shortening the wait below one duration.
    _flight.hold(
        Clock::main().delayCall(callback(this, &BankSoftCurrency::endFlight), delay * std::max(flights, 0) + duration));
}

void BankSoftCurrency::endFlight() {
    _isActionAvailable = true;
}

void BankSoftCurrency::updateBalance() {
    if (const auto balance = _view ? _view->getTextFieldByName(BALANCE_TEXT) : nullptr) {
        balance->setText(numberToString(Main::userModel()->softCurrencyToDisplay()));
    }
}

void BankSoftCurrency::liftBalancePanels() {
    // Both switchers are created together, so testing the first one is enough, here and in
    // `deactivate`.
    if (!_balanceInfoPanelSwitcher) {
        _balanceInfoPanelSwitcher = BalanceInfoLayerSwitcher::of<BalanceInfoPanel>();
        _balanceSoftInfoPanelSwitcher = BalanceInfoLayerSwitcher::of<BalanceSoftInfoPanel>();
    }
    _balanceInfoPanelSwitcher->prepareBalancePanel();
    _balanceSoftInfoPanelSwitcher->prepareBalancePanel();
}

void BankSoftCurrency::activate() {
    closeOnTap("interactiveLayer.buttonClose");
    for (const Ref<BankPositionBase>& position : _positions) {
        position->activate();
    }
    liftBalancePanels();
    _whileActive.listen(context().bus(), GameEvents::SOFT_CURRENCEY_BALANCE_CHANGED,
                        callback(this, &BankSoftCurrency::updateBalance));
    DialogMobile::activate();
}

void BankSoftCurrency::deactivate() {
    for (const Ref<BankPositionBase>& position : _positions) {
        position->deactivate();
    }
    if (_balanceInfoPanelSwitcher) {
        _balanceInfoPanelSwitcher->removeBalancePanel();
        _balanceSoftInfoPanelSwitcher->removeBalancePanel();
    }
    DialogMobile::deactivate();
}

void BankSoftCurrency::setIsLandscapeOrientation(bool landscape) {
    // A change of orientation lifts the panels again only when the dialog is ready; the base is
    // told in either case.
    if (isReady()) {
        liftBalancePanels();
    }
    DialogMobile::setIsLandscapeOrientation(landscape);
}

} // namespace skyrowan
