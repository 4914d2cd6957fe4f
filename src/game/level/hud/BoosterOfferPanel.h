#pragma once

#include "engine/core/Scope.h"
#include "game/records/levels/SpecialBoosterInfo.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

class BoosterMobile;
class DisplayObjectContainer;
class Image;
class TweenPackage;

/// Offers one booster for the level's last moves, with a pulse and a discount: the level's special offer, else the
/// extra moves or a booster the level allows. A tap arms one the player owns, or opens its purchase. The level
/// screen builds it only where the game settings' "boosterOfferPanel" switches it on; the shipped game leaves it off.
class BoosterOfferPanel : public DialogView {
public:
    static constexpr auto CONFIG_NAME = "BoosterOfferPanel";
    static constexpr auto PLACEHOLDER = "placeholder";
    static constexpr auto LABEL_DISCOUNT = "labelDiscount";
    static constexpr auto TEXT_DISCOUNT = "labelDiscount.textOfDiscount";
    static constexpr int MOVES_BOOSTER_ID = 2;

    /// Set while the panel arms the booster that it sold.
    static inline bool OPEN_FROM_SPECIAL_OFFER = false;

    /// An offer with a coin price.
    static bool isValidOffer(const SpecialBoosterInfo* offer) { return offer && offer->priceCoin() != 0; }
    static bool isValidOffer();
    /// Switches the panel on whatever the settings say, for the tests and the gallery.
    static inline bool isSwitchedOn = false;
    /// By that switch or by the game settings.
    static bool isSwitchedOnHere();
    /// The level screen's builder: a panel in the layout block or on the parent where the settings switch it on, else
    /// none.
    static Ref<BoosterOfferPanel> create(DisplayObjectContainer* parent = nullptr);

    void construct(bool isLandscape = true);
    void show();
    void hide(Callback<> onComplete = {});
    void setIsLandscapeOrientation(bool isLandscape);
    void dispose() override;

    BoosterMobile* booster() const { return _booster.get(); }
    bool isShown() const { return _isShown; }

private:
    void initBooster();
    void placeIcon();
    void releaseIcon();
    void updateDiscountTextField();
    void startPulse();
    void stopPulse();
    void onTouch(TouchEvent& event);
    void onBoosterActivated(const Value& data);
    void onBoosterApplied(const Value& data);
    void onHidden();

    Ref<BoosterMobile> _booster;
    Ref<Image> _boosterIcon;
    Ref<TweenPackage> _tween;
    bool _isShown = false;
    bool _movesBooster = false;
    Callback<> _onCompleteHandler;
    Scope _touches;
    Scope _activations;
    Scope _applications;
};

} // namespace skyrowan
