#pragma once

#include "game/bank/BankMain.h"

namespace skyrowan {

/// The coin bank whose rows a touch selects, and whose foot button buys the selection.
class BankDialog : public BankMain {
public:
    static constexpr auto CLASS = ClassName{"dialogs.mobile.bank::BankDialog"};
    static constexpr auto BUY_BUTTON = "interactiveLayer.buttonBuyBottom";

    void activate() override;

protected:
    PositionMaker positionClass() const override;
    void positionTouchHandler(Object* product, int index) override;

private:
    void buySelected();

    Ref<CurrencyItem> _current;
};

} // namespace skyrowan
