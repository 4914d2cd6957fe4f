#pragma once

#include "engine/core/Callback.h"
#include "foundation/Log.h"

#include <string_view>

namespace skyrowan {

/// Chooses and shows the special offers.
// TODO(shop): the offer settings, the product choice by location and the counters; until then the manager never
// becomes ready, and each trigger does what it does while not ready.
class OfferManager {
public:
    void updateOfferSettingsProvider() {}
    void showAtferStartGame(int /*lastAvailableLevel*/) { notReady("showAtferStartGame"); }
    void showAfterLoose(int /*lastAvailableLevel*/) { notReady("showAfterLoose"); }
    void showAfterBankClose(int /*lastAvailableLevel*/, bool /*isBought*/) { notReady("showAfterBankClose"); }

private:
    static void notReady(std::string_view operation) { Log::info("OfferManager |", operation, "| isReady=false"); }
};

} // namespace skyrowan
