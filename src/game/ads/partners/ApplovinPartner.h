/*
 * Declares an ad partner whose requests are answered later by network events. Each kind of request
 * has its own held pair of callbacks, so a video being shown and a preload do not overwrite each
 * other's. The pending kind and the timer link a preload to the event that ends it.
 */
#pragma once

#include "engine/services/AdNetworks.h"
#include "game/ads/AbstractAdPartner.h"
#include "game/ads/partners/HeldCallbacks.h"

#include <optional>

namespace skyrowan {

class Timer;

/// The wrapper of the network "applovin": one kind of interstitial, loaded and shown in one step, and one kind of
/// rewarded video, preloaded within a time limit.
class ApplovinPartner : public AbstractAdPartner {
public:
    static constexpr auto PARTNER_KEY = "applovin";
    // Five seconds, applied to rewarded videos only; an interstitial preload has no limit of its
    // own.
    static constexpr Milliseconds PRELOAD_TIMEOUT = 5000;

    void setup() override;
    void showInterstitialAd(const std::string& location) override;
    void showVideoAd(const std::string& location, Callback<bool> onSuccess, Callback<> onFailure = {}) override;
    void showMoreApps(const std::string&) override {}
    void preloadVideoAd(const std::string& location, Callback<> onSuccess, Callback<> onFailure = {}) override;
    void preloadInterstitial(const std::string& location, Callback<> onSuccess, Callback<> onFailure = {}) override;
    std::string partnerKey() const override { return PARTNER_KEY; }
    bool isSupported() const override;
    bool isReady() const override;

private:
    using AdType = PreloadingAdNetwork::AdType;
    using RewardOutcome = PreloadingAdNetwork::RewardOutcome;

    PreloadingAdNetwork& client() const;
    void onLoad(bool success, AdType type, int errorCode);
    void onReward(RewardOutcome outcome, int errorCode);
    void onPreloadTimeout();
    void stopTimeout();
    void reportShowSuccess();
    void reportShowFailure();

    bool _hasClient = false;
    // The kind of the latest preload, set just before the request and emptied by the next load
    // event.
    std::optional<AdType> _pendingType;
    // Null when no video preload is being timed.
    Ref<Timer> _preloadTimer;
    HeldCallbacks<bool> _rewardVideoShow;
    HeldCallbacks<> _rewardVideoPreload;
    HeldCallbacks<> _interstitialPreload;
};

} // namespace skyrowan
