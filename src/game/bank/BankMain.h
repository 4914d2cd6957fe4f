#pragma once

#include "game/bank/BankPositionBase.h"
#include "game/ui/dialogs/DialogMobile.h"

#include <optional>
#include <vector>

namespace skyrowan {

class BalanceInfoLayerSwitcher;
class BaseUIProperties;
class CurrencyItem;
class DelayedCall;
class Timer;

/// The coin bank: lists the store's coin packs, dearest first, buys the one touched through the store, and shows the
/// coin balance above itself. One object serves the whole run, and keeps its prices once the store has told them.
class BankMain : public DialogMobile {
public:
    static constexpr int TYPE_ITEM_DEFAULT = 0;
    static constexpr int TYPE_ITEM_BEST_VALUE = 1;
    static constexpr int TYPE_ITEM_MOST_POPULAR = 2;
    static constexpr int TYPE_ITEM_MOBILE_PRICE = 3;
    static constexpr double GOODS_TIMEOUT_SECONDS = 10;
    static constexpr auto ROW_TEMPLATE = "interactiveLayer.bankItem";
    static constexpr auto BALANCE_TEXT = "interactiveLayer.inBankCoins.numberOfCoins";
    static constexpr auto TEST_STORE_NOTICE = "interactiveLayer.testStoreNotice";

    void construct(const std::string& customViewName = {}, bool isAdditionalName = false);

    void showBank(const std::string& openedFrom);
    /// Loads the prices without showing anything.
    void initData();
    void initCash(bool isSilent);
    /// From the server's price list, as the browser's bank takes it.
    void initPricesWeb(const Value& reply);

    void activate() override;
    void deactivate() override;
    void closeDialog() override;
    void forceHide() override;
    void setIsLandscapeOrientation(bool landscape) override;

    const std::vector<Ref<BankPositionBase>>& positions() const { return _positions; }
    /// None until the prices are known.
    const std::optional<std::vector<Ref<CurrencyItem>>>& products() const { return _products; }

protected:
    using PositionMaker = Ref<BankPositionBase> (*)(CurrencyItem*, DisplayObjectContainer*, int,
                                                    BankPositionBase::TouchHandler, BankPositionBase::StateHandler,
                                                    BankPositionConfig*);

    void prepare(const Value& params) override;
    void onHideComplete() override;
    virtual PositionMaker positionClass() const;
    /// With the pack, or the exchange, and the row index.
    virtual void positionTouchHandler(Object* product, int index) {
        (void)product;
        (void)index;
    }
    void buyItem(CurrencyItem* product);
    /// The packs of the rows; the store's goods by their prices.
    virtual std::optional<std::vector<Ref<CurrencyItem>>> getPositionsDataVector() const { return _products; }
    /// A failure told by the social network shows an alert; a purchase marks the bank as bought from.
    void registerPurchaseListeners();
    /// Through the dialog manager, unless silent.
    virtual void showDialog();
    void buildRows();
    /// Stops waiting for the store's goods.
    void cancelGoodsTimeout();
    bool _isPricesReady = false;
    bool _isSilent = true;

private:
    void onGoodsLoaded(const Value& data);
    void takePrices(const std::vector<Ref<CurrencyItem>>& goods);
    void onGoodsTimeout();
    void disposeRows();
    void registerRowTweens(DisplayObject* row, const BaseUIProperties* description);
    void onPositionStateChange(bool isOver);
    void startHighlight();
    void stopHighlight();
    void highlightStep();
    void blinkNext();
    void updateBalance();
    void refreshRows();
    void onPurchased();
    void onBrowserPaymentFailed();
    void removePurchaseListeners();
    void getFreeItem(CurrencyItem* product);
    void onFreeVideoEnd(bool isRewarded);
    void onFreeVideoFailed();
    void closeByButton();
    void close(bool isByPlayer);

    std::optional<std::vector<Ref<CurrencyItem>>> _products;
    std::vector<Ref<BankPositionBase>> _positions;
    std::vector<int> _highlightSequence;
    double _highlightDelay = 0;
    std::size_t _sequenceEntry = 0;
    Ref<DelayedCall> _highlight;
    Ref<Timer> _timeout;
    Ref<BalanceInfoLayerSwitcher> _balancePanel;
    Ref<CurrencyItem> _freeProduct;
    Scope _purchaseListeners;
    Scope _goodsListener;
    bool _isBought = false;
    bool _isClosedByPlayer = false;
    bool _isBlinking = false;
};

} // namespace skyrowan
