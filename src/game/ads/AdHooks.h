#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Value.h"
#include "game/session/Service.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

/// What the ad rules need of the folders above them: the loading locker, alerts, the no-ads dialogs, the coin bank and
/// the store's goods, the screen of the house advertisement, the rewards' queue that a notification's prizes go to,
/// and the developer's traffic source. The launched game answers it in its context; elsewhere a call does nothing, a
/// question answers no, and a house advertisement ends at once, watched.
class AdHooks : public Service {
public:
    virtual void showLoadingLocker() {}
    virtual void hideLoadingLocker() {}
    /// An alert with the text of the key.
    virtual void alert(const std::string& /*textKey*/) {}
    /// Queues the coin sale of a run without interstitials: the price, then what buying and closing call.
    virtual void queueNoAdsOffer(double /*price*/, Callback<> /*onDisable*/, Callback<> /*onClose*/) {}
    /// The loaded store products of the ad-free game, each a value holding its product record.
    virtual std::vector<Value> noAdsProducts() { return {}; }
    /// Queues the store sale of the ad-free game for one of those products.
    virtual void queueNoAdsProduct(const Value& /*product*/) {}
    /// Opens the coin bank for a shortage at the place.
    virtual void openBank(const std::string& /*place*/) {}
    /// Shows the game's own full-screen advertisement over everything, for `seconds` with a skip after `skipDelay`;
    /// the callback takes whether it was watched to its end.
    virtual void showHouseAd(const std::string& /*kind*/, double /*seconds*/, double /*skipDelay*/,
                             Callback<bool> onEnd) {
        onEnd(true);
    }
    /// Adds a notification's prize to the rewards' queue.
    virtual void addPrize(std::string_view /*key*/, double /*amount*/) {}
    /// Set by the developer's tools only: the install's traffic source, which the ad settings send as "its".
    virtual std::optional<std::string> installTrafficSource() { return std::nullopt; }
};

} // namespace skyrowan
