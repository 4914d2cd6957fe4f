#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Value.h"

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

class IAdPartner;

/// What the ad rules know of the player until the player's data is loaded.
struct UserAdMetaInfo {
    /// The player's level for ads.
    int lul = 9;
    bool isPayUser = false;
};

/// Decides where and when the game may show an interstitial ad or a rewarded video, tries the ad networks of each
/// place in their configured order, counts the videos granted in one run and reports every shown ad. Set up once from
/// "adConfig".
///
/// The shipped configuration names no partner, so the manager never becomes ready: no ad shows and no video is
/// offered. The variant "adConfigLocal" names the game's own house-ad partner, which switches every rule on.
class AdManager {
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

    AdManager() = delete;

    /// Whether `setup` lays the variant over the shipped configuration.
    static void setVariantOn(bool on);
    static bool isVariantOn();

    static void setup(const UserAdMetaInfo& info);
    static void precacheInterstitial();
    static void onMainUserInfoLoaded();
    static void initAdSettings();
    static void updateAdSettings();

    static void showInterstitial(const std::string& location, const std::string& partnerKey = {},
                                 Callback<> onSuccess = {}, Callback<> onFailure = {});
    /// The success callback takes whether the reward was granted.
    static void showRewardVideoByEventType(const std::string& eventType, Callback<bool> onSuccess = {},
                                           Callback<> onFailure = {});
    static void showRewardVideoByPartnerKey(const std::string& location, const std::string& partnerKey,
                                            Callback<bool> onSuccess = {}, Callback<> onFailure = {});

    /// Ready, and a rewarded video allowed without naming a location.
    static bool isAllowed();
    static bool isAllowedInLocation(const std::string& location);
    static bool isReady();
    static bool isPayUser();
    /// The player's level for ads.
    static int lul();
    static void showCrossPromo(const std::string& location = {});

    static bool isDisableButtonAvailable();
    static void onDisableButton(Callback<> onSuccess);
    static double disableAdPrice();
    static void showAdDisableInformation();

    /// The partner of the key, while ready.
    static IAdPartner* partnerByKey(const std::string& key);
    /// Reward videos still to be granted in this run.
    static int remainingVideoRewards();
    /// The location as the partner sees it: with the level band's suffix where the conditional settings say so.
    static std::string partnerLocation(const IAdPartner& partner, const std::string& location);
    /// Forgets everything, as at a new launch.
    static void reset();
};

} // namespace skyrowan
