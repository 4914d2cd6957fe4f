/*
 * Keeps a record of each run in the player's stats and derives three attribution events: a long
 * session, a return after a long absence and the first visit on a day since the install.
 * onAppStarted must come first, because its _startTime is the key by which later calls find the
 * current record. Activation and deactivation update that record, onTrackReady reports what
 * earlier runs left, and onAppClosed includes the current run. While there is no attribution
 * front, nothing is reported and the records stay for a later try.
 */
#include "game/tracking/SessionInfoManager.h"

#include "foundation/Log.h"
#include "foundation/time/ISODateUtil.h"
#include "foundation/time/TimeUtil.h"
#include "game/player/PlayerStatData.h"
#include "game/player/contracts/SessionInfoRecord.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/tracking/Reports.h"
#include "game/tracking/analytics/AppsFlyerWrapper.h"

#include "game/player/PlayerStats.h"
#include "game/session/ServerClock.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

constexpr double LONG_SESSION_SECONDS = 660;
constexpr double SECONDS_A_DAY = 86400;
constexpr double LONG_ABSENCE_SECONDS = 3 * SECONDS_A_DAY;
constexpr int LAST_RETENTION_DAY = 5;

// Start, activation and end times all come from here, since they are compared with one another and
// a mix of clocks would falsify the differences.
double now() {
    return DebugSwitches::isDebugEnabled() ? TimeUtil::getCurrentTimestampSec()
                                           : context().get<ServerClock>().seconds();
}

std::string dateOf(double seconds) {
    return ISODateUtil::secondsToISODate(seconds);
}

AppsFlyerWrapper* attribution() {
    return context().get<Reports>().appsflyer();
}

// The caller must have checked that attribution() isn't null. A total of 659 seconds is just
// logged, while 660 is reported.
void reportLength(const SessionInfoRecord& record) {
    Log::log("SessionInfoManager - trackSessionLength - started", dateOf(record.startTime), "total sec",
             record.totalTime);
    if (record.totalTime < LONG_SESSION_SECONDS) {
        Log::log("SessionInfoManager - trackSessionLength less than 11min");
        return;
    }
    attribution()->trackSessionLength();
    Log::log("SessionInfoManager - trackSessionLength success");
}

// Days 0 to 5 are reported, day 6 and negative days just logged. The null check of attribution()
// is left to trackRetention.
void reportFirstVisit(int day) {
    if (day < 0 || day > LAST_RETENTION_DAY) {
        Log::log("SessionInfoManager - trackRetention", day, "no need to track");
        return;
    }
    Log::log("SessionInfoManager - trackRetention - day", day);
    attribution()->trackRetention(day);
}

} // namespace

void SessionInfoManager::onAppStarted() {
    Log::log("SessionInfoManager - onAppStarted");
    _startTime = now();
    const auto stats = context().get<PlayerStats>().getPlayerStatsData();
    stats->sessionRecords.emplace_back(make<SessionInfoRecord>())->start(_startTime);
    std::ranges::stable_sort(stats->sessionRecords, &SessionInfoRecord::compareByStartTimestamp);
    context().get<PlayerStats>().savePlayerStatsData(stats);
    Log::log("SessionInfoManager - recordNewSession", dateOf(_startTime));
}

// The application goes to the background and back many times in a session, so these two read and write only the
// members that they change, and not the levels' skills and scores, which grow with every level played.
void SessionInfoManager::onAppActivated() {
    Log::log("SessionInfoManager - onAppActivated");
    if (context().get<PlayerStats>().getPlayerStatsData({"sessionRecords"})->sessionRecords.empty()) {
        return;
    }
    context().get<PlayerStats>().changePlayerStats({"sessionRecords"}, [this](PlayerStatData& stats) {
        if (SessionInfoRecord* record = currentRecord(stats)) {
            record->activateTime = now();
            Log::log("SessionInfoManager - updateActivatedTimestamp", dateOf(now()));
        }
    });
}

