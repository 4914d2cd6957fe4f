#pragma once

#include "game/ads/IAdPartner.h"

#include <functional>
#include <optional>

namespace skyrowan {

/// A number that the ad rules work out when a partner asks: the hours since install, or the player's level for ads.
/// It stands in the partner's configuration as an object.
class AdPartnerFunction : public Object {
public:
    void construct(std::function<double()> function) { _function = std::move(function); }
    double operator()() const { return _function ? _function() : 0; }

private:
    std::function<double()> _function;
};

/// What every ad network's wrapper shares: its configuration block, whether an ad is cached, and the gates that hold a
/// network back for new players (hours since install, the player's level, the system's version).
class AbstractAdPartner : public IAdPartner {
public:
    static constexpr auto INTERSTITIAL_HOURS_KEY = "interstitialStartsAferInstallHours";
    static constexpr auto REWARD_HOURS_KEY = "rewardStartsAferInstallHours";
    static constexpr auto INTERSTITIAL_LUL_KEY = "interstitialStartsAferLul";
    static constexpr auto REWARD_LUL_KEY = "rewardStartsAferLul";
    static constexpr auto OS_MIN_VERSION_KEY = "osMinVer";
    static constexpr auto HOURS_FUNCTION_KEY = "hoursFromInstall";
    static constexpr auto LUL_FUNCTION_KEY = "getLul";

    void setup() override;
    void showInterstitialAd(const std::string& location) override;
    void showVideoAd(const std::string& location, Callback<bool> onSuccess, Callback<> onFailure = {}) override;
    bool hasInterstitialAd(const std::string& location) const override;
    bool hasVideoAd(const std::string& location) const override;
    void showMoreApps(const std::string& location) override;
    void preloadVideoAd(const std::string& location, Callback<> onSuccess, Callback<> onFailure = {}) override;
    void preloadInterstitial(const std::string& location, Callback<> onSuccess, Callback<> onFailure = {}) override;
    bool canShowVideoAd(const std::string& location) const override;
    bool canShowInterstitial(const std::string& location) const override;
    std::string partnerKey() const override;
    bool isSupported() const override;
    bool isReady() const override;
    void setPartnerConfig(const Value& config) override;

    const Value& partnerConfig() const { return _partnerConfig; }

protected:
    /// Reads the gates; a key that the block lacks leaves its field as it was.
    virtual void parseConfig();
    /// The version of the system, as the device's services tell it.
    virtual std::string deviceOS() const;

    double _interstitialStartsAferInstallHours = 0;
    double _rewardStartsAferInstallHours = 0;
    Ref<AdPartnerFunction> _getHoursFromInstallFunction;
    double _interstitialStartsAferLul = -1;
    double _rewardStartsAferLul = -1;
    Ref<AdPartnerFunction> _getLulFunction;
    std::optional<std::string> _osMinVer;
    bool _hasInterstitial = false;
    bool _hasRewardedVideo = false;
    Value _partnerConfig;

private:
    bool passesGates(double hoursThreshold, double lulThreshold) const;
    bool passesOsTest() const;
};

} // namespace skyrowan
