#pragma once

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "game/session/Context.h"
#include "game/social/SocialValidator.h"

#include <string>

namespace skyrowan {

/// The one place that posts to the social network about play, and that opens the rate-us and connect dialogs. Of its
/// posts only a won level, a beaten boss, a finished episode and a beaten friend are sent; the rest are built and
/// dropped. A player without the social network's login posts nothing.
class SocialController : public Object {
public:
    static constexpr auto ACTION_BEAT = "beat";
    static constexpr auto ACTION_BEST = "best";
    static constexpr auto ACTION_BUY = "buy";
    static constexpr auto ACTION_COMPLETE = "complete";
    static constexpr auto ACTION_DAILY = "daily";
    static constexpr auto ACTION_OVERTOOK = "overtook";
    static constexpr auto ACTION_SET = "set";
    static constexpr auto ACTION_UNLOCKED = "unlock";
    static constexpr auto OBJECT_FRIEND = "friend";
    static constexpr auto OBJECT_YOU = "you";
    static constexpr auto OBJECT_BOOSTER = "booster";
    static constexpr auto OBJECT_LEVEL = "level";
    static constexpr auto OBJECT_EPISODE = "episode";
    static constexpr auto OBJECT_BONUS = "bonus";
    static constexpr auto OBJECT_NEW_RECORD = "newrecord";
    static constexpr auto OBJECT_BOSS = "boss";
    static constexpr auto LEVEL_TYPE_JIGSAW = "jigsaw";
    static constexpr auto LEVEL_TYPE_OPTIONAL = "optional";

    /// The "wallPostConfig" entry of the game settings, read once.
    static const Value& config();

    /// Made with the controller: post access off, no level listed, the boxes as they start.
    static SocialValidator& socialValidator() { return context().one<SocialController>()._validator; }
    /// Takes the levels of "levelsForCheckPost" into the validator.
    static void initSocialValidator();

    /// Queues the rate-us dialog at most once a calendar day; the funnel hears of each call.
    static void showLikeUsDialog();
    static void showFacebookConnectDialog();
    /// Starts the social network's login; offline, tells the player that there is no connection instead.
    static void logIn();
    static void showLikeUsExternalDialog(const std::string& dialogType);

    static void sendLevelComplete(int levelId, int starsCount, int score, const std::string& type = "");
    /// Takes the boss's number.
    static void sendBossBeaten(int episodeId);
    static void sendEpisodeFinished(int episodeId);
    static void sendFriendBeaten(const std::string& friendName, int levelId, int score,
                                 const std::string& friendPhotoURL);
    static void sendFriendPassed(const std::string& friendName, int levelId, const std::string& friendPhotoURL);
    static void sendDailyBonus();
    static void sendAcceptGoldCoins();
    static void sendBoosterUnlocked(const std::string& iconSuffix);
    static void sendBoosterOffer(const std::string& iconSuffix);
    static void sendBestPlayer();
    static void sendNewRecord(int levelId);

    /// Only these pairs reach the network.
    static bool isShareActivityEnabled(const std::string& actionType, const std::string& objectType);
    /// A numbered icon's index: two digits, or "default" past the icon's limit.
    static std::string numberedIndex(const std::string& iconName, int number);

private:
    static void sendRecentActivity(const std::string& actionType, const std::string& objectType,
                                   const std::string& title, std::string description, const std::string& iconName,
                                   const std::string& iconIndex = {}, const std::string& message = {},
                                   bool isIcon = true);

    SocialValidator _validator;
};

} // namespace skyrowan
