/*
 * Runs the coin bank from the loading of prices to the close. Opening uses the prices already
 * held, then those Billing holds, and otherwise waits for GOODS_LOADED; each way ends in
 * showDialog, which stays quiet for a silent load. Preparation builds the rows from the sorted
 * products, activation brings them to life, and a subclass decides whether a touch leads to
 * buyItem. Balance changes and finished videos check the rows against Billing again. Hiding
 * disposes the rows and purchase listeners, while the products stay for the next opening.
 */
#include "game/bank/BankMain.h"

#include "engine/display/text/TextField.h"
#include "engine/time/Chance.h"
#include "engine/time/Clock.h"
#include "engine/time/DelayedCall.h"
#include "engine/time/Timer.h"
#include "foundation/Log.h"
#include "game/ads/Ads.h"
#include "game/bank/BankRowLayout.h"
#include "game/bank/PayWithMobile.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/boosters/BoosterRegistry.h"
#include "game/server/TransportManager.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/session/SocialEvents.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shell/social/SocialFront.h"
#include "game/shell/views/records/BaseUIProperties.h"
#include "game/shop/Billing.h"
#include "game/shop/OfferManager.h"
#include "game/shop/billing/CurrencyItem.h"
#include "game/shop/panels/BalanceInfoLayerSwitcher.h"
#include "game/shop/panels/BalanceInfoPanel.h"
#include "game/tracking/EconomyReports.h"
#include "game/tracking/TessaryManager.h"
#include "game/tracking/TrackedLevel.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr int SINGLE_TARGET_BOOSTER = 1;
constexpr auto UNAVAILABLE = "payment_unavailable";
constexpr auto MOBILE_PAY_BUTTON = "interactiveLayer.buttonMobilePay";

bool isSingleTargetBoosterArmed() {
    const auto booster = BoosterRegistry::getBoosterByType(SINGLE_TARGET_BOOSTER);
    return booster && booster->activated();
}

void sortByPrice(std::vector<Ref<CurrencyItem>>& products) {
    // The sort is stable, so packs that compare equal keep the order in which they came.
    std::ranges::stable_sort(products, [](const Ref<CurrencyItem>& a, const Ref<CurrencyItem>& b) {
        return CurrencyItem::compare(*a, *b) < 0;
    });
}

} // namespace

void BankMain::construct(const std::string& customViewName, bool isAdditionalName) {
    DialogMobile::construct(customViewName, isAdditionalName);
}

// Opening

void BankMain::showBank(const std::string&) {
    if (!TransportManager::isOnline()) {
        AlertMobile::showText(UNAVAILABLE);
        return;
    }
    // An armed single-target booster keeps the bank closed, without an alert.
    if (isSingleTargetBoosterArmed()) {
        return;
    }
    initCash(false);
}

void BankMain::initData() {
    if (TransportManager::isOnline()) {
        initCash(true);
    }
}

void BankMain::initCash(bool isSilent) {
    // showDialog reads this flag when the prices arrive, so the latest call decides: a silent load
    // still under way opens the bank once showBank has asked for it.
    _isSilent = isSilent;
    // A list that turned out empty counts as no prices, and the search goes on below.
    if (_isPricesReady && _products && !_products->empty()) {
        showDialog();
        return;
    }
    _isPricesReady = false;
    if (const auto& goods = context().get<Billing>().marketGoods(); goods && !goods->empty()) {
        takePrices(*goods);
        return;
    }
    // Dropping the earlier listener first keeps one answer from being handled twice after repeated
    // requests.
    _goodsListener.cancel();
    _goodsListener.listen(context().bus(), GameEvents::GOODS_LOADED, callback(this, &BankMain::onGoodsLoaded));
    // The locker and the timer are for a player who waits; a silent load starts neither.
    if (TransportManager::isOnline() && !_isSilent) {
        context().get<Dialogs>().showLoadingLocker();
        // A timer left from an earlier request would end the new wait too soon.
        if (_timeout) {
            _timeout->cancel();
        }
        _timeout = &Timer::after(static_cast<Milliseconds>(GOODS_TIMEOUT_SECONDS * 1000),
                                 callback(this, &BankMain::onGoodsTimeout));
    }
    // The listener and the timer stand before the request, so even an answer given within this
    // call is caught.
    context().get<Billing>().initGoods();
}

