#pragma once

#include "engine/core/Scope.h"
#include "game/rewards/timeBonus/DialogWithJackpot.h"

namespace skyrowan {

class Image;
class ParticleFactory;
class TimeBonusRespondContract;

/// The time-bonus chest: free once its countdown has ended, for coins before. It claims the chest on the device and
/// puts the price and the gift into the save as one trade when the answer comes; then it opens the chest, shows the
/// gift and flies it off, and the balance shows the gift once it has landed, whatever closes the dialog.
class TimeBonusMobile : public DialogWithJackpot {
public:
    static constexpr auto CLOSE_BUTTON = "interactiveLayer.buttonClose";
    static constexpr auto GET_BUTTON = "interactiveLayer.getButton";
    static constexpr auto UNLOCK_BUTTON = "interactiveLayer.unlockButton";
    static constexpr auto TIMER_BOX = "interactiveLayer.bgTimer";
    static constexpr auto TIMER_TEXT = "interactiveLayer.bgTimer.tfTimer";
    static constexpr auto CHEST_CLOSED = "interactiveLayer.chestClose";
    static constexpr auto CHEST_OPEN = "interactiveLayer.chestOpen";
    static constexpr auto PRIZE = "interactiveLayer.win";
    static constexpr auto PRIZE_HOLDER = "interactiveLayer.win.prizeContainer";
    static constexpr auto PRIZE_COUNT = "interactiveLayer.win.tfCountPrize";
    static constexpr auto LEVITATION = "interactiveLayer.levitationOfChest";
    static constexpr auto CONFETTI = "interactiveLayer.win.particles";
    static constexpr auto PRIZE_TARGET = "prizeTarget";
    static constexpr auto COINS_ICON = "fiveCoinsBig";
    static constexpr double CREDIT_DELAY = 1.5;
    static constexpr double GROW_SECONDS = 1;
    static constexpr double RETURN_DELAY = 0.4;

    /// The step of the next paid claim, which grows by one with each, for the whole run of the game.
    static int purchaseAmount() { return PURCHASE_AMOUNT; }

    void activate() override;
    void deactivate() override;
    /// Closes, and returns the chest to its countdown.
    void closeDialog() override;
    void hide() override;

    /// Whether a claimed gift, which the save already holds, is still to be shown on the balance.
    bool holdsGift() const { return _rewardData; }

protected:
    void prepare(const Value& params) override;
    void onHideComplete() override;

private:
    void updateButtons();
    void updateTimer();
    void setChestClickHandler(Callback<> handler);
    void getBonus();
    void buyBonus();
    void onServerRespond(const Value& answer);
    /// False, and nothing booked, when the price is not covered.
    bool bookClaim(const TimeBonusRespondContract& reply, double price);
    std::string getPrizeIcon() const;
    void track(double price);
    void showBonusAnimation();
    void showPrizeContainer();
    void hideChestEnd();
    void tweenPrizeContainer();
    void stopAnimation();
    void setPrizeCount();
    void updateReward();
    void disposeEffects();

    static inline int PURCHASE_AMOUNT = 1;

    Ref<TimeBonusRespondContract> _rewardData;
    /// The coins of the gift that the balance holds back until the gift has landed.
    double _heldGift = 0;
    bool _isFree = false;
    bool _uiTouchable = true;
    Ref<Image> _prizeIcon;
    Point _prizePosition;
    Point _prizeScale{1, 1};
    Ref<ParticleFactory> _levitation;
    Ref<ParticleFactory> _confetti;
    /// The manager's events, from preparing until the dialog is deactivated.
    Scope _whilePrepared;
    /// The opening's animation and the crediting that waits for it.
    Scope _opening;
};

} // namespace skyrowan
