/*
 * Declares the class that answers the social reports with real records in place of the empty
 * defaults in SocialReports. It adds no fields, so its methods need no order among themselves.
 * Each is marked override, so a signature changed on one side only fails to compile instead of
 * silently leaving the empty default in use.
 */
#pragma once

#include "game/tracking/SocialReports.h"
#include "game/tracking/TrackRecorder.h"

namespace skyrowan {

/// The records of the social network: connecting, posts, the rating, asking and helping friends.
class SocialTracks final : public TrackPart<SocialReports> {
public:
    void FBConnectClick(unsigned level, Text realm, Text levelType, Text place) override;
    // The realm and level type are accepted but not recorded.
    void FBConnectSuccess(unsigned level, Text realm, Text levelType, int balance) override;
    void clickSharePost(unsigned level, Text realm, Text levelType, Text postType) override;
    void sharePostBanner(unsigned level, Text realm, Text levelType, Text postType) override;
    void rateUs(unsigned level, Text choice) override;
    void showAskLivesWindow(unsigned level, Text realm, Text levelType) override;
    void showAskUnlockWindow(unsigned level, Text realm, Text levelType) override;
    void showInviteWindow(unsigned level, Text realm, Text levelType) override;
    void showGiftWindow(unsigned level, Text realm, Text levelType) override;
    void clickAskHelpLives(unsigned level, Text realm, Text levelType, unsigned friends) override;
    void clickAskHelpUnlock(unsigned level, Text realm, Text levelType, unsigned friends) override;
    void clickSendGift(unsigned level, Text realm, Text levelType, unsigned friends) override;
    // The only one of the friend-count reports that also names a place.
    void clickInviteFriends(unsigned level, Text realm, Text levelType, unsigned friends, Text place) override;
    void helpSent(unsigned level, Text realm, Text levelType, Text helpKind) override;
    void helpGet(unsigned level, Text realm, Text levelType, Text helpKind) override;
    void showBonusWindow() override;
};

} // namespace skyrowan
