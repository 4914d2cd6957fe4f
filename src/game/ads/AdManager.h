#pragma once

#include "game/ads/Ads.h"

#include <string>

namespace skyrowan {

/// Decides where and when the game may show an interstitial ad or a rewarded video, tries the ad networks of each
/// place in their configured order, counts the videos granted in one run and reports every shown ad. Set up once from
/// "adConfig".
///
/// The shipped configuration names no partner, so the manager never becomes ready: no ad shows and no video is
/// offered. The variant "adConfigLocal" names the game's own house-ad partner, which switches every rule on.
class AdManager final : public Ads {
public:
    static constexpr auto CONFIG_PARTNERS = "adPartners";
    static constexpr auto CONFIG_SETTINGS = "settings";
    static constexpr auto CONFIG_VIDEO_EVENTS = "videoEvents";
    static constexpr auto CONFIG_INTERSTITIAL = "interstitialSettings";
    static constexpr auto CONFIG_CONDITIONAL = "conditionalLocationSettings";
    static constexpr auto CONFIG_DISABLE_AD = "disableAdSettings";
    static constexpr auto CONFIG_SETTINGS_MANAGER = "settingsManager";
    /// Laid member by member over "adConfig" when switched on.
    static constexpr auto VARIANT_NAME = "adConfigLocal";

    /// Whether `setup` lays the variant over the shipped configuration.
    static void setVariantOn(bool on);
    static bool isVariantOn();

    void setup(const UserAdMetaInfo& info) override;
    void precacheInterstitial() override;
    void onMainUserInfoLoaded() override;
    void initAdSettings() override;
    void updateAdSettings() override;

    void showInterstitial(const std::string& location, const std::string& partnerKey, Callback<> onSuccess,
                          Callback<> onFailure) override;
    void showRewardVideoByEventType(const std::string& eventType, Callback<bool> onSuccess,
                                    Callback<> onFailure) override;
    void showRewardVideoByPartnerKey(const std::string& location, const std::string& partnerKey,
                                     Callback<bool> onSuccess, Callback<> onFailure) override;

    bool isAllowed() override;
    bool isAllowedInLocation(const std::string& location) override;
    bool isReady() override;
    bool isPayUser() override;
    int lul() override;
    void showCrossPromo(const std::string& location) override;

    bool isDisableButtonAvailable() override;
    void onDisableButton(Callback<> onSuccess) override;
    double disableAdPrice() override;
    void showAdDisableInformation() override;

    int remainingVideoRewards() override;
    void reset() override;
};

} // namespace skyrowan
