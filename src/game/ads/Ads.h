#pragma once

#include "engine/core/Callback.h"
#include "game/session/Service.h"

#include <string>

namespace skyrowan {

/// What the ad rules know of the player until the player's data is loaded.
struct UserAdMetaInfo {
    /// The player's level for ads.
    int lul = 9;
    bool isPayUser = false;
};

/// What the screens, the shop and the level's flow ask of the ads: where and when an interstitial ad or a rewarded
/// video may show, showing one, and the no-ads sale. The ad manager answers it (`AdManager`, given by
/// `assembleContext`); in a context not given its answer, these harmless answers stand: no ad is ready or allowed, a
/// show fails at once, and nothing is sold.
class Ads : public Service {
public:
    virtual ~Ads() = default;

    /// Sets the rules up from "adConfig", with what is known of the player so far.
    virtual void setup(const UserAdMetaInfo& /*info*/) {}
    virtual void precacheInterstitial() {}
    /// The player's data is loaded: the player's own level and payments count from now on.
    virtual void onMainUserInfoLoaded() {}
    virtual void initAdSettings() {}
    virtual void updateAdSettings() {}

    virtual void showInterstitial(const std::string& /*location*/, const std::string& /*partnerKey*/ = {},
                                  Callback<> /*onSuccess*/ = {}, Callback<> onFailure = {}) {
        onFailure();
    }
    /// The success callback takes whether the reward was granted.
    virtual void showRewardVideoByEventType(const std::string& /*eventType*/, Callback<bool> /*onSuccess*/ = {},
                                            Callback<> onFailure = {}) {
        onFailure();
    }
    virtual void showRewardVideoByPartnerKey(const std::string& /*location*/, const std::string& /*partnerKey*/,
                                             Callback<bool> /*onSuccess*/ = {}, Callback<> onFailure = {}) {
        onFailure();
    }

    /// Ready, and a rewarded video allowed without naming a location.
    virtual bool isAllowed() { return false; }
    virtual bool isAllowedInLocation(const std::string& /*location*/) { return false; }
    virtual bool isReady() { return false; }
    virtual bool isPayUser() { return false; }
    /// The player's level for ads.
    virtual int lul() { return UserAdMetaInfo{}.lul; }
    virtual void showCrossPromo(const std::string& /*location*/ = {}) {}

    virtual bool isDisableButtonAvailable() { return false; }
    virtual void onDisableButton(Callback<> /*onSuccess*/) {}
    virtual double disableAdPrice() { return 0; }
    virtual void showAdDisableInformation() {}

    /// Reward videos still to be granted in this run.
    virtual int remainingVideoRewards() { return 0; }
    /// Forgets everything, as at a new launch.
    virtual void reset() {}
};

} // namespace skyrowan
