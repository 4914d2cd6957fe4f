/*
 * Turns popup reports into analytics records and hands them to track, trackMobile and trackAction.
 * Offers go through track, with named parameters and a positional list side by side. Promotions
 * and notification requests go through trackMobile alone, while the wheel's popup sends a mobile
 * record and then a separate action. These methods keep no state of their own and don't filter
 * repeats.
 */
#include "game/tracking/PopupTracks.h"

#include "game/tracking/TrackEventType.h"
#include "game/tracking/Variables.h"

namespace skyrowan {

using enum TrackActionType;
using Name = TrackEventType;

// The realm is no named parameter: it enters just the positional text made by levelText. The level
// type passes through orDefault in both forms, so change the two together or they will disagree
// for an empty type.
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

// Takes the same parameters as the show and the click, but is typed PURCHASE, which sets a bought
// offer apart from a tap.
void PopupTracks::popupOfferBuy(unsigned level, Text realm, Text levelType, Text pack, Text place) {
    track({Name::POPUP_OFFER_BUY,
           PURCHASE,
           {{"level", unique(level)}, {"difficulty", orDefault(levelType)}, {"pack", pack}, {"place", place}}},
          {levelText(level, realm, orDefault(levelType)), pack, place});
}

// The four promotion reports share one event name and differ in the action parameter alone: SHOW,
// CLICK, INSTALL or CLOSE. Even the show is typed CLICK, so the type can't tell them apart.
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

// The mobile record carries the place under the key "reason"; the action record has no keys and
// relies on the order level, then place.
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

// A dialog's show is typed OTHER and its answer CLICK, for custom and native alike. The level type
// goes in as it came, without the orDefault that offers use.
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
