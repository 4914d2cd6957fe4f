#pragma once

#include "engine/services/AdNetworks.h"
#include "game/ads/AbstractAdPartner.h"
#include "game/ads/partners/HeldCallbacks.h"

namespace skyrowan {

/// The wrapper of the network "vungle", which has at most one ad available: shown plain as an interstitial, or as a
/// rewarded play that counts once 90 % of it was watched.
class VunglePartner : public AbstractAdPartner {
public:
    static constexpr auto PARTNER_KEY = "vungle";
    /// More than this share of the ad must be watched for its reward.
    static constexpr double WATCHED_SHARE = 0.9;

    void setup() override;
    void showInterstitialAd(const std::string& location) override;
    void showVideoAd(const std::string& location, Callback<bool> onSuccess, Callback<> onFailure = {}) override;
    bool hasInterstitialAd(const std::string& location) const override;
    bool hasVideoAd(const std::string& location) const override;
    void showMoreApps(const std::string& location) override;
    void preloadVideoAd(const std::string& location, Callback<> onSuccess, Callback<> onFailure = {}) override;
    void preloadInterstitial(const std::string& location, Callback<> onSuccess, Callback<> onFailure = {}) override;
    std::string partnerKey() const override { return PARTNER_KEY; }
    bool isSupported() const override;
    bool isReady() const override;

    const std::string& appId() const { return _appId; }

protected:
    void parseConfig() override;

private:
    void preload(const std::string& location, Callback<> onSuccess, Callback<> onFailure);
    void onViewed(double watched, double length);
    void reportShowSuccess();
    void reportShowFailure();

    Ref<PlayableAdNetwork> _client;
    std::string _appId;
    HeldCallbacks<bool> _rewardVideoShow;
};

} // namespace skyrowan