// Touches the timer alone; the loading locker and the goods listener stay as they are.
void BankMain::cancelGoodsTimeout() {
    if (const Ref<Timer> timeout = std::exchange(_timeout, nullptr)) {
        timeout->cancel();
    }
}

// The goods listener stays in place, so a late answer still fills the prices, and opens the bank
// if the last request was not silent.
void BankMain::onGoodsTimeout() {
    _timeout = nullptr;
    context().get<Dialogs>().hideLoadingLocker();
    AlertMobile::showText(UNAVAILABLE);
}

void BankMain::onGoodsLoaded(const Value& data) {
    // The timer and the locker were put up together, so a pending timer tells that there is a
    // locker to hide.
    if (const Ref<Timer> timeout = std::exchange(_timeout, nullptr)) {
        timeout->cancel();
        context().get<Dialogs>().hideLoadingLocker();
    }
    _goodsListener.cancel();
    const auto goods = data["goods"].to<std::vector<Ref<CurrencyItem>>>();
    if (goods.empty()) {
        // Whoever asked for the bank waits for it: an answer without goods must not leave them waiting silently.
        if (!_isSilent) {
            AlertMobile::showText(UNAVAILABLE);
        }
        return;
    }
    takePrices(goods);
}

void BankMain::takePrices(const std::vector<Ref<CurrencyItem>>& goods) {
    std::vector<Ref<CurrencyItem>> products;
    // Null entries must go here, because the sort dereferences every pointer; goods of other kinds
    // are not sold in this bank.
    std::ranges::copy_if(goods, std::back_inserter(products),
                         [](const Ref<CurrencyItem>& item) { return item && item->iapType == Billing::TYPE_BANK; });
    sortByPrice(products);
    _products = std::move(products);
    _isPricesReady = true;
    showDialog();
}

void BankMain::initPricesWeb(const Value& reply) {
    // A reply without a true success changes nothing, and prices taken earlier stay in use.
    if (reply["success"] != Value(true)) {
        return;
    }
    const Value currency = reply["currency"];
    if (!currency.isList()) {
        // Only the ready flag falls: the old products remain, but the next initCash looks for
        // prices again.
        _isPricesReady = false;
        Log::error("Bank | initPrices | Parameter 'data' has no valid property 'currency'");
        return;
    }
    std::vector<Ref<CurrencyItem>> products;
    for (const Value& entry : currency.items()) {
        const auto item = make<CurrencyItem>(entry);
        // The carrier-billing product is its own bank's, and no row here.
        if (item->type == TYPE_ITEM_MOBILE_PRICE) {
            context().one<PayWithMobile>().setMobileCurrency(item);
        } else {
            products.push_back(item);
        }
    }
    sortByPrice(products);
    _products = std::move(products);
    _isPricesReady = true;
    context().get<Dialogs>().hideLoadingLocker();
    showDialog();
}

void BankMain::showDialog() {
    if (!_isSilent) {
        context().get<Dialogs>().showDialog(this);
    }
}

// Preparation and rows

void BankMain::prepare(const Value& params) {
    // The carrier payment parts are hidden at each preparation, and activate gives the button a
    // tap only if it has become visible since. A layout may lack any of them.
    for (const char* name : {MOBILE_PAY_BUTTON, "interactiveLayer.textBorderCards", "interactiveLayer.iconCards"}) {
        if (_view && _view->getDisplayByName(name)) {
            _view->setElementVisible(name, false);
        }
    }
    if (_view && _view->getDisplayByName(TEST_STORE_NOTICE)) {
        _view->setElementVisible(TEST_STORE_NOTICE, context().get<Billing>().isTestStore());
    }
    buildRows();
    updateBalance();
    DialogMobile::prepare(params);
}

