/*
 * Tells which daily bonuses are still free by comparing calendar days. The record's own yes-or-no
 * answers take `current_time` as the present, while use of the ad bonus is stamped from the system
 * clock and kept in the application data. `awake` stores the free spin's answer, reversed, as a
 * flag in the context, which stays as it was until something sets it again.
 */
#include "game/player/DailyBonusManager.h"

#include "engine/time/SystemTime.h"
#include "foundation/time/TimeUtil.h"
#include "game/player/AppUserModel.h"
#include "game/player/LivesAndDailyBonus.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/storage/ApplicationDataManager.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {

void DailyBonusManager::describe(Members<DailyBonusManager>& members) {
    // The value is computed, so the setter drops whatever is written to it.
    members.accessor("daily_bonus", &DailyBonusManager::daily_bonus, &DailyBonusManager::ignoreWrite);
    members.field("current_time", &DailyBonusManager::current_time);
    members.field("first_visit", &DailyBonusManager::first_visit);
    members.field("lastUsed", &DailyBonusManager::lastUsed);
    members.field("freeSpinsExtra", &DailyBonusManager::freeSpinsExtra);
    members.field("bonus", &DailyBonusManager::bonus);
    members.field("cost", &DailyBonusManager::cost);
    members.field("error", &DailyBonusManager::error);
}

void DailyBonusManager::awake() {
    context().flags().isFreeBonusUsed = !context().get<LivesAndDailyBonus>().getDailyBonus()->daily_bonus();
}

bool DailyBonusManager::isAdBonusAvaliable() {
    const double lastUse = ApplicationDataManager::adDailyBonusUsedDate();
    return lastUse == 0 || !TimeUtil::isToday({}, lastUse);
}

void DailyBonusManager::adBonusUsed() {
    // The clock gives milliseconds, and the date is kept in seconds.
    ApplicationDataManager::setAdDailyBonusUsedDate(SystemTime::now() / 1000.0);
}

bool DailyBonusManager::daily_bonus() const {
    // Before any spin the day of the first visit counts as used, so the first free spin comes a
    // day later.
    const Date lastSpin = lastUsed ? Date(*lastUsed) : Date::fromSeconds(first_visit);
    return !lastSpin.isSameDay(Date::fromSeconds(current_time));
}

bool DailyBonusManager::friend_daily_bonus() const {
    const Value asked = ApplicationDataManager::usedFriendsIds();
    return std::ranges::none_of(asked.items(), [this](const Value& entry) {
        return Date::fromSeconds(entry["date"].toNumber()).isSameDay(Date::fromSeconds(current_time));
    });
}

double DailyBonusManager::timeToBonus() const {
    constexpr int MARGIN_SECONDS = 120;
    if (std::isnan(current_time)) {
        return 0;
    }
    const CalendarFields today = Date::fromSeconds(current_time).local();
    // Counts to 23:59:59 local time plus the margin: at 23:00:00 that is 3599 + 120 = 3719
    // seconds.
    const Date lastSecond = Date::fromLocal({today.year, today.month, today.day, 23, 59, 59});
    return static_cast<double>(lastSecond.time() / 1000 + MARGIN_SECONDS - SystemTime::now() / 1000);
}

} // namespace skyrowan
