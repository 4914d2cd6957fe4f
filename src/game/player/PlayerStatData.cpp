/*
 * Names the members of the player's counters for storage, keeps NaN out of the two session times
 * and counts the sessions of a day. The count relies on the stored start time, so that must be
 * loaded before `startSession` runs.
 */
#include "game/player/PlayerStatData.h"

#include "foundation/time/TimeUtil.h"
#include "foundation/utils/Mathf.h"
#include "game/player/USStatsData.h"
#include "game/player/contracts/PaymentRecord.h"
#include "game/player/contracts/SessionInfoRecord.h"

namespace skyrowan {

// Each string is the member's key in a record, so changing one cuts the member off from values
// saved under the old name.
void PlayerStatData::describe(Members<PlayerStatData>& members) {
    members.accessor("lastSessionStartTimeSec", &PlayerStatData::lastSessionStartTimeSec,
                     &PlayerStatData::setLastSessionStartTimeSec);
    members.accessor("lastSessionEndTimeSec", &PlayerStatData::lastSessionEndTimeSec,
                     &PlayerStatData::setLastSessionEndTimeSec);
    members.field("looseInARowCount", &PlayerStatData::looseInARowCount);
    members.field("sessionsTodayCount", &PlayerStatData::sessionsTodayCount);
    members.field("loseLevelCounts", &PlayerStatData::loseLevelCounts);
    members.field("proceedFromAdLevels", &PlayerStatData::proceedFromAdLevels);
    members.field("owedWins", &PlayerStatData::owedWins);
    members.field("unlockFromAdRewardsCount", &PlayerStatData::unlockFromAdRewardsCount);
    members.field("bonusLevelPlayTimestamps", &PlayerStatData::bonusLevelPlayTimestamps);
    members.field("bonusLevelWinTimestamps", &PlayerStatData::bonusLevelWinTimestamps);
    members.field("skillData", &PlayerStatData::skillData);
    members.field("scoresData", &PlayerStatData::scoresData);
    members.field("realmsData", &PlayerStatData::realmsData);
    members.field("scoresOptionalData", &PlayerStatData::scoresOptionalData);
    members.field("boughtCurrencyItemsCount", &PlayerStatData::boughtCurrencyItemsCount);
    members.field("testFlag", &PlayerStatData::testFlag);
    members.field("paymentHistory", &PlayerStatData::paymentHistory);
    members.field("sessionRecords", &PlayerStatData::sessionRecords);
    members.field("visitedDays", &PlayerStatData::visitedDays);
}

void PlayerStatData::startSession() {
    // The old start is tested before it is overwritten below; the other way round, each launch
    // would seem to follow one of the same day. With 3 sessions counted, a launch on the same day
    // gives 4, and one on a later day gives 1.
    if (!TimeUtil::isToday({}, _lastSessionStartTimeSec)) {
        sessionsTodayCount = 0;
    }
    _lastSessionStartTimeSec = TimeUtil::getCurrentTimestampSec();
    ++sessionsTodayCount;
}

void PlayerStatData::setLastSessionStartTimeSec(double time) {
    _lastSessionStartTimeSec = zeroIfNaN(time);
}

void PlayerStatData::setLastSessionEndTimeSec(double time) {
    _lastSessionEndTimeSec = zeroIfNaN(time);
}

} // namespace skyrowan
