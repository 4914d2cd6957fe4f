/*
 * Picks the local extra episode that the player gets next and turns the choice into a save record.
 * `updateRealmUserData` is the step that the live save runs on its record: it keeps the record, or
 * hands over to `getNextExtraEpisode`, which branches on the pick mode to `nextContinuous` or
 * `nextPass`. Those search two lists, one ordered by starting level and one by priority, and
 * `makeRecord` builds the result. The lists and the map's last level are read on first use and
 * kept per context, so episodes added later reach a filled list only after `resetCaches`.
 */
#include "game/player/save/ExtraEpisodesCarousele.h"

#include "foundation/time/TimeUtil.h"
#include "game/player/EpisodeRecords.h"
#include "game/player/contracts/RealmHelperData.h"
#include "game/player/levels/WinProgress.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/Realms.h"
#include "game/shell/episodes/EpisodeGroup.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// The carousel's mode and intervals in the game in play.
struct CarouselKept {
    std::string pickMode = ExtraEpisodesCarousele::CAROUSELE_INTERVALS_CONTINUOUS;
    ExtraEpisodesCarousele::Intervals intervalsByLevel;
    ExtraEpisodesCarousele::Intervals byPriority;
    // Below 0 means not read yet; 0 is a valid answer and is not read again.
    int maxLevel = -1;
};

CarouselKept& carouselKept() {
    return context().one<CarouselKept>();
}

/// The local extra episodes as the game in play set them up.
const EpisodeGroup& localEpisodes() {
    return EpisodeGroup::named(Realms::REALMS_CONFIG_EE);
}

/// The episodes whose buttons show from the main map's level after `lastLevelId`, or after the last won without it.
EpisodeGroup::Episodes shownAfter(int lastLevelId) {
    // 0 stands for no level given: with 39 as the last won level, the level asked about is then
    // 40.
    const int level = lastLevelId != 0 ? lastLevelId : WinProgress::getLastWinLevelId(Realms::REGULAR) + 1;
    return localEpisodes().shownAt(level);
}

} // namespace

namespace {

constexpr int NO_LIMIT = ExtraEpisodeSettings::NO_LEVEL;

Ref<ExtraEpisodeInterval> intervalOf(const std::string& key, int priority, int levelStart, int maxLevel) {
    const auto interval = make<ExtraEpisodeInterval>();
    interval->key = key;
    interval->priority = priority;
    interval->levelStart = levelStart;
    interval->maxLevel = maxLevel;
    return interval;
}

} // namespace

// The pick mode stays as it is, since neither list depends on it.
void ExtraEpisodesCarousele::resetCaches() {
    carouselKept().intervalsByLevel.clear();
    carouselKept().byPriority.clear();
    carouselKept().maxLevel = -1;
}

// Gathers the stretches of all episodes, lowest start first, the order that lets
// `getCurrentEpisodeInterval` stop at the first start beyond `lul`. An empty list counts as not
// built, so without intervals it is gathered again at every call.
const ExtraEpisodesCarousele::Intervals& ExtraEpisodesCarousele::episodesIntervalsByLevel() {
    if (carouselKept().intervalsByLevel.empty()) {
        for (const auto& episode : localEpisodes().all()) {
            const auto& intervals = episode->availableLevelsMap();
            carouselKept().intervalsByLevel.insert(carouselKept().intervalsByLevel.end(), intervals.begin(),
                                                   intervals.end());
        }
        // At equal starts the higher priority comes first, and the stable sort leaves full ties in
        // the order of the episodes.
        std::ranges::stable_sort(carouselKept().intervalsByLevel, [](const auto& a, const auto& b) {
            return a->levelStart != b->levelStart ? a->levelStart < b->levelStart : a->priority > b->priority;
        });
    }
    return carouselKept().intervalsByLevel;
}

// Holds one interval per episode, with the bounds of its settings, so an episode without settings
// takes no turn in this order.
const ExtraEpisodesCarousele::Intervals& ExtraEpisodesCarousele::episodesByPriority() {
    if (carouselKept().byPriority.empty()) {
        for (const auto& episode : localEpisodes().all()) {
            if (episode->settings) {
                carouselKept().byPriority.push_back(intervalOf(
                    episode->key, episode->priority(), episode->settings->avaliableLevel, episode->settings->maxLevel));
            }
        }
        std::ranges::stable_sort(carouselKept().byPriority,
                                 [](const auto& a, const auto& b) { return a->priority > b->priority; });
    }
    return carouselKept().byPriority;
}

int ExtraEpisodesCarousele::maxLevel() {
    if (carouselKept().maxLevel < 0) {
        carouselKept().maxLevel = WinProgress::getMaxLevelIdForRealm(Realms::REGULAR);
    }
    return carouselKept().maxLevel;
}

