#pragma once

#include "engine/core/Scope.h"
#include "engine/core/Value.h"

#include <string>

namespace skyrowan {

class CurrencyItem;
class DailyBonusMobile;

/// The wheel's spins beyond the free one and the coin spin: a rewarded video, a store product of type "spin", a
/// payment through the social network and a friend's invitation. Each ends in a claim through the wheel's reply
/// handler.
///
/// A store purchase completes in the store's own time, possibly after the player has closed the wheel. Such a
/// purchase of a spin product is owed in the save and given at the wheel's next opening, so that no bought spin is
/// lost.
class DailyBonusPaidSpins : public Object {
public:
    static constexpr Milliseconds GOODS_TIMEOUT = 10000;
    static constexpr Milliseconds PURCHASE_TIMEOUT = 8000;
    static constexpr auto OWED_SPINS_KEY = "owedWheelSpins";
    static constexpr std::uint32_t TINT_USED = 0x777777;

    /// Start-up: from now on, a spin product bought while no wheel waits for it is owed.
    static void listenForOwedSpins();
    static int owedSpins();

    void construct(DailyBonusMobile* wheel);

    // The ad spin
    void onAdTap();

    // The store spin
    /// Looks the spin product up in the store's goods, loading them first when they are not there yet.
    void lookUpSpinProduct();
    const Ref<CurrencyItem>& spinProduct() const { return _spinProduct; }
    /// The product's price as the store tells it; empty without a product.
    std::string spinPrice() const;
    void buyFromStore();
    /// Claims a spin that was bought while the wheel was closed; false when none is owed.
    bool claimOwedSpin();
    bool isWaitingForPurchase() const { return _isWaitingForPurchase; }

    // The social-network payment spin
    void buyThroughSocialNetwork();

    // The invite spin
    /// Hides the invite button, or chooses a friend and shows the photo.
    void refreshInviteButton(bool isInviteAvailable);
    void onInviteTap();
    const std::string& chosenFriend() const { return _friendId; }

    /// The dialog is closed for good: what still waits is cancelled.
    void cancel();

private:
    DailyBonusMobile& wheel() const;
    void onGoodsLoaded(const Value& data);
    void useGoods(const Value& goods);
    void onPurchaseCompleted();
    void removePaymentListeners();
    void onPaymentSuccess(const Value& data);
    void onPaymentFailure();
    void onInvited();

    Weak<DailyBonusMobile> _wheel;
    Ref<CurrencyItem> _spinProduct;
    std::string _friendId;
    bool _isWaitingForPurchase = false;
    Scope _goods;
    Scope _purchase;
    Scope _payment;
    Scope _invitation;
};

} // namespace skyrowan
