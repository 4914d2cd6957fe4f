/*
 * Turns events of play into posts for the social network and queues the dialogs for rating and
 * connecting. The posting methods look up a title and a description in the current language, pick
 * a picture and hand everything to sendRecentActivity, which checks the action and object against
 * one table, tidies the description, resolves the picture and gives the post to the connector. A
 * post that is stopped on the way is dropped without a result, so callers can't tell whether it
 * left.
 */
#include "game/social/SocialController.h"
#include "game/player/LoginsAndStartBalance.h"

#include "engine/core/Error.h"
#include "foundation/config/Config.h"
#include "foundation/utils/Mathf.h"
#include "foundation/utils/StringUtils.h"
#include "game/records/levels/LevelInfo.h"
#include "game/server/SocialFBMobile.h"
#include "game/server/TransportManager.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/SettingsConfig.h"
#include "game/shell/social/SocialFront.h"
#include "game/shell/texts/Language.h"
#include "game/social/SocialValidator.h"
#include "game/tracking/SessionReports.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/DialogRegistry.h"
#include "game/ui/dialogs/Dialogs.h"

#include <cmath>

namespace skyrowan {
namespace {

// Action and object are matched as a pair: "complete" goes with a level or an episode, yet
// "complete" with a boss is refused. A pair added here lets through every method that sends it.
constexpr std::pair<std::string_view, std::string_view> POSTED[] = {
    {SocialController::ACTION_COMPLETE, SocialController::OBJECT_LEVEL},
    {SocialController::ACTION_BEAT, SocialController::OBJECT_BOSS},
    {SocialController::ACTION_COMPLETE, SocialController::OBJECT_EPISODE},
    {SocialController::ACTION_BEAT, SocialController::OBJECT_FRIEND},
};

/// The variant of the key for the kind, where the language has one.
std::string variantOf(const std::string& key, const std::string& kind) {
    // Relies on getText giving back the key itself when the language has no text for it. With
    // "jigsaw", "action_title_level_complete" becomes "action_title_level_complete_jigsaw" if that
    // has a text, and otherwise stays as it was.
    const std::string variant = key + "_" + kind;
    return Language::getText(variant) != variant ? variant : key;
}

// A name without a space comes back whole, since find then gives npos and substr runs to the end.
std::string firstWordOf(const std::string& name) {
    return name.substr(0, name.find(' '));
}

} // namespace

const Value& SocialController::config() {
    return Config::keptEntry(Config::GAME_SETTINS_CONFIG, "wallPostConfig");
}

// Must run before the validator is told of post access, because a permission that arrives while no
// level is listed is turned into a refusal.
void SocialController::initSocialValidator() {
    socialValidator().initLevelCheck(Config::getGameSettingsConfig("levelsForCheckPost"));
}

// Dialogs

void SocialController::showLikeUsDialog() {
    if (!context().get<LoginsAndStartBalance>().wasRateUsShownToday()) {
        context().get<Dialogs>().addDialog(DialogRegistry::create("RateUsDialogMobile"));
        // The date is stored only when the dialog is queued, which is what makes later calls on
        // the same day skip it.
        context().get<LoginsAndStartBalance>().updateShowRateUsDate();
    }
    // Outside a level there may be no current level; the funnel then starts with -1.
    const LevelInfo* level = context().flags().currentLevel;
    context().get<SessionReports>().startFunnel(level ? level->id() : -1, "likeUs");
}

void SocialController::logIn() {
    if (!TransportManager::isOnline()) {
        AlertMobile::showText("no_connection");
        return;
    }
    Main::loginSocial();
}

void SocialController::showFacebookConnectDialog() {
    context().get<Dialogs>().addDialog(DialogRegistry::create("FacebookConnectDialog"));
}

void SocialController::showLikeUsExternalDialog(const std::string&) {}

// Posts

bool SocialController::isShareActivityEnabled(const std::string& actionType, const std::string& objectType) {
    return std::ranges::count(POSTED, std::pair<std::string_view, std::string_view>(actionType, objectType)) > 0;
}

std::string SocialController::numberedIndex(const std::string& iconName, int number) {
    // The limit itself still counts as numbered: with a limit of 12, number 12 gives "12" and 13
    // gives "default".
    return number > SettingsConfig::getLimitsForIcon(iconName) ? "default" : StringUtils::int2String(number, 2);
}

// The description is taken by value because it is edited in place. With isIcon false, iconName is
// already the picture's address and iconIndex is ignored.
void SocialController::sendRecentActivity(const std::string& actionType, const std::string& objectType,
                                          const std::string& title, std::string description,
                                          const std::string& iconName, const std::string& iconIndex,
                                          const std::string& message, bool isIcon) {
    if (!isShareActivityEnabled(actionType, objectType)) {
        return;
    }
    // Looks for a backslash followed by the letter n, not for a real line break. Two characters
    // shrink to one space, so the search goes on right behind that space and also finds a pair
    // that follows directly.
    for (std::size_t at = description.find("\\n"); at != std::string::npos; at = description.find("\\n", at + 1)) {
        description.replace(at, 2, " ");
    }
    // Any other kind of connector, or none, gives null here, and the post ends quietly.
    auto* connector = as<SocialFBMobile>(context().get<SocialFront>().connector());
    if (!connector) {
        return;
    }
    // An empty index becomes an empty list rather than a list holding an empty string, so an icon
    // without variants is looked up with no values.
    const std::string image =
        isIcon ? SettingsConfig::getMobileSocialIcon(iconName, iconIndex.empty() ? ValueList{} : ValueList{iconIndex})
               : iconName;
    connector->explicitPost({actionType, objectType, title, image, description, message});
}

void SocialController::sendLevelComplete(int levelId, int starsCount, int score, const std::string& type) {
    std::string titleKey = "action_title_level_complete";
    std::string descriptionKey = "notification_level_complete";
    // Picks the icon: 1 for a plain level, 2 for a jigsaw, 3 for an optional one. An unknown type
    // keeps 1 and the plain texts.
    int index = 1;
    if (type == LEVEL_TYPE_JIGSAW || type == LEVEL_TYPE_OPTIONAL) {
        titleKey = variantOf(titleKey, type);
        descriptionKey = variantOf(descriptionKey, type);
        index = type == LEVEL_TYPE_JIGSAW ? 2 : 3;
    }
    const std::string level = Language::levelNumber(levelId);
    sendRecentActivity(ACTION_COMPLETE, OBJECT_LEVEL, Language::getText(titleKey, level),
                       Language::getText(descriptionKey, level, level, starsCount, score, type), "icon_level_complete",
                       StringUtils::int2String(index, 1));
}

void SocialController::sendBossBeaten(int episodeId) {
    sendRecentActivity(ACTION_BEAT, OBJECT_BOSS, Language::getText("action_title_boss_defeat"),
                       Language::getText("notification_boss_defeat"), "icon_boss_beaten",
                       numberedIndex("icon_boss_beaten", episodeId));
}

void SocialController::sendEpisodeFinished(int episodeId) {
    const std::string name = Language::getText(fmt::format("episode_name_{}", episodeId));
    sendRecentActivity(ACTION_COMPLETE, OBJECT_EPISODE, Language::getText("action_title_episode", name),
                       Language::getText("notification_episode_completed", episodeId, episodeId),
                       "icon_episode_complete", numberedIndex("icon_episode_complete", episodeId));
}

// The title carries the full name and the description only its first word; the friend's photo
// stands in for an icon.
void SocialController::sendFriendBeaten(const std::string& friendName, int levelId, int score,
                                        const std::string& friendPhotoURL) {
    sendRecentActivity(
        ACTION_BEAT, OBJECT_FRIEND, Language::getText("action_title_friend_beaten", friendName),
        Language::getText("notification_friend_beaten", firstWordOf(friendName), Language::levelNumber(levelId), score),
        friendPhotoURL, {}, {}, false);
}

void SocialController::sendFriendPassed(const std::string& friendName, int levelId, const std::string& friendPhotoURL) {
    const std::string level = Language::levelNumber(levelId);
    sendRecentActivity(ACTION_OVERTOOK, OBJECT_FRIEND, Language::getText("action_title_friend_passed", friendName),
                       Language::getText("notification_friend_passed", level, level), friendPhotoURL, {}, {}, false);
}

void SocialController::sendDailyBonus() {
    sendRecentActivity(ACTION_DAILY, OBJECT_BONUS, Language::getText("action_title_daily_bonus"),
                       Language::getText("notification_daily_booster"), "icon_wheel_win");
}

// Shares its action and object with the daily bonus, so the table can only allow or refuse both
// together.
void SocialController::sendAcceptGoldCoins() {
    sendRecentActivity(ACTION_DAILY, OBJECT_BONUS, Language::getText("action_title_gold_coins"),
                       Language::getText("notification_gold"), "icon_wheel_win");
}

void SocialController::sendBoosterUnlocked(const std::string& iconSuffix) {
    sendRecentActivity(ACTION_UNLOCKED, OBJECT_BOOSTER, Language::getText("action_title_new_booster"),
                       Language::getText("notification_booster_unlocked"), "icon_booster", iconSuffix);
}

void SocialController::sendBoosterOffer(const std::string& iconSuffix) {
    sendRecentActivity(ACTION_BUY, OBJECT_BOOSTER, Language::getText("action_title_buy_buster"),
                       Language::getText("notification_buy_booster"), "icon_booster", iconSuffix);
}

void SocialController::sendBestPlayer() {
    // A draw from 0 to 1 is shifted by one and rounded, giving icon 1 or 2: 0.3 becomes 1.3 and
    // then 1, 0.7 becomes 1.7 and then 2.
    const int index = static_cast<int>(std::round(Mathf::randRange(0, 1, 6) + 1));
    sendRecentActivity(ACTION_BEST, OBJECT_YOU, Language::getText("action_title_best_player"),
                       Language::getText("notification_best_player"), "icon_best_player", std::to_string(index));
}

void SocialController::sendNewRecord(int) {}

} // namespace skyrowan
