/*
 * Works out a bonus round from the settings, the player's record and the player's saved
 * statistics. playBonusLevel sets the last rate and has to come before onLevelPicked, which stamps
 * that rate's first play and keeps the level. Stars are then counted from the kept level, while
 * prizes and play-on prices follow the last rate; endBonusLevel rebuilds the offered rates and
 * stamps a win. This shared state lives in one Played object of the context, and without it the
 * queries fall back to 0, -1 or none.
 */
#include "game/player/bonusLevel/BonusLevelBackend.h"
#include "game/session/Context.h"

#include "engine/core/Numbers.h"
#include "engine/time/Chance.h"
#include "engine/time/SystemTime.h"
#include "foundation/utils/Mathf.h"
#include "game/player/LevelHelper.h"
#include "game/player/PlayerStatData.h"
#include "game/player/PlayerStats.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/realms/BonusLevelConfigWrapper.h"
#include "game/records/save/BonusLevelUserContract.h"
#include "game/shell/Realms.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {

namespace {

using Config = BonusLevelConfigWrapper;

constexpr int MOST_STARS = 3;

struct Played {
    /// Once the settings said yes, for the rest of the process.
    bool isEnabled = false;
    // None when the last play had an empty key or no record; prizes and play-on prices are then 0
    // and nothing is stamped.
    std::optional<std::string> lastRate;
    Ref<LevelInfo> pickedLevel;
};

Played& played() {
    return context().one<Played>();
}

double now() {
    // Whole seconds, rounded up from milliseconds: 1500 gives 2.
    return std::ceil(static_cast<double>(SystemTime::now()) / 1000);
}

bool isEnabled() {
    Played& state = played();
    // Once true, the settings are not asked again, so switching the feature off later has no
    // effect until reset clears the flag.
    state.isEnabled = state.isEnabled || Config::getEnabled();
    return state.isEnabled;
}

// A missing rate and a missing stamp both read as 0, so callers test for a value above 0 to learn
// whether it happened.
double stampOf(const std::map<std::string, double>& stamps, const std::optional<std::string>& rate) {
    const auto found = rate ? stamps.find(*rate) : stamps.end();
    return found == stamps.end() ? 0 : found->second;
}

bool wasFreeRatePlayed() {
    const Ref<PlayerStatData> stats = context().get<PlayerStats>().getPlayerStatsData();
    return stats && stampOf(stats->bonusLevelPlayTimestamps, Config::getFreeRateKey()) > 0;
}

bool isFreeRateAvailable(const BonusLevelUserContract* data) {
    return !wasFreeRatePlayed() || BonusLevelBackend::getTimeToFreeBonusLevel(data) <= 0;
}

/// Every rate, and the free one while it is there to be played.
Value currentRates(const BonusLevelUserContract* data) {
    // The result is a new map, so leaving out the free rate does not touch the settings' own.
    const Value all = Config::getRates(true);
    const bool withFree = isFreeRateAvailable(data);
    const Value rates = Value::map();
    for (const auto& [key, prizes] : all.members()) {
        if (withFree || !Config::isFreeRate(key)) {
            rates.set(key, prizes);
        }
    }
    return rates;
}

void copySettings(BonusLevelUserContract& data) {
    data.levelPreview = Config::levelPreview();
    data.levelStart = Config::levelStart();
    data.freePeriod = toInt32(Config::freePeriod());
}

bool isEasyFor(const std::string& rate) {
    const Ref<PlayerStatData> stats = context().get<PlayerStats>().getPlayerStatsData();
    // Easy levels are for a rate not won yet, and only while the last available regular level lies
    // within the two limits, both included.
    const bool wasWon = stats && stampOf(stats->bonusLevelWinTimestamps, rate) > 0;
    const int lul = LevelHelper::getLastAvailableLevelId(Realms::REGULAR);
    return !wasWon && lul >= Config::minEasyLul() && lul <= Config::maxEasyLul();
}

/// As many times as the list is long, one id at a random place moves to the end.
void shuffle(std::vector<int>& ids) {
    for (std::size_t turn = 0; turn < ids.size(); ++turn) {
        // The min keeps the index inside the list even if the product reaches its size. With ids
        // 7, 8, 9 and index 0 the turn leaves 8, 9, 7.
        const auto index = std::min(ids.size() - 1, static_cast<std::size_t>(Chance::random() * ids.size()));
        const int id = ids[index];
        ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(index));
        ids.push_back(id);
    }
}

void stampFirst(std::map<std::string, double> PlayerStatData::*stamps) {
    const auto& rate = played().lastRate;
    const Ref<PlayerStatData> stats = context().get<PlayerStats>().getPlayerStatsData();
    if (!rate || !stats) {
        return;
    }
    auto& map = (*stats).*stamps;
    // Only the first time is kept: a later play or win of the same rate neither moves the stamp
    // nor saves the statistics.
    if (!map.contains(*rate)) {
        map[*rate] = now();
        context().get<PlayerStats>().savePlayerStatsData(stats);
    }
}

} // namespace

Ref<BonusLevelUserContract> BonusLevelBackend::updateBonusLevelUserData(BonusLevelUserContract* data,
                                                                        bool applySettings) {
    if (!isEnabled()) {
        return nullptr;
    }
    Ref<BonusLevelUserContract> record = data;
    if (!record) {
        // A new record takes the settings even when applySettings is false, as it has nothing else
        // to go by.
        record = make<BonusLevelUserContract>();
        copySettings(*record);
        record->lastFreeStart = 0;
    } else if (applySettings) {
        copySettings(*record);
    }
    // Rebuilt on each call, because the free rate comes and goes with time. It reads
    // lastFreeStart, so that has to be set before.
    record->rates = currentRates(record);
    return record;
}

