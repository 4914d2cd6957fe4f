#pragma once

#include "game/bank/BankMain.h"

namespace skyrowan {

/// The coin bank whose rows are bought by a touch.
class BankDialogMobile : public BankMain {
public:
    static constexpr auto CLASS = ClassName{"dialogs.mobile.bank::BankDialogMobile"};

    void activate() override;

protected:
    PositionMaker positionClass() const override;
    void positionTouchHandler(Object* product, int index) override;
};

} // namespace skyrowan
