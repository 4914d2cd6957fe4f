#pragma once

#include "game/bank/BankPositionBase.h"

namespace skyrowan {

class CurrencyExchangeItem;

/// A row of the soft-currency bank: an exchange of coins for soft currency, bought by its buy button.
class BankPositionSoftCurrency : public BankPositionBase {
public:
    static constexpr int MAX_MARKER = 2;

    void construct(CurrencyExchangeItem* exchange, DisplayObjectContainer* view, int index, TouchHandler onTouch,
                   StateHandler onState, BankPositionConfig* config);

protected:
    void update() override;
    Object* touchedObject() const override;
    DisplayObject* touchTarget() const override;
    void updateCountLabel() override;
    void updatePriceString(const std::string& price) override;
    void updateBestValueLabel() override;
    void updateMostPopularLabel() override;
    void updateBonusLabel() override;

private:
    void showPicture();

    Ref<CurrencyExchangeItem> _exchange;
};

} // namespace skyrowan
