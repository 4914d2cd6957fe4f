/*
 * Plans the local notifications that call the player back. On exit the old ones are cancelled, and
 * new ones are worked out from the lives, the daily bonus, the time bonus and the episode lock.
 * Each goes through createPushNotification, which needs an entry for its type in the settings,
 * works out the delay, draws one of two texts and hands the result to the device. The settings and
 * the id of each type are kept in the game context; setup has to fill the ids before anything is
 * planned, or notifications share the id 0.
 */
#include "game/ads/PushNotificationsManager.h"
#include "game/session/Context.h"

#include "engine/time/Chance.h"
#include "engine/time/SystemTime.h"
#include "foundation/config/Config.h"
#include "game/player/AppUserModel.h"
#include "game/player/DailyBonusManager.h"
#include "game/player/LivesAndDailyBonus.h"
#include "game/player/UserLivesController.h"
#include "game/player/timeBonus/TimeBonusManager.h"
#include "game/shell/AppLifecycleUtil.h"
#include "game/shell/Frame.h"
#include "game/shell/Main.h"
#include "game/shell/UserModel.h"
#include "game/shell/device/DeviceServicesUtil.h"
#include "game/shell/texts/Language.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace skyrowan {
namespace {

/// The notifications' settings and ids in the game in play.
struct PushKept {
    Value cfg;
    std::map<std::string, int, std::less<>> ids;
};

PushKept& pushKept() {
    return context().one<PushKept>();
}

constexpr int MAX_LIVES = 5;
// The room between the ids of two types: an index from 0 to 99 stays within its own type.
constexpr int ID_STEP = 100;

// The order decides the ids that setup hands out, so inserting a type in the middle moves the ids
// of those after it.
constexpr std::array TYPES = {
    PushNotificationsManager::RESTORE_LIFE_ONE,
    PushNotificationsManager::RESTORE_LIFE_FULL,
    PushNotificationsManager::TWO_DAYS,
    PushNotificationsManager::FIVE_DAYS,
    PushNotificationsManager::EVERY_FIVE_DAYS,
    PushNotificationsManager::BEFORE_LOCKER,
    PushNotificationsManager::DAILY_BONUS,
    PushNotificationsManager::TIME_BONUS,
    PushNotificationsManager::MAP_BONUS,
    PushNotificationsManager::EXTRA_EPISODE,
    PushNotificationsManager::DURING_LAST_SESSION_1,
    PushNotificationsManager::DURING_LAST_SESSION_2,
    PushNotificationsManager::DURING_LAST_SESSION_3,
    PushNotificationsManager::DURING_LAST_SESSION_4,
};

// Gives null while the settings are missing or do not name the type; createPushNotification then
// plans nothing, so the settings can leave a type out.
Value entryOf(std::string_view type) {
    const Value config = PushNotificationsManager::cfg();
    if (config.isNull() || !config["notifications"].has(type)) {
        return {};
    }
    return config["notifications"][type];
}

/// The seconds of every life still missing: the next one's, then a whole period for each after it.
void scheduleLives() {
    const auto& model = Main::userModel();
    if (!model || model->lives() >= MAX_LIVES) {
        return;
    }
    const int missing = MAX_LIVES - std::max(model->lives(), 0);
    const int nextLife = UserLivesController::timeToRestoreLeft();
    // Only a player with no lives left is told of the first one.
    if (missing == MAX_LIVES) {
        PushNotificationsManager::createPushNotification(PushNotificationsManager::RESTORE_LIFE_ONE, 1, nextLife);
    }
    // With 3 of 5 lives, 600 seconds to the next and 1800 per life, the full set is due after 1 *
    // 1800 + 600 = 2400 seconds.
    PushNotificationsManager::createPushNotification(PushNotificationsManager::RESTORE_LIFE_FULL, 1,
                                                     (missing - 1) * UserLivesController::oneLifeRestoreTime() +
                                                         nextLife);
}

/// The configured seconds after the day's bonus comes back, in the morning.
void scheduleDailyBonus() {
    double seconds = 0;
    try {
        seconds = context().get<LivesAndDailyBonus>().getDailyBonus()->timeToBonus();
    } catch (const std::exception&) {
        return;
    }
    // An infinite time must not reach the cast to int below, which is undefined for it.
    if (seconds > 0 && std::isfinite(seconds)) {
        // The last argument adds the configured "secondsWithin": a bonus due in 3600 seconds with
        // 7200 configured is announced after 10800.
        PushNotificationsManager::createPushNotification(PushNotificationsManager::DAILY_BONUS, 1,
                                                         static_cast<int>(seconds), true);
    }
}

void scheduleTimeBonus() {
    const double seconds = TimeBonusManager::timeToBonus();
    if (seconds > 0) {
        // Part of a second would be cut to 0, so the delay is held at 1 or more.
        PushNotificationsManager::createPushNotification(PushNotificationsManager::TIME_BONUS, 1,
                                                         std::max(1, static_cast<int>(seconds)));
    }
}

void scheduleLocker() {
    const double seconds = Main::userModel()->userUnlockEpisodeTime() - Main::serverTime();
    // An unlock time of 1000 against a server time of 400 passes on 600 seconds; one already past
    // plans nothing.
    if (seconds > 0) {
        PushNotificationsManager::createPushNotification(PushNotificationsManager::BEFORE_LOCKER, 1,
                                                         static_cast<int>(seconds));
    }
}

std::string namePart(const Value& entry) {
    const auto& profile = Frame::userModel();
    if (!profile || profile->FirstName.empty()) {
        return {};
    }
    // For "Ann" this gives ", Ann" with both flags, "Ann, " with "isComma" alone and "Ann" without
    // it. The comma belongs to the name, so a player without a name leaves no stray comma in the
    // text.
    if (entry["isComma"].toBool()) {
        return entry["commaBefore"].toBool() ? ", " + profile->FirstName : profile->FirstName + ", ";
    }
    return profile->FirstName;
}

std::string titleOf(const Value& entry) {
    // An entry's own title is a text key to look up, while "defaultTitle" is used as it is
    // written.
    if (entry.has("title")) {
        return Language::getText(entry["title"].toString());
    }
    const Value title = PushNotificationsManager::cfg()["defaultTitle"];
    return title.isNull() ? std::string() : title.toString();
}

} // namespace

