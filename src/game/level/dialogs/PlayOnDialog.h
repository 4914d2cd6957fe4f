#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

class BoosterMobile;
class ItemGuaranteed;
class ShopItem;

/// The ways to go on with a level that would be lost: more moves, a guaranteed win, a video, a friend's help.
class PlayOnDialog : public DialogMobile {
public:
    static constexpr auto MAIN_BUTTON_NAME = "interactiveLayer.buttonMain";

    void activate() override;

protected:
    /// What the player has decided so far.
    struct Outcome {
        bool proceedGame = false;
        int extraMovesCount = 0;
        bool isItemBought = false;
        bool isGuaranteedBought = false;
    };

    /// Chooses the offers beside the main button.
    void prepareOffers();
    /// Chooses the main item and writes the prices.
    void updateOffers();
    void refuse();

    bool _fromExitButton = false;
    bool _fromTimeBomb = false;
    bool _fromGingerman = false;
    Outcome _outcome;
    Ref<ShopItem> _currentItem;
    /// Asking a friend takes the place of the offer.
    bool _isAskAvailable = false;
    /// Moves with a bonus booster take the place of the guaranteed win.
    bool _needShowBooster = false;

private:
    bool hasSideOffers() const { return !_fromExitButton && !_fromTimeBomb; }
    std::string inContainer(std::string_view path) const;
    void getHelperFriend();
    void onAvatarLoaded(DisplayObject* avatar);
    void updateAdditionalContainer();
    void showGuaranteed();
    void showBooster();
    void initAdButton();
    void updateCurrentItem();
    Ref<ShopItem> mainItem() const;
    void updateAddMovesButton(const std::string& name, int moves = 0, int oldPrice = -1, int price = 0) const;
    void updateMainButton() const;
    void updateCurrentItemBonus() const;
    void updateOfferButton() const;
    void updateOfferBooster() const;

    void buyItem(const ShopItem* item, Callback<const Value&> onReply, const std::string& place);
    void onMainButton();
    void onOfferButton();
    void buyBoosterRespond(const Value& reply);
    void buyOfferRespond(const Value& reply);
    void reopen();
    void closeGranted();
    void onFreeMoveButtonTouch();
    void onVideoEnd(bool isRewardGranted);
    void onInvite();
    void onInviteSuccess();
    void onInviteFailure();

    Ref<ItemGuaranteed> _offerItem;
    int _offerItemCost = 0;
    std::string _friendSid;
    bool _hasVideo = false;
    Scope _invite;
};

} // namespace skyrowan
