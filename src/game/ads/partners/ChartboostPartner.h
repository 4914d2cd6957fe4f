#pragma once

#include "engine/services/AdNetworks.h"
#include "game/ads/AbstractAdPartner.h"
#include "game/ads/partners/HeldCallbacks.h"

namespace skyrowan {

/// The wrapper of the network "cb", which caches interstitials and rewarded videos by location and limits its
/// interstitials by "showAmount".
class ChartboostPartner : public AbstractAdPartner {
public:
    static constexpr auto PARTNER_KEY = "cb";

    void setup() override;
    void showInterstitialAd(const std::string& location) override;
    void showVideoAd(const std::string& location, Callback<bool> onSuccess, Callback<> onFailure = {}) override;
    bool hasInterstitialAd(const std::string& location) const override;
    void showMoreApps(const std::string& location) override;
    void preloadVideoAd(const std::string& location, Callback<> onSuccess, Callback<> onFailure = {}) override;
    void preloadInterstitial(const std::string& location, Callback<> onSuccess, Callback<> onFailure = {}) override;
    std::string partnerKey() const override { return PARTNER_KEY; }
    bool isSupported() const override;
    bool isReady() const override;

    /// The location as the network knows it on this platform.
    std::string suffixedLocation(const std::string& location) const;
    /// Whether "showAmount" lets an interstitial show at the location; an allowed one is counted down.
    bool spendShowAmount(const std::string& location);

private:
    LocationAdNetwork& client() const;
    void initListeners();
    bool onNotice(const LocationAdNetwork::Event& event);
    void reportShowSuccess();
    void reportShowFailure();

    bool _isInitialized = false;
    HeldCallbacks<bool> _rewardVideoShow;
    HeldCallbacks<> _rewardVideoPreload;
    HeldCallbacks<> _interstitialPreload;
};

} // namespace skyrowan
