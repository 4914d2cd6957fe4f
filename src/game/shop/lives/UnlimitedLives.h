#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

/// Tells that unlimited lives are running and for how long, or sells a period of them for coins and then takes the
/// player to the map where they apply. Parameters: [redirect flag, shop item id].
class UnlimitedLives : public DialogMobile {
public:
    static constexpr auto CLASS = ClassName{"dialogs.mobile::UnlimitedLives"};
    static constexpr auto MAIN_BUTTON = "interactiveLayer.buttonMain";
    static constexpr auto PRICE_BUTTON = "interactiveLayer.priceButton";
    static constexpr auto PRICE_TEXT = "interactiveLayer.priceButton.priceText";
    static constexpr auto DESCRIPTION = "background.description";
    static constexpr auto MINUTES_TEXT = "background.girlWithBascet.infoOnHeartsNumber";

    struct UnlimitedShow {
        /// Cleared at each activation, so that the information shows once until something asks for it again.
        bool isNeedShow = true;
    };
    /// The game's.
    static UnlimitedShow& unlimitedShow();

    void activate() override;

protected:
    void prepare(const Value& params) override;
    void onHideComplete() override;

private:
    bool isSaleMode() const { return _shopItemId > 0; }
    void accept();
    void onPurchaseReply(const Value& reply);
    void closeByButton();
    void redirect();

    std::string _targetRealm;
    int _shopItemId = -1;
    int _price = 0;
    bool _isRedirect = false;
    bool _isUserActed = false;
};

} // namespace skyrowan
