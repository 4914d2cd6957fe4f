#pragma once

#include "game/ui/dialogs/DialogMobile.h"

#include <string>
#include <vector>

namespace skyrowan {

class Button;
class DailyBonusResponseContract;
class DailyBonusRewardContract;
class DailyBonusPaidSpins;
class DailyBonusWheel;

/// The daily wheel: a free spin a day and more for coins. Each spin is claimed through the server, which draws and
/// credits the prize; the dialog only turns the wheel to it and lets the player take it.
class DailyBonusMobile : public DialogMobile {
public:
    static constexpr auto CLASS = ClassName{"dialogs.mobile::DailyBonusMobile"};

    static constexpr auto TYPE_DAILY = "daily";
    static constexpr auto TYPE_AD = "ad";
    static constexpr auto TYPE_COINS = "buyForCoins";
    static constexpr auto TYPE_BUY_COINS = "dailyBuyCoins";
    static constexpr auto TYPE_BUY = "buy";
    static constexpr auto TYPE_FRIEND = "friend";

    static constexpr auto STATE_READY = "stateReady";
    static constexpr auto STATE_RETARD = "stateRetard";
    static constexpr auto STATE_STOPPED = "stateStopped";

    static constexpr std::uint32_t TINT_ENABLED = 0xFFFFFF;
    static constexpr std::uint32_t TINT_DISABLED = 0x777777;

    static std::vector<Ref<DailyBonusRewardContract>>& prizeList();
    static void setPrizeList(std::vector<Ref<DailyBonusRewardContract>> prizes);

    void construct();

    void activate() override;
    void deactivate() override;
    void hide() override;
    void forceHide() override;
    void closeDialog() override;

    void hideShare();
    void hideButtonClose();
    void showButtonClose();
    bool isStartBalanceSpin() const { return _isStartBalanceSpin; }
    bool isTouchAvailable() const { return _isTouchAvailable; }
    /// The kind of the spin that was asked for last.
    const std::string& spinKind() const { return _spinKind; }
    void setIsTouchAvailable(bool available) { _isTouchAvailable = available; }

    const std::string& state() const { return _state; }
    int prizeIndex() const { return _prizeIndex; }
    bool isTurnRunning() const { return _isTurnRunning; }

    /// The looks of the main and the buy button for the state.
    void refreshButtonLooks();

protected:
    void prepare(const Value& params) override;
    void onHideComplete() override;

private:
    friend class DailyBonusWheel;
    friend class DailyBonusPaidSpins;

    enum class PaidMode { Coins, Store, Social };

    /// What a hide, slow or at once, does to the wheel before the dialog goes.
    void leaveWheel();
    PaidMode paidMode() const;
    Button* button(std::string_view name) const;
    void setButtonLook(Button* button, bool enabled);
    void takeOverLook(Ref<Button>& remembered, std::string_view name);
    void refreshButtonRow();
    void refreshMainButton();
    void refreshBuyButton();
    void refreshInviteButton();
    bool isAdSpinPossible() const;

    void onMainTap();
    void onBuyTap();
    void onCheckBoxTap();
    void spinForCoins();
    void requestSpin(const std::string& type, int step = 1, const std::string& paymentId = {});
    void onCoinReply(const Value& answer);
    void onReply(const Value& answer);
    void refuseUnknownPrize(const Ref<DailyBonusResponseContract>& reply);
    void trackPrize(const DailyBonusRewardContract* prize);
    void claim();
    void applyKeptReply();
    void holdPrize(double coins);
    void releaseHeldPrize();
    void showShareByRule();
    void hideShareBox();

    Ref<DailyBonusWheel> _wheel;
    Ref<DailyBonusPaidSpins> _paidSpins;
    std::string _state = STATE_READY;
    bool _isTurnRunning = false;
    bool _isPrizeShown = false;
    bool _isFirstSpin = true;
    bool _isStartBalanceSpin = false;
    bool _isTouchAvailable = true;
    bool _isShareHidden = false;
    bool _isShare = true;
    bool _isAdFailed = false;
    bool _isInviteAvailable = false;
    std::string _spinKind;
    int _coinPrice = 0;
    int _prizeIndex = 0;
    Ref<DailyBonusResponseContract> _reply;
    /// The coins shown when the spin was asked for, and the part of the prize that the balance holds back.
    double _shownBeforeSpin = 0;
    double _heldPrize = 0;
    /// The buttons as the last look refresh found them, to carry their look over to a rebuilt view.
    Ref<Button> _mainButton;
    Ref<Button> _buyButton;
};

} // namespace skyrowan
