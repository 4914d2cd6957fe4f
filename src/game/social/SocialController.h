#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace skyrowan {

/// Posts to the social network.
// TODO(social): everything.
class SocialController {
public:
    static void sendNewRecord(int /*levelId*/) {}
    static void sendEpisodeFinished(int /*episodeId*/) {}
    static void showLikeUsDialog() {}
    static void showLikeUsExternalDialog(const std::string& /*name*/) {}
    static void showFacebookConnectDialog() {}
    static void sendBossBeaten(int /*picture*/) {}
    static void sendLevelComplete(int /*levelId*/, int /*stars*/, int /*score*/, const std::string& /*kind*/) {}
    static void initSocialValidator() {}
    static void sendAcceptGoldCoins() {}
    static void sendDailyBonus() {}
    static void sendBoosterOffer(const std::string& /*itemId*/) {}
    static void sendBoosterUnlocked(const std::string& /*boosterId*/) {}
    static void sendFriendPassed(const std::string& /*friendName*/, int /*levelId*/, const std::string& /*picture*/) {}
    static void sendFriendBeaten(const std::string& /*friendName*/, int /*levelId*/, int /*score*/,
                                 const std::string& /*picture*/) {}
    static void sendBestPlayer() {}
};

} // namespace skyrowan