BankMain::PositionMaker BankMain::positionClass() const {
    return [](CurrencyItem* product, DisplayObjectContainer* view, int index, BankPositionBase::TouchHandler onTouch,
              BankPositionBase::StateHandler onState, BankPositionConfig* config) -> Ref<BankPositionBase> {
        return make<BankPositionBase>(product, view, index, std::move(onTouch), std::move(onState), config);
    };
}

void BankMain::disposeRows() {
    stopHighlight();
    // The exchange empties _positions before the first row is disposed, so nothing called from
    // there finds a row that is going, while the temporary keeps the rows alive for the loop.
    for (const Ref<BankPositionBase>& position : std::exchange(_positions, {})) {
        position->dispose();
    }
}

void BankMain::buildRows() {
    disposeRows();
    const BankRowLayout layout(_view, ROW_TEMPLATE);
    const auto rows = getPositionsDataVector();
    if (!layout.hasRows() || !rows) {
        return;
    }
    const std::vector<Ref<CurrencyItem>> products = *rows;
    const auto config = BankConfig::of(name());
    _highlightSequence = config->items->sequence;
    _highlightDelay = config->items->delay;
    int paid = 1;
    int placed = 0;
    // The count limits the products looked at, not the rows placed: a null product uses up one of
    // them. It leaves no gap on screen, since placed moves on only with a built row.
    const std::size_t shown = std::min<std::size_t>(products.size(), config->items->count);
    for (std::size_t at = 0; at < shown; ++at) {
        CurrencyItem* product = products[at];
        const Ref<DisplayObjectContainer> row = product ? layout.buildRow(placed, *config->items) : nullptr;
        if (!row) {
            continue;
        }
        registerRowTweens(row, layout.description());
        // Paid rows count from 1 and free rows take the configured icon index. With the default 7,
        // the products paid, free, paid get the indexes 1, 7, 2 at the places 0, 1, 2. The index
        // also selects the special look.
        const int index = product->isFree ? config->freeItemIconIndex : paid;
        _positions.push_back(positionClass()(product, row, index, callback(this, &BankMain::positionTouchHandler),
                                             callback(this, &BankMain::onPositionStateChange),
                                             config->positionConfig(index)));
        ++placed;
        paid += product->isFree ? 0 : 1;
    }
}

// Walks the description and the built row side by side, matching children by name, and registers
// each tween with the view. A described child that the row lacks is skipped with all below it.
void BankMain::registerRowTweens(DisplayObject* row, const BaseUIProperties* description) {
    if (!description) {
        return;
    }
    if (description->tween) {
        _view->addTween(description->tween, row);
    }
    auto* container = as<DisplayObjectContainer>(row);
    for (const Ref<BaseUIProperties>& child : description->children) {
        if (DisplayObject* found = container && child ? container->getChildByName(child->name) : nullptr) {
            registerRowTweens(found, child);
        }
    }
}

// Idle animations

void BankMain::onPositionStateChange(bool isOver) {
    // Stopping first in both cases keeps repeated reports from leaving two repeating calls behind.
    // The restart goes on from the sequence entry already reached.
    stopHighlight();
    if (isOver) {
        for (const Ref<BankPositionBase>& position : _positions) {
            position->doButtonIdleAction(false);
        }
    } else {
        startHighlight();
    }
}

void BankMain::startHighlight() {
    // A delay of 0, the default, means no highlight at all.
    if (_highlightDelay > 0) {
        _highlight = &Clock::main().repeatCall(callback(this, &BankMain::highlightStep), _highlightDelay);
    }
}

void BankMain::stopHighlight() {
    if (const Ref<DelayedCall> highlight = std::exchange(_highlight, nullptr)) {
        highlight->cancel();
    }
}

// Puts out the current entry and lights the next, wrapping at the end. With the sequence 0, 2, 1
// the first step puts out row 0 and lights row 2, the second lights row 1 and the third row 0
// again.
void BankMain::highlightStep() {
    if (_highlightSequence.empty()) {
        return;
    }
    const auto light = [this](std::size_t entry, bool isOn) {
        // _sequenceEntry survives a rebuild, so the modulo keeps it inside a sequence that has
        // become shorter. An entry that names no existing row lights nothing but still takes its
        // step.
        const int position = _highlightSequence[entry % _highlightSequence.size()];
        if (position >= 0 && position < static_cast<int>(_positions.size())) {
            _positions[position]->doButtonIdleAction(isOn);
        }
    };
    light(_sequenceEntry, false);
    _sequenceEntry = (_sequenceEntry + 1) % _highlightSequence.size();
    light(_sequenceEntry, true);
}

