#pragma once

#include "foundation/records/Record.h"
#include "game/bank/BankDialogMobile.h"

#include <map>
#include <vector>

namespace skyrowan {

class Combobox;
class ComboboxItemData;
class CurrencyItem;

/// One price point of the carrier's payment service.
class PricepointContract : public Record<PricepointContract> {
public:
    static void describe(Members<PricepointContract>& members) {
        members.field("pricepoint_id", &PricepointContract::pricepoint_id);
        members.field("payer_amount", &PricepointContract::payer_amount);
        members.field("payout_base_amount", &PricepointContract::payout_base_amount);
        members.field("currency", &PricepointContract::currency);
        members.field("country", &PricepointContract::country);
    }

    /// The larger payout first.
    static bool compare(const Ref<PricepointContract>& a, const Ref<PricepointContract>& b) {
        return a->payout_base_amount > b->payout_base_amount;
    }

    std::string pricepoint_id;
    double payer_amount = 0;
    double payout_base_amount = 0;
    std::string currency;
    std::string country;
};

/// The price points that the social network's page answered with.
class PaymentMobilePricepoints : public Record<PaymentMobilePricepoints> {
public:
    static void describe(Members<PaymentMobilePricepoints>& members) {
        members.field("user_currency", &PaymentMobilePricepoints::user_currency);
        members.field("predicted_mobile_country", &PaymentMobilePricepoints::predicted_mobile_country);
        members.field("pricepoints", &PaymentMobilePricepoints::pricepoints);
    }

    std::string user_currency;
    std::string predicted_mobile_country;
    std::vector<Ref<PricepointContract>> pricepoints;
};

/// The bank that bills the phone's carrier: the player picks a country, and its price points become coin packs that
/// the social network sells. Only the browser's social network has price points; without them it says that this
/// way of paying is unavailable.
class PayWithMobile : public BankDialogMobile {
public:
    static constexpr auto CLASS = ClassName{"dialogs.mobile.bank::PayWithMobile"};
    static constexpr auto COMBOBOX_NAME = "interactiveLayer.bgOfList";

    /// Opens the bank, or says that it is unavailable.
    static void open();

    void initCash(bool isSilent);
    /// Takes the social network's answer of price points, and shows the bank unless silent.
    void initPrices();
    bool isPricesReady() const { return _isPricesReady; }

    const Ref<CurrencyItem>& mobileCurrency() const { return _mobileCurrency; }
    void setMobileCurrency(Ref<CurrencyItem> product) { _mobileCurrency = std::move(product); }
    const std::string& currentCountry() const { return _currentCountry; }
    Combobox* combobox() const { return _combobox.get(); }

    void activate() override;
    void deactivate() override;
    void closeDialog() override;

protected:
    void prepare(const Value& params) override;
    std::optional<std::vector<Ref<CurrencyItem>>> getPositionsDataVector() const override;
    void positionTouchHandler(Object* product, int index) override;

private:
    void buildCombobox();
    void onCountry(ComboboxItemData* item);
    void onTimeout();
    Ref<CurrencyItem> productAt(const std::vector<Ref<PricepointContract>>& points, std::size_t index) const;

    Ref<Combobox> _combobox;
    Ref<CurrencyItem> _mobileCurrency;
    std::map<std::string, std::vector<Ref<PricepointContract>>> _countriesData;
    std::string _currentCountry;
    Scope _pricesListener;
};

} // namespace skyrowan
