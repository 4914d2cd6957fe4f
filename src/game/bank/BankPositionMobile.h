#pragma once

#include "game/bank/BankPositionBase.h"

namespace skyrowan {

/// A row of the coin bank that is bought by a touch: its buy button shows the price.
class BankPositionMobile : public BankPositionBase {
protected:
    void updatePriceString(const std::string& price) override;
};

} // namespace skyrowan
