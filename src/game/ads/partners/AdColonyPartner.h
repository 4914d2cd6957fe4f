#pragma once

#include "engine/services/AdNetworks.h"
#include "game/ads/AbstractAdPartner.h"
#include "game/ads/partners/HeldCallbacks.h"

#include <optional>

namespace skyrowan {

/// The wrapper of the network "adcolony": rewarded videos by zone, which it caches by itself; no interstitials.
class AdColonyPartner : public AbstractAdPartner {
public:
    static constexpr auto PARTNER_KEY = "adcolony";

    void setup() override;
    void showInterstitialAd(const std::string&) override {}
    void showVideoAd(const std::string& location, Callback<bool> onSuccess, Callback<> onFailure = {}) override;
    bool hasVideoAd(const std::string& location) const override;
    void showMoreApps(const std::string&) override {}
    void preloadVideoAd(const std::string& location, Callback<> onSuccess, Callback<> onFailure = {}) override;
    void preloadInterstitial(const std::string& location, Callback<> onSuccess, Callback<> onFailure = {}) override;
    std::string partnerKey() const override { return PARTNER_KEY; }
    bool isSupported() const override;
    bool isReady() const override;

    /// The network's zone of the location on this platform; none without one.
    std::optional<std::string> zoneOf(const std::string& location) const;
    const std::string& appId() const { return _appId; }
    const std::string& rewardKey() const { return _rewardKey; }

protected:
    void parseConfig() override;

private:
    void reportShowSuccess();
    void reportShowFailure();

    Ref<ZoneAdNetwork> _client;
    std::string _appId;
    std::string _rewardKey;
    Value _zonesMap;
    HeldCallbacks<bool> _rewardVideoShow;
    HeldCallbacks<> _rewardVideoPreload;
};

} // namespace skyrowan
