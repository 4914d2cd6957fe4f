#pragma once

#include "game/ui/dialogs/DialogMobile.h"

#include <string_view>

namespace skyrowan {

class BoosterMobile;
class Button;
class ShopItem;

/// Sells a pack of a booster that the player has run out of, before a level or in it.
class BoosterOfferMobile : public DialogMobile {
public:
    static constexpr int BUY_IN_LEVEL_START = 0;
    static constexpr int BUY_IN_GAME = 1;

    static constexpr std::string_view CLOSE_BUTTON_NAME = "interactiveLayer.buttonClose";
    static constexpr std::string_view BUY_BUTTON_SECOND_NAME = "interactiveLayer.{containerName}.buttonMainTwo";
    static constexpr std::string_view BUY_BUTTON_NAME = "interactiveLayer.{containerName}.buttonMain";
    static constexpr std::string_view PRICE_TF_NAME = "interactiveLayer.{containerName}.buttonMain.price";
    static constexpr std::string_view CHECKBOX_SHARE_NAME = "interactiveLayer.{containerName}.share";
    static constexpr std::string_view CHECK_NAME = ".check";
    static constexpr std::string_view BUTTON_FREE_BOOSTER_NAME = "interactiveLayer.adContainer.buttonFreeBonus";
    static constexpr std::string_view BOOSTER_NAME_TF_NAME = "background.title";
    static constexpr std::string_view DESCRIPTION_TF_NAME = "background.description";
    static constexpr std::string_view MULTIPLIER_TF_NAME = "background.multiplier";
    static constexpr std::string_view ICON_HOLDER_NAME = "background.boosterHolder";
    static constexpr std::string_view DISCOUNT_ICON_NAME = "interactiveLayer.labelDiscount";
    static constexpr std::string_view DISCOUNT_TF_NAME = "interactiveLayer.labelDiscount.textOfDiscount";
    static constexpr std::string_view AD_CONTAINER = "adContainer";
    static constexpr std::string_view NO_AD_CONTAINER = "noAdContainer";

    void construct();

    BoosterMobile* booster() const { return _currentBooster; }
    const Ref<ShopItem>& item() const { return _currentItem; }
    /// What is shown, checked against the coins and charged.
    int price() const;

    void activate() override;

protected:
    void prepare(const Value& params) override;
    void onHideComplete() override;

private:
    std::string inContainer(std::string_view elementName) const;
    std::string videoEvent() const;
    void chooseContainer();
    void updateContents();
    void updateIcon();
    void updateBuyButton();
    void buy();
    void purchase();
    void onPurchaseReply(const Value& reply);
    void toggleShare();
    void freeBooster();
    void onVideoEnd(bool isGranted);
    void onNoVideo();
    /// Enabled again while videos may still be shown.
    void enableFreeBoosterButton() const;

    Ref<BoosterMobile> _currentBooster;
    Ref<ShopItem> _currentItem;
    Ref<Image> _boosterIcon;
    Ref<Button> _freeBoosterButton;
    std::string _adRelatedContainerName;
    /// The sale that the item belongs to: in the level, or on the map when the level has no pack of its own.
    int _itemType = BUY_IN_LEVEL_START;
    int _type = BUY_IN_LEVEL_START;
    bool _flagShare = true;
    bool _fromSpecialOfferPanel = false;
};

} // namespace skyrowan