void PushNotificationsManager::setup() {
    DeviceServicesUtil::cancelAllNotifications();
    pushKept().ids.clear();
    // The first type gets 100, the second 200 and so on; an index is added later, so index 2 of
    // the first type is 102.
    int id = ID_STEP;
    for (const std::string_view type : TYPES) {
        pushKept().ids.emplace(std::string(type), id);
        id += ID_STEP;
    }
}

void PushNotificationsManager::appActivated() {
    DeviceServicesUtil::cancelAllNotifications();
}

void PushNotificationsManager::setupNotificationsOnExit() {
    // Clears the earlier plan before building the new one. This also drops the comeback
    // notifications, so they have to be planned after this call to last.
    DeviceServicesUtil::cancelAllNotifications();
    scheduleLives();
    scheduleDailyBonus();
    scheduleTimeBonus();
    scheduleLocker();
}

void PushNotificationsManager::setupComebackNotifications() {
    for (const std::string_view type : {MAP_BONUS, EXTRA_EPISODE, DURING_LAST_SESSION_1, DURING_LAST_SESSION_2,
                                        DURING_LAST_SESSION_3, DURING_LAST_SESSION_4}) {
        createPushNotification(type);
    }
}

// Negative seconds mean that no time is given, and the entry's "secondsWithin" decides alone. The
// multiplier scales that configured part, not the seconds passed in.
void PushNotificationsManager::createPushNotification(std::string_view type, double multiplier, int seconds,
                                                      bool accumulate, int index, double repeatSeconds,
                                                      const std::string& soundName) {
    const Value entry = entryOf(type);
    if (entry.isNull()) {
        return;
    }
    const bool hasWithin = entry.has("secondsWithin");
    const double within = hasWithin ? entry["secondsWithin"].toNumber() * multiplier : 0;
    double delay = 0;
    // With 300 configured and a multiplier of 2, negative seconds give 600; 50 seconds give 50, or
    // 650 when accumulating.
    if (seconds >= 0) {
        delay = seconds + (accumulate && hasWithin ? within : 0);
    } else {
        delay = within;
    }
    // Brings the delay to a whole number of at least 0, since casting a negative or non-finite
    // value to unsigned is undefined.
    delay = std::isfinite(delay) ? std::max(0.0, std::trunc(delay)) : 0;
    // Both variants need a text: if the drawn one has none, nothing is scheduled this time.
    const int variant = Chance::random() > 0.5 ? 2 : 1;
    scheduleNotification(message(type, variant), static_cast<unsigned>(delay), entry["badge"].toUint(), titleOf(entry),
                         repeatSeconds, notificationId(type, index), soundName);
}

void PushNotificationsManager::scheduleNotification(const std::optional<std::string>& message, unsigned seconds,
                                                    unsigned /*badge*/, const std::string& title, double repeatSeconds,
                                                    int id, const std::string& soundName) {
    try {
        // A missing text leaves through the same catch as a failure of the device call, so callers
        // see neither.
        if (!message) {
            throw std::invalid_argument("Message is invalid " + std::to_string(id));
        }
        // The device takes a moment, not a delay: the clock's milliseconds become seconds and the
        // delay is added, so 5000 and 60 give 65.
        const double fireTime = static_cast<double>(SystemTime::now() / 1000) + seconds;
        DeviceServicesUtil::scheduleLocalPushNotification(*message, title, fireTime, id,
                                                          static_cast<int>(repeatSeconds), {}, soundName);
    } catch (const std::exception&) {
        // Nothing of a notification that cannot be scheduled is worth the player's attention.
    }
}

Value PushNotificationsManager::cfg() {
    if (pushKept().cfg.isNull()) {
        pushKept().cfg = Config::getGameSettingsConfig(CONFIG_NAME);
    }
    return pushKept().cfg;
}

int PushNotificationsManager::notificationId(std::string_view type, int index) {
    if (!AppLifecycleUtil::isAndroid() && !AppLifecycleUtil::isIOS()) {
        return 0;
    }
    const auto found = pushKept().ids.find(type);
    // An unknown type gives a plain 0, without the index.
    return found == pushKept().ids.end() ? 0 : found->second + index;
}

std::optional<std::string> PushNotificationsManager::message(std::string_view type, int variant) {
    // The key joins the prefix, the type and the variant, so each type has texts ending in "_1"
    // and "_2".
    const std::string key = fmt::format("{}{}_{}", TEXT_PREFIX, type, variant);
    if (!Language::hasText(key)) {
        return std::nullopt;
    }
    return Language::getText(key, namePart(entryOf(type)));
}

} // namespace skyrowan