// Keeps itself going by passing itself as the callback of each row's icon action. The chain ends
// when there are no rows or the dialog is not shown, and the cleared flag lets activate start a
// new one.
void BankMain::blinkNext() {
    if (_positions.empty() || !isShown()) {
        _isBlinking = false;
        return;
    }
    _isBlinking = true;
    // With 5 rows a random 0.5 gives 2.5 and so row 2; the modulo keeps the result inside the list
    // at the upper edge too.
    const auto& position = _positions[toUint32(ShowChance::random() * _positions.size()) % _positions.size()];
    position->doIconIdleAction(callback(this, &BankMain::blinkNext));
}

// Activation

void BankMain::activate() {
    DialogMobile::activate();
    onTap("interactiveLayer.buttonClose", callback(this, &BankMain::closeByButton));
    if (const auto mobilePay = _view ? _view->getDisplayByName(MOBILE_PAY_BUTTON) : nullptr;
        mobilePay && mobilePay->visible()) {
        onTap(mobilePay, callback(&PayWithMobile::open));
    }
    for (const Ref<BankPositionBase>& position : _positions) {
        position->activate();
    }
    // A chain from an earlier activation may still be running, and a second start would make two
    // rows blink at once.
    if (!_isBlinking) {
        blinkNext();
    }
    if (!_balancePanel) {
        _balancePanel = BalanceInfoLayerSwitcher::of<BalanceInfoPanel>();
    }
    _balancePanel->prepareBalancePanel();
    // A changed balance can follow a purchase, so the rows are checked against Billing as well as
    // the text renewed.
    _whileActive.listen(context().bus(), GameEvents::BALANCE_CHANGED, callback(this, [this] {
                            updateBalance();
                            refreshRows();
                        }));
}

void BankMain::deactivate() {
    DialogMobile::deactivate();
    for (const Ref<BankPositionBase>& position : _positions) {
        position->deactivate();
    }
    if (_balancePanel) {
        _balancePanel->removeBalancePanel();
    }
}

void BankMain::setIsLandscapeOrientation(bool landscape) {
    // The panel is first made in activate, so an earlier turn of the screen has nothing to lay
    // out.
    if (_balancePanel && isReady()) {
        _balancePanel->prepareBalancePanel();
    }
    DialogMobile::setIsLandscapeOrientation(landscape);
}

// Balance and rows

void BankMain::updateBalance() {
    if (const auto balance = _view ? _view->getTextFieldByName(BALANCE_TEXT) : nullptr) {
        balance->setText(numberToString(Main::userModel()->balance()));
    }
}

// Removes the rows whose product Billing no longer has, and moves the others up to close the gaps.
// A row without a key is kept.
void BankMain::refreshRows() {
    bool hasRemoved = false;
    for (auto position = _positions.begin(); position != _positions.end();) {
        (*position)->checkPosition();
        const auto key = (*position)->currencyKey();
        if (!key || context().get<Billing>().hasCurrencyItem(*key)) {
            ++position;
            continue;
        }
        (*position)->remove();
        // The product leaves the kept list too, or the next buildRows would bring its row back.
        if (_products) {
            const auto found = std::ranges::find(*_products, *key, &CurrencyItem::iapKey);
            if (found != _products->end()) {
                _products->erase(found);
            }
        }
        position = _positions.erase(position);
        hasRemoved = true;
    }
    if (!hasRemoved || !_view) {
        return;
    }
    const auto config = BankConfig::of(name());
    for (std::size_t at = 0; at < _positions.size(); ++at) {
        if (DisplayObjectContainer* row = _positions[at]->view()) {
            // Places count from 0: with firstY 0.1, distance 0.12 and a view 1000 high, the third
            // row lands at 340. The rows keep the indexes they were built with.
            row->setY((config->items->firstY + at * config->items->distance) * _view->unscaledHeight());
        }
    }
}

