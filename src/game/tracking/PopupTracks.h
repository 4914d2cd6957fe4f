#pragma once

#include "game/tracking/TrackRecorder.h"

#include <string>

namespace skyrowan {

/// The records of advertising, offers, promotions, the wheel's popup and the notification requests.
class PopupTracks : public TrackPart {
public:
    using TrackPart::TrackPart;

    // The social network
    void FBConnectClick(unsigned level, Text realm, Text levelType, Text place);
    void FBConnectSuccess(unsigned level, Text realm, Text levelType, int balance);
    void clickSharePost(unsigned level, Text realm, Text levelType, Text postType);
    void sharePostBanner(unsigned level, Text realm, Text levelType, Text postType);
    void rateUs(unsigned level, Text choice);
    void showAskLivesWindow(unsigned level, Text realm, Text levelType);
    void showAskUnlockWindow(unsigned level, Text realm, Text levelType);
    void showInviteWindow(unsigned level, Text realm, Text levelType);
    void showGiftWindow(unsigned level, Text realm, Text levelType);
    void clickAskHelpLives(unsigned level, Text realm, Text levelType, unsigned friends);
    void clickAskHelpUnlock(unsigned level, Text realm, Text levelType, unsigned friends);
    void clickSendGift(unsigned level, Text realm, Text levelType, unsigned friends);
    void clickInviteFriends(unsigned level, Text realm, Text levelType, unsigned friends, Text place);
    void helpSent(unsigned level, Text realm, Text levelType, Text helpKind);
    void helpGet(unsigned level, Text realm, Text levelType, Text helpKind);
    void showBonusWindow();
    // Advertising
    void showAds(unsigned level, Text realm, Text levelType, Text location, Text partner);
    void showInt(unsigned level, Text realm, Text levelType, Text location, Text partner, bool isPayUser);
    void noPartnerAds(unsigned level, Text realm, Text levelType, Text location, Text kind);
    void noAdsShow(unsigned level, Text realm, Text levelType, Text reason);
    void noAdsClose(unsigned level, Text realm, Text levelType, Text reason);
    void noAdsBuy(unsigned level, Text realm, Text levelType, Text reason);
    void noAdsInfoShow(unsigned level, Text realm, Text levelType);
    void noAdsInfoClose(unsigned level, Text realm, Text levelType);
    void noAdsInfoClick(unsigned level, Text realm, Text levelType);
    // Popups
    void popupOfferShow(unsigned level, Text realm, Text levelType, Text pack, Text place);
    void popupOfferClick(unsigned level, Text realm, Text levelType, Text pack, Text place);
    void popupOfferBuy(unsigned level, Text realm, Text levelType, Text pack, Text place);
    void popupPromotionShow(unsigned level, Text realm, Text levelType, Text reason);
    void popupPromotionClickBanner(unsigned level, Text realm, Text levelType, Text reason);
    void popupPromotionClickButton(unsigned level, Text realm, Text levelType, Text reason);
    void popupPromotionClose(unsigned level, Text realm, Text levelType, Text reason);
    void popupFortuneShow(unsigned level, Text place);
    void popupFortuneClick(unsigned level, Text place, Text action);
    void popupFortuneSpin(unsigned level, Text place, Text action);
    void notificationRequestCustomDialogShow(unsigned level, Text levelType);
    void notificationRequestCustomDialogClick(unsigned level, Text levelType, Text choice);
    void notificationRequestNativeDialogShow(unsigned level, Text levelType);
    void notificationRequestNativeDialogClick(unsigned level, Text levelType, Text choice);
};

} // namespace skyrowan