Ref<BonusLevelUserContract> BonusLevelBackend::playBonusLevel(const std::string& rateKey,
                                                              BonusLevelUserContract* data) {
    Played& state = played();
    state.lastRate = rateKey.empty() || !data ? std::nullopt : std::optional(rateKey);
    if (data && Config::isFreeRate(rateKey)) {
        // Starts the free rate's waiting time. The record's rates are left as they are here;
        // endBonusLevel or the next update rebuilds them.
        data->lastFreeStart = toInt32(now());
    }
    return data;
}

Ref<BonusLevelUserContract> BonusLevelBackend::endBonusLevel(BonusLevelUserContract* data, bool won) {
    if (data) {
        data->rates = currentRates(data);
    }
    if (won) {
        stampFirst(&PlayerStatData::bonusLevelWinTimestamps);
    }
    return data;
}

Ref<LevelInfo> BonusLevelBackend::getLevelForRate(const std::string& rateKey) {
    // The list depends on whether the player still gets easy levels for this rate; a missing or
    // empty one gives no level.
    auto ids = Config::getLevelIdsForRate(rateKey, isEasyFor(rateKey));
    if (!ids || ids->empty()) {
        return nullptr;
    }
    shuffle(*ids);
    const int id = ids->front();
    // An id of 0 or less stands for no level, even if other ids in the list are positive.
    return id > 0 ? LevelHelper::getBonusLevel(id) : nullptr;
}

void BonusLevelBackend::onLevelPicked(LevelInfo* level) {
    played().pickedLevel = level;
    // Once the free rate has a play stamp, its waiting time begins to count; before that it is
    // available whatever the record says.
    stampFirst(&PlayerStatData::bonusLevelPlayTimestamps);
}

double BonusLevelBackend::getBonusLevelPrice(const std::string& rateKey) {
    return zeroIfNaN(parseNumber(rateKey));
}

int BonusLevelBackend::getLevelStarsCount(double score) {
    const LevelInfo* level = played().pickedLevel;
    // Written as a negation so that a NaN score is turned away too.
    if (!(score > 0) || !level || level->scores().empty()) {
        return -1;
    }
    // With thresholds 100, 200 and 300 a score of 200 gives 1, as a threshold that is only
    // equalled does not count. A score below them all gives 0, not -1.
    return static_cast<int>(
        std::ranges::count_if(level->scores(), [score](int threshold) { return threshold < score; }));
}

double BonusLevelBackend::getPrizeForStars(int stars) {
    const auto& rate = played().lastRate;
    if (stars <= 0 || !rate) {
        return 0;
    }
    // Taken from the settings rather than the record, whose rates may have lost the free one by
    // the time its prize is paid.
    const Value prizes = Config::getRates(true)[*rate];
    // Stars count from 1 and the list from 0: 2 stars read index 1, and 5 stars are cut to 3 and
    // read index 2.
    const auto index = static_cast<std::size_t>(std::min(stars, MOST_STARS) - 1);
    // A list shorter than the stars pays nothing for them.
    return prizes.isList() && index < prizes.size() ? zeroIfNaN(prizes[index].toNumber()) : 0;
}

int BonusLevelBackend::getProceedItemPrice(int step) {
    const auto& rate = played().lastRate;
    const Value playons = Config::playons();
    if (!rate || !playons.isMap()) {
        return 0;
    }
    for (const auto& [id, entry] : playons.members()) {
        // The first entry with the last rate decides, even when its price list is missing or empty
        // and the price is therefore 0.
        if (entry["rate"].toString() != *rate) {
            continue;
        }
        const Value prices = entry["costInGame"];
        if (!prices.isList() || prices.size() == 0) {
            return 0;
        }
        const int last = static_cast<int>(prices.size()) - 1;
        // With prices 5, 10 and 20, step 1 costs 10, step 7 costs 20 and a negative step costs 5.
        return prices[std::clamp(step, 0, last)].toInt();
    }
    return 0;
}

double BonusLevelBackend::getTimeToFreeBonusLevel(const BonusLevelUserContract* data) {
    // The period comes from the settings in force now, not from the copy in the record. A negative
    // one means no waiting.
    const double period = Config::freePeriod();
    if (!data || !wasFreeRatePlayed() || period < 0) {
        return 0;
    }
    // A free play at 1000 with a period of 600 leaves 400 seconds at 1200, and 0 from 1600 on.
    return std::max(0.0, data->lastFreeStart + period - now());
}

int BonusLevelBackend::getUniqueLevelId(int levelId) {
    // A base that is not a number counts as 0, leaving the level's id as it is.
    return levelId + toInt32(zeroIfNaN(BonusLevelConfigWrapper::trackLevelBase()));
}

const std::optional<std::string>& BonusLevelBackend::lastRate() {
    return played().lastRate;
}

LevelInfo* BonusLevelBackend::pickedLevel() {
    return played().pickedLevel;
}

void BonusLevelBackend::reset() {
    // Clears the enabled flag as well, so the settings are asked again; the stamps in the player's
    // statistics stay.
    played() = {};
}

} // namespace skyrowan
