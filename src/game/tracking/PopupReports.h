#pragma once

#include "game/session/Service.h"

#include <string_view>

namespace skyrowan {

/// What the game reports of its popups: offers, promotions, the wheel's popup and the notification
/// requests. Tracking answers it (`PopupTracks`, named by `TrackGame::answerReports`);
/// in a context not given its answer, these harmless answers stand, and nothing is reported.
class PopupReports : public Service {
public:
    /// An empty realm or level type stands for none.
    using Text = std::string_view;

    virtual ~PopupReports() = default;

    virtual void popupOfferShow(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*pack*/, Text /*place*/) {
    }
    virtual void popupOfferClick(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*pack*/,
                                 Text /*place*/) {}
    virtual void popupOfferBuy(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*pack*/, Text /*place*/) {}
    virtual void popupPromotionShow(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*reason*/) {}
    virtual void popupPromotionClickBanner(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*reason*/) {}
    virtual void popupPromotionClickButton(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*reason*/) {}
    virtual void popupPromotionClose(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*reason*/) {}
    virtual void popupFortuneShow(unsigned /*level*/, Text /*place*/) {}
    virtual void popupFortuneClick(unsigned /*level*/, Text /*place*/, Text /*action*/) {}
    virtual void popupFortuneSpin(unsigned /*level*/, Text /*place*/, Text /*action*/) {}
    virtual void notificationRequestCustomDialogShow(unsigned /*level*/, Text /*levelType*/) {}
    virtual void notificationRequestCustomDialogClick(unsigned /*level*/, Text /*levelType*/, Text /*choice*/) {}
    virtual void notificationRequestNativeDialogShow(unsigned /*level*/, Text /*levelType*/) {}
    virtual void notificationRequestNativeDialogClick(unsigned /*level*/, Text /*levelType*/, Text /*choice*/) {}
};

} // namespace skyrowan