// Finds the last interval that starts at or below `lul`: with starts at 10, 30 and 50, level 42
// gives the one at 30, and level 9 gives null. The interval's `maxLevel` is not checked here.
Ref<ExtraEpisodeInterval> ExtraEpisodesCarousele::getCurrentEpisodeInterval(int lul) {
    Ref<ExtraEpisodeInterval> current;
    for (const auto& interval : episodesIntervalsByLevel()) {
        if (lul < interval->levelStart) {
            break;
        }
        current = interval;
    }
    return current;
}

// With starts at 10, 30 and 50, level 30 gives the one at 50. From the last start on, the last
// interval is given again; null comes back only when there are no intervals.
Ref<ExtraEpisodeInterval> ExtraEpisodesCarousele::getNextEpisodeInterval(int lul) {
    const auto& intervals = episodesIntervalsByLevel();
    for (const auto& interval : intervals) {
        if (interval->levelStart > lul) {
            return interval;
        }
    }
    return intervals.empty() ? nullptr : intervals.back();
}

std::string ExtraEpisodesCarousele::getExtraEpisodeKeyByLul(int lul) {
    const auto interval = getCurrentEpisodeInterval(lul);
    return interval ? interval->key : std::string();
}

// Steps down the priorities from the episode named by `key`: of A, B and C, A leads to B and B to
// C. An empty key gives the top one, and a key that is not in the list gives null.
Ref<ExtraEpisodeInterval> ExtraEpisodesCarousele::getNextEpisodeIntervalByPriority(const std::string& key, int lul) {
    const auto& list = episodesByPriority();
    if (list.empty()) {
        return nullptr;
    }
    if (key.empty()) {
        return list.front();
    }
    const auto found = std::ranges::find_if(list, [&key](const auto& each) { return each->key == key; });
    if (found == list.end()) {
        return nullptr;
    }
    if (found + 1 != list.end()) {
        return *(found + 1);
    }
    // The last episode wraps round to the first while `lul` is below the first one's `maxLevel`;
    // after that the first is passed over for the second.
    if (lul < list.front()->maxLevel) {
        return list.front();
    }
    return list.size() > 1 ? list[1] : nullptr;
}

bool ExtraEpisodesCarousele::isExtraEpisodeOutdated(const RealmContract* realmUserData, int lul) {
    if (!realmUserData) {
        return true;
    }
    // A start of 0 means that the countdown has not begun, so the level decides: a record good up
    // to level 60 is outdated from 61. Once begun, only time counts: a start at 1000 with a
    // duration of 3600 is outdated from 4600.
    if (realmUserData->start() == 0) {
        const int level = lul == 0 ? WinProgress::getLastWinLevelId(Realms::REGULAR) : lul;
        return realmUserData->maxAvailableLevel() < level;
    }
    return realmUserData->duration() - (TimeUtil::getCurrentTimestampSec() - realmUserData->start()) <= 0;
}

Ref<RealmContract> ExtraEpisodesCarousele::makeRecord(const ExtraEpisodeData* episode, int levelStart,
                                                      int maxAvailableLevel) {
    if (!episode) {
        return nullptr;
    }
    const auto record = make<RealmContract>();
    record->key = episode->key;
    record->levelStart = levelStart;
    record->setMaxAvailableLevel(maxAvailableLevel);
    // The settings count in minutes, while `isExtraEpisodeOutdated` compares the duration with
    // timestamps in seconds.
    record->setDuration(episode->settings ? episode->settings->durationMinutes() * 60 : 0);
    if (context().get<EpisodeRecords>().getExtraEpisodesHelperData()->hasCompletedTutorial(episode->key)) {
        record->tutorial = "1";
    }
    return record;
}

Ref<RealmContract> ExtraEpisodesCarousele::recordFor(const ExtraEpisodeInterval* interval) {
    if (!interval) {
        return nullptr;
    }
    return makeRecord(localEpisodes().byKey(interval->key), interval->levelStart, interval->maxLevel);
}

// Brings a start of 0, or one past the end of the main map, to the map's last level: with 500
// levels, both 0 and 520 become 500. Null is let through.
void ExtraEpisodesCarousele::checkBounds(ExtraEpisodeInterval* interval) {
    if (interval && (interval->levelStart > maxLevel() || interval->levelStart == 0)) {
        interval->levelStart = maxLevel();
    }
}

// Holds in the pass mode alone, when the player has reached a later stretch than the record's:
// with stretches from 20 and 40, a record from 20 is still right at level 39 and has to give way
// at 40.
bool ExtraEpisodesCarousele::isNextExtraEpisodeRequiredByLul(const RealmContract& record, int lul) {
    if (carouselKept().pickMode != CAROUSELE_INTERVALS_PASS) {
        return false;
    }
    const auto current = getCurrentEpisodeInterval(lul);
    return current && current->levelStart > record.levelStart;
}

