#pragma once

#include "engine/core/Callback.h"

namespace skyrowan {

/// What the ad rules know of the player.
struct UserAdMetaInfo {
    int lastWonLevel = 0;
    bool isPayer = false;
};

/// Decides where ads may show.
// TODO(ads): everything.
class AdManager {
public:
    static bool isAllowedInLocation(const std::string&) { return false; }
    /// Rewarded videos may show at all.
    static bool isAllowed() { return false; }
    static void showRewardVideoByEventType(const std::string&, Callback<bool> /*onEnd*/, Callback<> onNoVideo) {
        onNoVideo();
    }
    static void setup(const UserAdMetaInfo&) {}
    static void precacheInterstitial() {}
    static void showInterstitial(const std::string&) {}
    /// Through the one partner of that key, whatever the location's own order.
    static void showInterstitial(const std::string& /*location*/, const std::string& /*partnerKey*/) {}
    static void showRewardVideoByPartnerKey(const std::string& /*location*/, const std::string& /*partnerKey*/,
                                            Callback<bool> /*onEnd*/ = {}, Callback<> onNoVideo = {}) {
        onNoVideo();
    }
    static void onMainUserInfoLoaded() {}
    static void initAdSettings() {}
    static void updateAdSettings() {}
    static void showCrossPromo(const std::string& /*location*/) {}
};

} // namespace skyrowan
