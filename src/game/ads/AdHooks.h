#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Value.h"

#include <string>
#include <vector>

namespace skyrowan {

/// What the ad rules need of the folders above them: the loading locker, alerts, the no-ads dialogs, the coin bank and
/// the store's goods, and the screen of the house advertisement. Start-up fills it in; while a hook is empty its call
/// does nothing, and a question to it answers no.
class AdHooks {
public:
    static inline void (*showLoadingLocker)() = nullptr;
    static inline void (*hideLoadingLocker)() = nullptr;
    /// An alert with the text of the key.
    static inline void (*alert)(const std::string& textKey) = nullptr;
    /// Queues the coin sale of a run without interstitials: the price, then what buying and closing call.
    static inline void (*queueNoAdsOffer)(double price, Callback<> onDisable, Callback<> onClose) = nullptr;
    /// The loaded store products of the ad-free game, each a value holding its product record.
    static inline std::vector<Value> (*noAdsProducts)() = nullptr;
    /// Queues the store sale of the ad-free game for one of those products.
    static inline void (*queueNoAdsProduct)(const Value& product) = nullptr;
    /// Opens the coin bank for a shortage at the place.
    static inline void (*openBank)(const std::string& place) = nullptr;
    /// Shows the game's own full-screen advertisement over everything, for `seconds` with a skip after `skipDelay`;
    /// the callback takes whether it was watched to its end. Without the hook it ends at once, watched.
    static inline void (*showHouseAd)(const std::string& kind, double seconds, double skipDelay,
                                      Callback<bool> onEnd) = nullptr;
};

} // namespace skyrowan
