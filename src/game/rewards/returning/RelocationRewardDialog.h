#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

class ParticleFactory;

/// A pack of coins for a player whose game has moved here, on the view of the daily wheel with the wheel taken out.
/// Either button flies the coins to the balance once and closes.
class RelocationRewardDialog : public DialogMobile {
public:
    static constexpr auto BASE_VIEW_NAME = "DailyBonusMobile";
    static constexpr int PACK_ID = 125;
    static constexpr int DEFAULT_COINS = 20;
    static constexpr double FLY_SECONDS = 1;
    static constexpr double FLY_SCALE = 0.2;
    static constexpr double ICON_SHARE = 0.75;
    static constexpr const char* ELEMENTS_FOR_REMOVE[] = {
        "interactiveLayer.buttonWatchAds",
        "interactiveLayer.buttonBuy",
        "interactiveLayer.buttonInvite",
        "interactiveLayer.fortuneWheel",
        "interactiveLayer.arrowOnBooster",
        "interactiveLayer.checkbox",
        "interactiveLayer.particleSparksContainer",
        "particleRadianceContainer",
    };

    /// The coins of a pack's value text: its first word as a whole number, 0 when that is none.
    static int coinsOf(const std::string& value);

    /// The view is the wheel's, or the wheel's followed by the name given, or the name given.
    void construct(const std::string& viewName = {}, bool isAdditionalName = false);

    void activate() override;
    void deactivate() override;

    int prizeCoinsAmount() const { return _prizeCoinsAmount; }

protected:
    /// The first parameter may be a function to call once the coins are credited.
    void prepare(const Value& params) override;

private:
    void removeViewElements();
    void prepareLocalizedTexts();
    void preparePrize();
    void prepareParticles();
    void startPrizeFlyAnimation();
    void onFlyComplete();

    Callback<> _closeDialogHandler;
    int _prizeCoinsAmount = DEFAULT_COINS;
    bool _isTaken = false;
    Ref<ParticleFactory> _radiance;
};

} // namespace skyrowan
