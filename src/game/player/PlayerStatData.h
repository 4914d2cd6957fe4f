#pragma once

#include "foundation/records/Record.h"

#include <map>
#include <string>
#include <vector>

namespace skyrowan {

class PaymentRecord;
class SessionInfoRecord;
class USStatsData;

/// Scores by level id.
using LevelScores = std::map<int, double>;

/// The counters about the player that only the device keeps, and the scores that wait for the server. Every reader
/// gets its own copy from the context's `PlayerStats`, and saves it back at once after a change.
class PlayerStatData : public Record<PlayerStatData> {
public:
    static void describe(Members<PlayerStatData>& members);

    /// Counts this launch among today's sessions.
    void startSession();
    void resetOptionalScores() { scoresOptionalData.clear(); }

    double lastSessionStartTimeSec() const { return _lastSessionStartTimeSec; }
    void setLastSessionStartTimeSec(double time);
    /// When the application last went to the background.
    double lastSessionEndTimeSec() const { return _lastSessionEndTimeSec; }
    void setLastSessionEndTimeSec(double time);

    /// On the last available level.
    int looseInARowCount = 0;
    int sessionsTodayCount = 0;

    // By `Realms::getRealmLevelKey`.
    std::map<std::string, int> loseLevelCounts;
    std::map<std::string, bool> proceedFromAdLevels;
    /// The wins bought in a level and not yet booked, with the moves that come with them (`OwedWins`).
    std::map<std::string, int> owedWins;
    std::map<std::string, Ref<USStatsData>> skillData;

    /// Videos watched at the level locker, by episode id.
    std::map<int, int> unlockFromAdRewardsCount;
    /// The first play and the first win of the bonus level, by rate key.
    std::map<std::string, double> bonusLevelPlayTimestamps;
    std::map<std::string, double> bonusLevelWinTimestamps;

    // What the server has not confirmed yet.
    LevelScores scoresData;
    LevelScores scoresOptionalData;
    std::map<std::string, LevelScores> realmsData;
    /// The next episode scores go as a repair.
    bool testFlag = false;

    /// By store product id.
    std::map<std::string, int> boughtCurrencyItemsCount;
    std::vector<Ref<PaymentRecord>> paymentHistory;
    std::vector<Ref<SessionInfoRecord>> sessionRecords;
    /// The days since the installation on which the game was opened.
    std::vector<int> visitedDays;

private:
    double _lastSessionStartTimeSec = 0;
    double _lastSessionEndTimeSec = 0;
};

} // namespace skyrowan
