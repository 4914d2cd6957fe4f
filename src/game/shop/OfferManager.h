#pragma once

#include "engine/core/Callback.h"

namespace skyrowan {

/// Chooses and shows the special offers.
// TODO(shop): everything.
class OfferManager {
public:
    void updateOfferSettingsProvider() {}
    void showAtferStartGame(int) {}
    void showAfterLoose(int /*lastAvailableLevel*/) {}
    void showAfterBankClose(int /*lastAvailableLevel*/, bool /*isBought*/) {}
};

} // namespace skyrowan
