#pragma once

#include "game/session/Service.h"

#include <string_view>

namespace skyrowan {

/// What the game reports of the social network: connecting, posts, the rating, asking and helping friends. Tracking
/// answers it (`SocialTracks`, named by `TrackGame::answerReports`); in a context not given its answer, these harmless
/// answers stand, and nothing is reported.
class SocialReports : public Service {
public:
    /// An empty realm or level type stands for none.
    using Text = std::string_view;

    virtual ~SocialReports() = default;

    virtual void FBConnectClick(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*place*/) {}
    virtual void FBConnectSuccess(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, int /*balance*/) {}
    virtual void clickSharePost(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*postType*/) {}
    virtual void sharePostBanner(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*postType*/) {}
    virtual void rateUs(unsigned /*level*/, Text /*choice*/) {}
    virtual void showAskLivesWindow(unsigned /*level*/, Text /*realm*/, Text /*levelType*/) {}
    virtual void showAskUnlockWindow(unsigned /*level*/, Text /*realm*/, Text /*levelType*/) {}
    virtual void showInviteWindow(unsigned /*level*/, Text /*realm*/, Text /*levelType*/) {}
    virtual void showGiftWindow(unsigned /*level*/, Text /*realm*/, Text /*levelType*/) {}
    virtual void clickAskHelpLives(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, unsigned /*friends*/) {}
    virtual void clickAskHelpUnlock(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, unsigned /*friends*/) {}
    virtual void clickSendGift(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, unsigned /*friends*/) {}
    virtual void clickInviteFriends(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, unsigned /*friends*/,
                                    Text /*place*/) {}
    virtual void helpSent(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*helpKind*/) {}
    virtual void helpGet(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*helpKind*/) {}
    virtual void showBonusWindow() {}
};

} // namespace skyrowan
