#pragma once

#include "game/ui/dialogs/DialogMobile.h"

#include <string_view>

namespace skyrowan {

/// Tells the player that a payment made through the social network's payment dialog went through, or that it is
/// still being processed.
class PaymentResultDialog : public DialogMobile {
public:
    static constexpr auto CLASS = ClassName{"dialogs.mobile.bank::PaymentResultDialog"};
    static constexpr auto COMPLETED = "completed";
    static constexpr auto STATE_INITIATED = "initiated";

    /// Opens a result dialog at once for the payment's status.
    static void show(std::string_view status);

    void activate() override;

protected:
    /// Takes the payment's status.
    void prepare(const Value& params) override;
};

} // namespace skyrowan