// Buying

void BankMain::buyItem(CurrencyItem* product) {
    if (product->isFree) {
        getFreeItem(product);
        return;
    }
    // The listeners come before the purchase, so that an outcome reported within makePurchase is
    // heard.
    registerPurchaseListeners();
    context().get<Billing>().makePurchase(product->iapKey);
    const TrackedLevel level = TrackedLevel::current();
    // The pack's coins are read from its title: a title of "5000" with a bonusValue of 500 reports
    // 5500.
    const double coins = product->bonusValue + parseInt(product->iapTitle);
    context().get<EconomyReports>().clickCoinsBuy(level.id, level.realm, level.type, toUint32(coins), "bank");
}

void BankMain::registerPurchaseListeners() {
    // Emptying the scope first lets each purchase register again without hearing one event twice.
    _purchaseListeners.cancel();
    _purchaseListeners.listen(context().bus(), GameEvents::IAP_ITEM_PURCHASED, callback(this, &BankMain::onPurchased));
    // Without a connector there is no payment failure to listen for, and only the purchase is
    // heard.
    if (Social* social = context().get<SocialFront>().connector()) {
        _purchaseListeners.listen(social, SocialEvents::PAYMENT_FAIL,
                                  callback(this, &BankMain::onBrowserPaymentFailed));
    }
}

void BankMain::onPurchased() {
    // onHideComplete reads this to leave out the interstitial and to tell OfferManager about the
    // purchase.
    _isBought = true;
}

void BankMain::onBrowserPaymentFailed() {
    AlertMobile::showText("payment_fail");
}

void BankMain::removePurchaseListeners() {
    _purchaseListeners.cancel();
}

void BankMain::getFreeItem(CurrencyItem* product) {
    if (!TransportManager::isOnline()) {
        AlertMobile::showText("popup_error_ads");
        return;
    }
    if (!context().get<Ads>().isAllowedInLocation("bank")) {
        return;
    }
    // The reference keeps the product alive during the video, even if refreshRows drops its row
    // meanwhile.
    _freeProduct = product;
    context().get<Ads>().showRewardVideoByEventType("bank", callback(this, &BankMain::onFreeVideoEnd),
                                                    callback(this, &BankMain::onFreeVideoFailed));
}

void BankMain::onFreeVideoEnd(bool isRewarded) {
    // The exchange clears the pending product with or without a reward, so a repeated callback
    // charges nothing.
    if (const Ref<CurrencyItem> product = std::exchange(_freeProduct, nullptr); product && isRewarded) {
        context().get<Billing>().chargeFreeBankItem(*product);
    }
    refreshRows();
}

void BankMain::onFreeVideoFailed() {
    _freeProduct = nullptr;
    refreshRows();
    AlertMobile::showText("popup_no_ads");
}

// Closing

void BankMain::closeByButton() {
    close(true);
}

void BankMain::closeDialog() {
    close(false);
}

void BankMain::close(bool isByPlayer) {
    // Set before the base closes, since onHideComplete depends on it to decide about the offer.
    _isClosedByPlayer = isByPlayer;
    DialogMobile::closeDialog();
    context().one<TessaryManager>().offer().showBankClose();
}

// Does not set _isClosedByPlayer, so a forced hide by itself leads to no offer from OfferManager.
void BankMain::forceHide() {
    context().one<TessaryManager>().offer().showBankClose();
    DialogMobile::forceHide();
}

void BankMain::onHideComplete() {
    if (!_isBought) {
        context().get<Ads>().showInterstitial("bank_close");
    }
    disposeRows();
    removePurchaseListeners();
    if (_isClosedByPlayer) {
        context().one<OfferManager>().showAfterBankClose(LevelHelper::getLastAvailableLevelId(Realms::REGULAR),
                                                         _isBought);
    }
    DialogMobile::onHideComplete();
    // The same object serves the next opening, so both flags are reset, but only after the
    // advertisement and the offer have used them.
    _isClosedByPlayer = false;
    _isBought = false;
}

} // namespace skyrowan
