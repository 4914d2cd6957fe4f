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
};

} // namespace skyrowan