// A record that is not completed gives null, not the record itself, so a caller that wants to keep
// it must not ask.
Ref<RealmContract> ExtraEpisodesCarousele::nextContinuous(RealmContract* record, int lul, bool isCompleted) {
    if (record) {
        return isCompleted ? recordFor(getNextEpisodeIntervalByPriority(record->key, lul)) : nullptr;
    }
    // Judged at the progress given: while the save is built, the player's model may still hold the last run's.
    for (const auto& episode : shownAfter(lul)) {
        if (episode->settings && lul < episode->settings->maxLevel) {
            return makeRecord(episode, episode->settings->avaliableLevel, episode->settings->maxLevel);
        }
    }
    return nullptr;
}

Ref<RealmContract> ExtraEpisodesCarousele::nextPass(RealmContract* record, int lul, bool isCompleted,
                                                    bool isContinuous) {
    // When `maxLevel` is 0, no level counts as beyond the map.
    const bool isBeyondMap = maxLevel() > 0 && lul > maxLevel();
    // The continuous variant looks one level back, so a stretch that starts at 40 becomes current
    // at 41.
    const int level = isContinuous ? lul - 1 : lul;
    if (record) {
        Ref<ExtraEpisodeInterval> interval;
        if (isContinuous) {
            interval = isCompleted || isBeyondMap ? getNextEpisodeIntervalByPriority(record->key, level)
                                                  : getCurrentEpisodeInterval(level);
        } else if (isBeyondMap) {
            // Passing 1 for a completed episode lets the order wrap round to the top priority
            // however far the player is, provided that the top episode's `maxLevel` is above 1.
            interval = getNextEpisodeIntervalByPriority(record->key, isCompleted ? 1 : lul);
        } else {
            interval = getCurrentEpisodeInterval(lul);
            // The stretch just completed is still the current one at this level; without this step
            // the same episode would be offered again.
            if (isCompleted && interval && interval->key == record->key && interval->levelStart == record->levelStart) {
                interval = getNextEpisodeInterval(lul);
            }
        }
        checkBounds(interval);
        return recordFor(interval);
    }
    const auto shown = shownAfter(isContinuous ? lul : 0);
    if (shown.empty()) {
        return nullptr;
    }
    const auto& episode = shown.front();
    const auto interval = isBeyondMap ? getNextEpisodeIntervalByPriority({}, lul) : getCurrentEpisodeInterval(level);
    // The start is taken only from a stretch of the episode shown; a stretch of another episode
    // leaves it at 0.
    const bool isOwn = interval && interval->key == episode->key;
    return makeRecord(episode, isOwn ? interval->levelStart : 0, interval ? interval->maxLevel : NO_LIMIT);
}

// A pick mode other than the three constants offers nothing.
Ref<RealmContract> ExtraEpisodesCarousele::getNextExtraEpisode(RealmContract* realmUserData, int lul,
                                                               bool isCompleted) {
    if (carouselKept().pickMode == CAROUSELE_INTERVALS_CONTINUOUS) {
        return nextContinuous(realmUserData, lul, isCompleted);
    }
    if (carouselKept().pickMode == CAROUSELE_INTERVALS_PASS) {
        return nextPass(realmUserData, lul, isCompleted, false);
    }
    if (carouselKept().pickMode == CAROUSELE_INTERVALS_PASS_CONTINUOUS) {
        return nextPass(realmUserData, lul, isCompleted, true);
    }
    return nullptr;
}

// A record without a key, such as `setExtraEpisode` gives outside the developer's mode, counts as
// no record. An outdated one is treated as completed, so the choice moves on. The result may be
// null when nothing follows.
Ref<RealmContract> ExtraEpisodesCarousele::updateRealmUserData(RealmContract* realmUserData, int lul) {
    if (!realmUserData || realmUserData->key.empty()) {
        return getNextExtraEpisode(nullptr, lul);
    }
    if (isExtraEpisodeOutdated(realmUserData, lul)) {
        return getNextExtraEpisode(realmUserData, lul, true);
    }
    // A run whose countdown has begun is left alone until its time is up, even if the player
    // reaches a later stretch meanwhile.
    if (realmUserData->start() == 0 && isNextExtraEpisodeRequiredByLul(*realmUserData, lul)) {
        return getNextExtraEpisode(realmUserData, lul, false);
    }
    return realmUserData;
}

Ref<RealmContract> ExtraEpisodesCarousele::setExtraEpisode(const std::string& episodeKey) {
    const auto episode = DebugSwitches::isEEMode() ? localEpisodes().byKey(episodeKey) : nullptr;
    return episode ? makeRecord(episode, 1, NO_LIMIT) : make<RealmContract>();
}

const std::string& ExtraEpisodesCarousele::pickMode() {
    return carouselKept().pickMode;
}

void ExtraEpisodesCarousele::setPickMode(std::string mode) {
    carouselKept().pickMode = std::move(mode);
}

} // namespace skyrowan
