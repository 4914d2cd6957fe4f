#pragma once

#include "engine/core/Callback.h"

namespace skyrowan {

/// Chooses the player's payment group.
// TODO(shop): everything.
class PaymentGroupsManager {
public:
    static bool playOnNotice() { return false; }
    static void updateCurrentGroupId() {}
    static int currentPlayOnBoosterId() { return 0; }
};

} // namespace skyrowan
