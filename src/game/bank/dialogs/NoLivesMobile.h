#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

/// Offers lives to a player who has run out, or has fewer than five: a refill for coins, friends' help, or a life
/// for a video; and shows the time to the next life.
class NoLivesMobile : public DialogMobile {
public:
    static constexpr auto CLASS = ClassName{"dialogs.mobile::NoLivesMobile"};
    static constexpr auto AD_LOCATION = "out_of_lives";
    static constexpr auto AD_CONTAINER = "adContainer";
    static constexpr auto NO_AD_CONTAINER = "noAdContainer";
    static constexpr auto BUY_BUTTON = "interactiveLayer.buttonBuy";
    static constexpr auto TIMER_TEXT = "interactiveLayer.fieldTimer";
    static constexpr auto FREE_BUTTON = "interactiveLayer.adContainer.buttonFreeBonus";
    static constexpr int MAX_LIVES = 5;

    void activate() override;
    void closeDialog() override;

    /// "MoreLives" with a life left, else "NoLives".
    static std::string callerName();

protected:
    void prepare(const Value& params) override;

private:
    std::string containerPath(std::string_view element) const;
    void buy();
    void onPurchaseReply(const Value& reply);
    void ask();
    void connectAndAsk();
    void freeLife();
    void onVideoEnd(bool isRewarded);
    void onVideoFailed();
    void enableFreeButton();
    void onLivesTimer(const std::string& time);
    void onLivesChanged(int lives);

    std::string _containerName = NO_AD_CONTAINER;
};

} // namespace skyrowan
