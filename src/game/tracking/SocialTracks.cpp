/*
 * Turns each social report into one or two tracking records and keeps no state between calls.
 * Action records take a positional list that opens with levelText, which joins the level, realm
 * and level type into one value; keyed records carry the level through unique instead, and leave
 * the realm and type out. Which of track, trackAction and trackMobile a method calls decides which
 * of these shapes are sent.
 */
#include "game/tracking/SocialTracks.h"

#include "game/tracking/TrackEventType.h"
#include "game/tracking/Variables.h"

namespace skyrowan {

using enum TrackActionType;
using Name = TrackEventType;

void SocialTracks::FBConnectClick(unsigned level, Text realm, Text levelType, Text place) {
    track({Name::FBCONNECT_CLICK, OTHER, {{"level", unique(level)}, {"place", place}}},
          {levelText(level, realm, levelType), place});
}

// Only a keyed record is made, so the realm and level type go unused; they stay in the signature
// because the override must match SocialReports.
void SocialTracks::FBConnectSuccess(unsigned level, Text /*realm*/, Text /*levelType*/, int balance) {
    trackMobile({Name::FBCONNECT_SUCCESS, OTHER, {{"level", unique(level)}, {"balance", balance}}});
}

// One click makes two records under different event names. The keyed one calls the post type
// "reason" and carries no level, so the level is found only in the action record.
void SocialTracks::clickSharePost(unsigned level, Text realm, Text levelType, Text postType) {
    trackMobile({Name::SOCIAL_NETWORK_POST, OTHER, {{"socialNetwork", "fb"}, {"reason", postType}}});
    trackAction(Name::CLICK_SHARE_POST, OTHER, {levelText(level, realm, levelType), postType});
}

void SocialTracks::sharePostBanner(unsigned level, Text realm, Text levelType, Text postType) {
    trackAction(Name::SHARE_POST_BANNER, OTHER, {levelText(level, realm, levelType), postType});
}

// There is no action record for the rating, only the keyed one.
void SocialTracks::rateUs(unsigned level, Text choice) {
    trackMobile({Name::RATE_US, OTHER, {{"level", unique(level)}, {"choice", choice}}});
}

void SocialTracks::showAskLivesWindow(unsigned level, Text realm, Text levelType) {
    trackAction(Name::SHOW_ASK_LIVES_WINDOW, OTHER, {levelText(level, realm, levelType)});
}

void SocialTracks::showAskUnlockWindow(unsigned level, Text realm, Text levelType) {
    trackAction(Name::SHOW_ASK_UNLOCK_WINDOW, OTHER, {levelText(level, realm, levelType)});
}

void SocialTracks::showInviteWindow(unsigned level, Text realm, Text levelType) {
    trackAction(Name::SHOW_INVITE_WINDOW, OTHER, {levelText(level, realm, levelType)});
}

void SocialTracks::showGiftWindow(unsigned level, Text realm, Text levelType) {
    trackAction(Name::SHOW_GIFT_WINDOW, OTHER, {levelText(level, realm, levelType)});
}

void SocialTracks::clickAskHelpLives(unsigned level, Text realm, Text levelType, unsigned friends) {
    trackAction(Name::CLICK_ASK_HELP_LIVES, OTHER, {levelText(level, realm, levelType), friends});
}

void SocialTracks::clickAskHelpUnlock(unsigned level, Text realm, Text levelType, unsigned friends) {
    trackAction(Name::CLICK_ASK_HELP_UNLOCK, OTHER, {levelText(level, realm, levelType), friends});
}

void SocialTracks::clickSendGift(unsigned level, Text realm, Text levelType, unsigned friends) {
    trackAction(Name::CLICK_SEND_GIFT, OTHER, {levelText(level, realm, levelType), friends});
}

// The list has no keys, so its order is the format: level text, number of friends, then place.
void SocialTracks::clickInviteFriends(unsigned level, Text realm, Text levelType, unsigned friends, Text place) {
    trackAction(Name::CLICK_INVITE_FRIENDS, OTHER, {levelText(level, realm, levelType), friends, place});
}

void SocialTracks::helpSent(unsigned level, Text realm, Text levelType, Text helpKind) {
    trackAction(Name::HELP_SENT, OTHER, {levelText(level, realm, levelType), helpKind});
}

void SocialTracks::helpGet(unsigned level, Text realm, Text levelType, Text helpKind) {
    trackAction(Name::HELP_GET, OTHER, {levelText(level, realm, levelType), helpKind});
}

// The event has no data, so the list is empty.
void SocialTracks::showBonusWindow() {
    trackAction(Name::SHOW_BONUS_WINDOW, OTHER, {});
}

} // namespace skyrowan
