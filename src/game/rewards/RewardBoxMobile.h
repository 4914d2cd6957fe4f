#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

/// Shows the coins of a piggy bank, flies them to the balance, and resumes what follows the win.
class RewardBoxMobile : public DialogMobile {
public:
    void activate() override;
    /// Collects the coins.
    void closeDialog() override;

protected:
    void prepare(const Value& params) override;

private:
    void flyToBalance(DisplayObject* prize);
    void finish();

    bool _isCollected = false;
};

} // namespace skyrowan
