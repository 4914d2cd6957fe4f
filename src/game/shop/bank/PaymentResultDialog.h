#pragma once

#include "foundation/Log.h"

#include <string_view>

namespace skyrowan {

/// Tells the player how a purchase made through the social network's payment dialog stands.
// TODO(shop): the dialog itself; until then the state is only logged.
class PaymentResultDialog {
public:
    static constexpr auto STATE_INITIATED = "initiated";

    static void show(std::string_view state) { Log::info("PaymentResultDialog | " + std::string(state)); }
};

} // namespace skyrowan
