#pragma once

#include "engine/core/Callback.h"

#include <string>

namespace skyrowan {

/// One ad network as the ad rules see it: it preloads, tests and shows interstitials and rewarded videos by location.
///
/// A rewarded video's success callback takes whether the reward was granted; the networks that have no such answer
/// pass true.
class IAdPartner : public Object {
public:
    virtual void setup() = 0;
    virtual void showInterstitialAd(const std::string& location) = 0;
    virtual void showVideoAd(const std::string& location, Callback<bool> onSuccess, Callback<> onFailure = {}) = 0;
    virtual bool hasInterstitialAd(const std::string& location) const = 0;
    virtual bool hasVideoAd(const std::string& location) const = 0;
    virtual void showMoreApps(const std::string& location) = 0;
    virtual void preloadVideoAd(const std::string& location, Callback<> onSuccess, Callback<> onFailure = {}) = 0;
    virtual void preloadInterstitial(const std::string& location, Callback<> onSuccess, Callback<> onFailure = {}) = 0;
    virtual bool canShowVideoAd(const std::string& location) const = 0;
    virtual bool canShowInterstitial(const std::string& location) const = 0;
    /// The network's key in the ad configuration.
    virtual std::string partnerKey() const = 0;
    virtual bool isSupported() const = 0;
    virtual bool isReady() const = 0;
    /// Takes the partner's block of the ad configuration, shared and not copied.
    virtual void setPartnerConfig(const Value& config) = 0;
};

} // namespace skyrowan