void SessionInfoManager::onAppDeactivated() {
    Log::log("SessionInfoManager - onAppDeactivated");
    // With no records at all, the end time isn't written either. With records but none of this
    // run, the end time alone is updated.
    if (context().get<PlayerStats>().getPlayerStatsData({"sessionRecords"})->sessionRecords.empty()) {
        return;
    }
    context().get<PlayerStats>().changePlayerStats(
        {"sessionRecords", "lastSessionEndTimeSec"}, [this](PlayerStatData& stats) {
            if (SessionInfoRecord* record = currentRecord(stats)) {
                record->deactivate(now());
                Log::log("SessionInfoManager - updateDeactivatedTimestamp", dateOf(now()), "current total sec",
                         record->totalTime);
            }
            stats.setLastSessionEndTimeSec(now());
        });
    Log::log("SessionInfoManager - updateDeactivatedTimestamp - lastSessionEndTimeSec ", dateOf(now()));
}

void SessionInfoManager::onTrackReady() {
    trackSessionLength(false);
    trackActiveAfterInactivity();
    trackRetention();
}

void SessionInfoManager::onAppClosed() {
    Log::log("SessionInfoManager - onAppClosed");
    trackSessionLength(true);
}

// Matches start times by exact equality, so a record's start must not be altered during the run.
// Gives null once trackSessionLength(true) has taken the record out.
SessionInfoRecord* SessionInfoManager::currentRecord(const PlayerStatData& stats) const {
    for (SessionInfoRecord* record : stats.sessionRecords) {
        if (record && record->startTime == _startTime) {
            return record;
        }
    }
    return nullptr;
}

void SessionInfoManager::trackSessionLength(bool includeCurrentRun) {
    const auto stats = context().get<PlayerStats>().getPlayerStatsData();
    // Leaving before the list is touched keeps the records for a later call.
    if (stats->sessionRecords.empty() || !attribution()) {
        Log::log("SessionInfoManager - trackSessionLength no records");
        return;
    }
    // The old list is moved out and walked while the emptied one is refilled, so push_back can't
    // disturb the loop. A record given to reportLength isn't put back, even if too short, and so
    // is judged once. The current run is put back unless it is included, as its total may still
    // grow.
    for (const Ref<SessionInfoRecord>& record : std::exchange(stats->sessionRecords, {})) {
        if (!record || record->startTime == -1) {
            Log::log("SessionInfoManager - trackSessionLength record failure - start time:", record ? -1 : -2);
        } else if (includeCurrentRun || record->startTime != _startTime) {
            reportLength(*record);
            continue;
        }
        stats->sessionRecords.push_back(record);
    }
    context().get<PlayerStats>().savePlayerStatsData(stats);
}

void SessionInfoManager::trackActiveAfterInactivity() const {
    if (!attribution()) {
        return;
    }
    const double lastEnd = context().get<PlayerStats>().getPlayerStatsData()->lastSessionEndTimeSec();
    // An unknown start or end gives -1, which falls below the threshold. An end at 1000000 and a
    // start at 1300000 give 300000, over the 259200 of three days. This must run before
    // onAppDeactivated overwrites the previous run's end.
    const double away = _startTime > 0 && lastEnd > 0 ? _startTime - lastEnd : -1;
    Log::log("SessionInfoManager - trackInactivity - total sec", away);
    if (away < LONG_ABSENCE_SECONDS) {
        Log::log("SessionInfoManager - trackInactivity - less than 3 days");
        return;
    }
    attribution()->trackActiveAfterInactivity();
    Log::log("SessionInfoManager - trackInactivity - success");
}

void SessionInfoManager::trackRetention() {
    const double seconds = ApplicationDataManager::secondsFromInstall();
    // 200000 seconds are 2.3 days, hence day 2. Rounding down makes a negative time day -1, which
    // is not reported, where a plain cast would make it day 0.
    const int day = toInt32(std::floor(seconds / SECONDS_A_DAY));
    Log::log("SessionInfoManager - trackRetention day:", day, "seconds:", seconds);
    // Leaving before the day is marked lets a later call still report it.
    if (!attribution()) {
        return;
    }
    const auto stats = context().get<PlayerStats>().getPlayerStatsData();
    if (std::ranges::count(stats->visitedDays, day) > 0) {
        Log::log("SessionInfoManager - trackRetention", day, "already tracket");
    } else {
        // A day past the reported range is marked too, so visitedDays holds more than the days
        // reported.
        stats->visitedDays.push_back(day);
        reportFirstVisit(day);
    }
    context().get<PlayerStats>().savePlayerStatsData(stats);
}

} // namespace skyrowan
