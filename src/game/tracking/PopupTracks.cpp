#include "game/tracking/PopupTracks.h"

#include "game/tracking/TrackEventType.h"
#include "game/tracking/Variables.h"

namespace skyrowan {

using enum TrackActionType;
using Name = TrackEventType;

void PopupTracks::FBConnectClick(unsigned level, Text realm, Text levelType, Text place) {
    track({Name::FBCONNECT_CLICK, OTHER, {{"level", unique(level)}, {"place", place}}},
          {levelText(level, realm, levelType), place});
}

void PopupTracks::FBConnectSuccess(unsigned level, Text /*realm*/, Text /*levelType*/, int balance) {
    trackMobile({Name::FBCONNECT_SUCCESS, OTHER, {{"level", unique(level)}, {"balance", balance}}});
}

void PopupTracks::clickSharePost(unsigned level, Text realm, Text levelType, Text postType) {
    trackMobile({Name::SOCIAL_NETWORK_POST, OTHER, {{"socialNetwork", "fb"}, {"reason", postType}}});
    trackAction(Name::CLICK_SHARE_POST, OTHER, {levelText(level, realm, levelType), postType});
}

void PopupTracks::sharePostBanner(unsigned level, Text realm, Text levelType, Text postType) {
    trackAction(Name::SHARE_POST_BANNER, OTHER, {levelText(level, realm, levelType), postType});
}

void PopupTracks::rateUs(unsigned level, Text choice) {
    trackMobile({Name::RATE_US, OTHER, {{"level", unique(level)}, {"choice", choice}}});
}

void PopupTracks::showAskLivesWindow(unsigned level, Text realm, Text levelType) {
    trackAction(Name::SHOW_ASK_LIVES_WINDOW, OTHER, {levelText(level, realm, levelType)});
}

void PopupTracks::showAskUnlockWindow(unsigned level, Text realm, Text levelType) {
    trackAction(Name::SHOW_ASK_UNLOCK_WINDOW, OTHER, {levelText(level, realm, levelType)});
}

void PopupTracks::showInviteWindow(unsigned level, Text realm, Text levelType) {
    trackAction(Name::SHOW_INVITE_WINDOW, OTHER, {levelText(level, realm, levelType)});
}

void PopupTracks::showGiftWindow(unsigned level, Text realm, Text levelType) {
    trackAction(Name::SHOW_GIFT_WINDOW, OTHER, {levelText(level, realm, levelType)});
}

void PopupTracks::clickAskHelpLives(unsigned level, Text realm, Text levelType, unsigned friends) {
    trackAction(Name::CLICK_ASK_HELP_LIVES, OTHER, {levelText(level, realm, levelType), friends});
}

void PopupTracks::clickAskHelpUnlock(unsigned level, Text realm, Text levelType, unsigned friends) {
    trackAction(Name::CLICK_ASK_HELP_UNLOCK, OTHER, {levelText(level, realm, levelType), friends});
}

void PopupTracks::clickSendGift(unsigned level, Text realm, Text levelType, unsigned friends) {
    trackAction(Name::CLICK_SEND_GIFT, OTHER, {levelText(level, realm, levelType), friends});
}

void PopupTracks::clickInviteFriends(unsigned level, Text realm, Text levelType, unsigned friends, Text place) {
    trackAction(Name::CLICK_INVITE_FRIENDS, OTHER, {levelText(level, realm, levelType), friends, place});
}

void PopupTracks::helpSent(unsigned level, Text realm, Text levelType, Text helpKind) {
    trackAction(Name::HELP_SENT, OTHER, {levelText(level, realm, levelType), helpKind});
}

void PopupTracks::helpGet(unsigned level, Text realm, Text levelType, Text helpKind) {
    trackAction(Name::HELP_GET, OTHER, {levelText(level, realm, levelType), helpKind});
}

void PopupTracks::showBonusWindow() {
    trackAction(Name::SHOW_BONUS_WINDOW, OTHER, {});
}

void PopupTracks::showAds(unsigned level, Text realm, Text levelType, Text location, Text partner) {
    track({Name::AD_REWARD, IN_APP_PURCHASE, {{"level", unique(level)}, {"prize", location}, {"typeAds", partner}}},
          {levelText(level, realm, levelType), location, partner});
}

void PopupTracks::showInt(unsigned level, Text realm, Text levelType, Text location, Text partner, bool isPayUser) {
    track({Name::AD_INTERSTITIAL,
           IN_APP_PURCHASE,
           {{"level", unique(level)}, {"prize", location}, {"typeAds", partner}, {"isPayUser", isPayUser}}},
          {levelText(level, realm, levelType), location, partner});
}

void PopupTracks::noPartnerAds(unsigned level, Text realm, Text levelType, Text location, Text kind) {
    trackMobile({Name::NO_PARTNER_ADS,
                 OTHER,
                 {{"level", levelText(level, realm, levelType)}, {"location", location}, {"type", kind}}});
}

void PopupTracks::noAdsShow(unsigned level, Text realm, Text levelType, Text reason) {
    trackMobile({Name::NO_ADS_DIALOG_SHOW, OTHER, {{"level", levelText(level, realm, levelType)}, {"reason", reason}}});
}

void PopupTracks::noAdsClose(unsigned level, Text realm, Text levelType, Text reason) {
    trackMobile(
        {Name::NO_ADS_DIALOG_CLOSE, OTHER, {{"level", levelText(level, realm, levelType)}, {"reason", reason}}});
}

void PopupTracks::noAdsBuy(unsigned level, Text realm, Text levelType, Text reason) {
    trackMobile({Name::NO_ADS_DIALOG_BUY,
                 IN_APP_PURCHASE,
                 {{"level", levelText(level, realm, levelType)}, {"reason", reason}}});
}

void PopupTracks::noAdsInfoShow(unsigned level, Text realm, Text levelType) {
    trackMobile({Name::NO_ADS_INFO_DIALOG_SHOW, OTHER, {{"level", levelText(level, realm, levelType)}}});
}

void PopupTracks::noAdsInfoClose(unsigned level, Text realm, Text levelType) {
    trackMobile({Name::NO_ADS_INFO_DIALOG_CLOSE, OTHER, {{"level", levelText(level, realm, levelType)}}});
}

void PopupTracks::noAdsInfoClick(unsigned level, Text realm, Text levelType) {
    trackMobile({Name::NO_ADS_INFO_DIALOG_CLICK, IN_APP_PURCHASE, {{"level", levelText(level, realm, levelType)}}});
}

void PopupTracks::popupOfferShow(unsigned level, Text realm, Text levelType, Text pack, Text place) {
    track({Name::POPUP_OFFER_SHOW,
           CLICK,
           {{"level", unique(level)}, {"difficulty", orDefault(levelType)}, {"pack", pack}, {"place", place}}},
          {levelText(level, realm, orDefault(levelType)), pack, place});
}

void PopupTracks::popupOfferClick(unsigned level, Text realm, Text levelType, Text pack, Text place) {
    track({Name::POPUP_OFFER_CLICK,
           CLICK,
           {{"level", unique(level)}, {"difficulty", orDefault(levelType)}, {"pack", pack}, {"place", place}}},
          {levelText(level, realm, orDefault(levelType)), pack, place});
}

void PopupTracks::popupOfferBuy(unsigned level, Text realm, Text levelType, Text pack, Text place) {
    track({Name::POPUP_OFFER_BUY,
           PURCHASE,
           {{"level", unique(level)}, {"difficulty", orDefault(levelType)}, {"pack", pack}, {"place", place}}},
          {levelText(level, realm, orDefault(levelType)), pack, place});
}

void PopupTracks::popupPromotionShow(unsigned level, Text /*realm*/, Text /*levelType*/, Text reason) {
    trackMobile({Name::POPUP_PROMOTION,
                 CLICK,
                 {{"level", unique(level)}, {"reason", reason}, {"action", Variables::PopupActions::SHOW}}});
}

void PopupTracks::popupPromotionClickBanner(unsigned level, Text /*realm*/, Text /*levelType*/, Text reason) {
    trackMobile({Name::POPUP_PROMOTION,
                 CLICK,
                 {{"level", unique(level)}, {"reason", reason}, {"action", Variables::PopupActions::CLICK}}});
}

void PopupTracks::popupPromotionClickButton(unsigned level, Text /*realm*/, Text /*levelType*/, Text reason) {
    trackMobile({Name::POPUP_PROMOTION,
                 CLICK,
                 {{"level", unique(level)}, {"reason", reason}, {"action", Variables::PopupActions::INSTALL}}});
}

void PopupTracks::popupPromotionClose(unsigned level, Text /*realm*/, Text /*levelType*/, Text reason) {
    trackMobile({Name::POPUP_PROMOTION,
                 CLICK,
                 {{"level", unique(level)}, {"reason", reason}, {"action", Variables::PopupActions::CLOSE}}});
}

void PopupTracks::popupFortuneShow(unsigned level, Text place) {
    trackMobile({Name::POPUP_FORTUNE_SHOW_MOBILE, OTHER, {{"level", unique(level)}, {"reason", place}}});
    trackAction(Name::POPUP_FORTUNE_SHOW, OTHER, {unique(level), place});
}

void PopupTracks::popupFortuneClick(unsigned level, Text place, Text action) {
    trackMobile(
        {Name::POPUP_FORTUNE_CLICK_MOBILE, OTHER, {{"level", unique(level)}, {"reason", place}, {"action", action}}});
    trackAction(Name::POPUP_FORTUNE_CLICK, OTHER, {unique(level), place, action});
}

void PopupTracks::popupFortuneSpin(unsigned level, Text place, Text action) {
    trackMobile(
        {Name::POPUP_FORTUNE_SPIN_MOBILE, OTHER, {{"level", unique(level)}, {"reason", place}, {"action", action}}});
    trackAction(Name::POPUP_FORTUNE_SPIN, OTHER, {unique(level), place, action});
}

void PopupTracks::notificationRequestCustomDialogShow(unsigned level, Text levelType) {
    trackMobile({Name::POPUP_NOTIF_CUSTOM_SHOW, OTHER, {{"level", unique(level)}, {"difficulty", levelType}}});
}

void PopupTracks::notificationRequestCustomDialogClick(unsigned level, Text levelType, Text choice) {
    trackMobile({Name::POPUP_NOTIF_CUSTOM_CLICK,
                 CLICK,
                 {{"level", unique(level)}, {"difficulty", levelType}, {"choice", choice}}});
}

void PopupTracks::notificationRequestNativeDialogShow(unsigned level, Text levelType) {
    trackMobile({Name::POPUP_NOTIF_NATIVE_SHOW, OTHER, {{"level", unique(level)}, {"difficulty", levelType}}});
}

void PopupTracks::notificationRequestNativeDialogClick(unsigned level, Text levelType, Text choice) {
    trackMobile({Name::POPUP_NOTIF_NATIVE_CLICK,
                 CLICK,
                 {{"level", unique(level)}, {"difficulty", levelType}, {"choice", choice}}});
}

} // namespace skyrowan
