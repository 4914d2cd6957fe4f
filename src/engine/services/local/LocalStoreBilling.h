#pragma once

#include "engine/core/Numbers.h"
#include "engine/services/StoreBilling.h"

namespace skyrowan {

class Store;

/// A store that takes no money. It sells what it was offered and keeps what the player owns in its own table of the
/// save file, as a real store keeps it on its servers, so that a purchase outlives a crash until it is consumed. Tests
/// script how it answers.
class LocalStoreBilling : public StoreBilling {
public:
    /// How the store answers the next purchases.
    enum class Answer { Purchase, Defer, Cancel, Fail, Silent };

    static constexpr auto STORE_NAME = "testStore";
    static constexpr auto FAILURE_CODE = "6";

    bool isSupported() const override { return _isSupported; }
    std::string version() const override { return "local"; }
    bool canMakePayments() const override { return true; }
    /// Takes its answers from the host's option `testStore` unless a test has set them; told to stay silent, it also
    /// lists no products.
    void setup(const std::string& publicKey) override;
    void offerForTesting(const std::vector<StoreProduct>& products) override { _catalogue = products; }
    void getProducts(const std::vector<std::string>& productIds,
                     const std::vector<std::string>& subscriptionIds) override;
    bool makePurchase(const std::string& productId, int quantity) override;
    bool finishPurchase(const StorePurchase& purchase) override;
    void consumePurchase(const std::string& productId) override;
    bool canGetPurchases() const override { return true; }
    bool getPurchases() override;
    void answerShouldAddPurchase(bool) override {}
    std::vector<StorePurchase> pendingPurchases() const override { return _deferred; }
    /// There is no store page on a desktop.
    bool canShowProductView() const override { return false; }
    void showProductView(const std::string&) override {}
    std::string appReceipt() const override;
    /// The receipt is made afresh at each reading.
    bool refreshAppReceipt() override { return true; }
    bool supportsPromotions() const override { return true; }
    std::vector<std::string> storeOrder() const override { return _storeOrder; }
    void setStoreOrder(const std::vector<std::string>& productIds) override { _storeOrder = productIds; }
    bool promotionVisibility(const std::string& productId) const override;
    void setPromotionVisibility(const std::string& productId, bool isVisible) override;
    void dispose() override;
    bool isTestStore() const override { return true; }

    void setSupported(bool supported) { _isSupported = supported; }
    void setSetupSucceeds(bool succeeds) { _setupSucceeds = succeeds; }
    /// A store that never answers the product query.
    void setListsProducts(bool lists) {
        _listsProducts = lists;
        _isScripted = true;
    }
    void setAnswer(Answer answer) {
        _answer = answer;
        _isScripted = true;
    }
    /// How long the store takes to answer a purchase.
    void setAnswerDelay(Milliseconds delay) {
        _answerDelay = delay;
        _isScripted = true;
    }
    /// The deferred purchases go through.
    void completeDeferred();
    /// What the player owns and has not consumed.
    std::vector<StorePurchase> owned() const;
    int consumedCount() const;

private:
    Store& table() const;
    void setOwned(const std::vector<StorePurchase>& purchases) const;
    StorePurchase newPurchase(const std::string& productId) const;
    void answerPurchase(const StorePurchase& purchase);
    void send(EventName name, StoreAnswer answer, Milliseconds delay = 0);
    void readOption();

    std::vector<StoreProduct> _catalogue;
    std::vector<StorePurchase> _deferred;
    std::vector<std::string> _storeOrder;
    std::vector<std::string> _hiddenPromotions;
    Answer _answer = Answer::Purchase;
    Milliseconds _answerDelay = 0;
    bool _isSupported = true;
    bool _setupSucceeds = true;
    bool _listsProducts = true;
    bool _isSetup = false;
    bool _isScripted = false;
};

} // namespace skyrowan
