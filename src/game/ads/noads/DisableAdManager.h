#pragma once

#include "engine/core/Callback.h"

#include <string>

namespace skyrowan {

class DisableAdConfig;

/// Sells, for coins, a run of the game without interstitial ads, and is the switch that the ad manager asks before
/// every interstitial: they are on while the sale was not bought in this run, the player does not pay and the game is
/// online. Nothing of it is saved: the next launch shows interstitials again.
class DisableAdManager : public Object {
public:
    static constexpr auto REASON_BUTTON = "button";
    static constexpr auto BANK_PLACE = "disableAds";

    void setup(const Value& config);
    bool isInterstitialAdEnabled() const;
    void onAdEventAtLocation(const std::string& location);
    void onAdPanelTouch(Callback<> onSuccess);
    bool isShowAdDisableDialogEnabled() const;
    bool isShowDisablePanelEnabled() const;

    bool isReady() const { return _isReady; }
    void setIsReady(bool ready) { _isReady = ready; }
    double disablePrice() const { return _price; }
    const Ref<DisableAdConfig>& config() const { return _config; }

private:
    void showOffer(const std::string& reason, const std::string& location, Callback<> onSuccess);
    void buy(const std::string& reason, Callback<> onSuccess);
    bool takeCoins();
    void track(const std::string& moment, const std::string& reason) const;

    Ref<DisableAdConfig> _config;
    bool _isReady = false;
    /// Interstitials are on for this run: false until set up, and again once the sale is bought.
    bool _isEnabledForRun = false;
    double _price = -1;
};

} // namespace skyrowan
