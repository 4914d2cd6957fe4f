/*
 * Keeps the main map's level results in memory and finds those of other realms in their records.
 * Results from the save or the server are cast to entries, merged by level into the main map's
 * list and then handed to the save as that same list. A request for an episode goes out only when
 * the player is past it and fewer entries are held than it has levels. Its reply takes the same
 * way through cast and merge before the caller is told.
 */
#include "game/player/HistoryManager.h"

#include "foundation/Log.h"
#include "game/player/AppUserModel.h"
#include "game/player/FriendsScores.h"
#include "game/player/Histories.h"
#include "game/player/LevelHelper.h"
#include "game/player/PlayerRealms.h"
#include "game/player/PlayerRequests.h"
#include "game/player/levels/WinProgress.h"
#include "game/player/save/SaveRules.h"
#include "game/player/save/SavedHistory.h"
#include "game/records/save/RealmContract.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shell/social/SocialFront.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>

namespace skyrowan {
namespace {

using Entries = std::vector<Ref<HistoryItemContract>>;

/// The main map's history, which each context keeps for its own game.
struct RegularHistory : UnkeyedObject {
    // Null until the first merge, so readers must check it.
    History entries;
};

// A reference, so that the first merge can put a new list in place.
History& regularHistory() {
    return context().one<RegularHistory>().entries;
}

Ref<RealmContract> findRealmRecord(std::string_view realm) {
    std::vector<Ref<RealmContract>> records;
    if (const auto model = Main::userModel()) {
        records = {model->realmStoryUserData(),
                   model->realmUserData(),
                   model->realmServerUserData(),
                   model->realmAdditionalServerUserData(),
                   model->realmBackgroundServerUserData(),
                   model->realmSingleTimerServerUserData()};
    }
    // Must follow the assignment above, which replaces the whole list. Being last, this record is
    // used only when none of the model's has the key.
    records.emplace_back(context().get<PlayerRealms>().silentlyCompleted(std::string(realm)));
    const auto found = std::ranges::find_if(records, [realm](const auto& one) { return one && one->key == realm; });
    return found == records.end() ? nullptr : *found;
}

/// The levels of one episode, as `LevelHelper::getEpisodeIdByLevelId` tells them: found once, where asking it for
/// each entry of a long history walked the episodes' ends for each.
class EpisodeTest {
public:
    EpisodeTest(std::string_view realm, int episodeId) {
        // Any other realm is a single episode with the id 1, so either all of its entries belong
        // or none do.
        if (realm != Realms::REGULAR) {
            _isWhole = episodeId == 1;
            return;
        }
        // An episode's levels are those whose first end at or above them is the episode's own.
        const std::vector<int>& ends = WinProgress::episodeLevels();
        // One id past the last end is valid. With the ends 10, 25 and 40, episode 2 holds the
        // levels 11 to 25 and episode 4 those above 40.
        if (episodeId < 1 || episodeId > std::ssize(ends) + 1) {
            return;
        }
        const auto before = ends.begin() + (episodeId - 1);
        // The highest earlier end is taken, as the ends need not rise. With 10, 30 and 20 the
        // third episode would run from above 30 up to 20, and so is empty.
        _above =
            before == ends.begin() ? std::numeric_limits<std::int64_t>::min() : *std::max_element(ends.begin(), before);
        // `before` may be dereferenced only when the episode has an end of its own; the episode
        // after the last end is open upwards.
        _last = episodeId <= std::ssize(ends) ? *before : std::numeric_limits<std::int64_t>::max();
        _isEmpty = _last <= _above;
    }

    bool holds(const HistoryItemContract* entry) const {
        return entry && (_isWhole || (!_isEmpty && entry->level() > _above && entry->level() <= _last));
    }

private:
    bool _isWhole = false;
    // Starts as true, so that the early return for an id out of range leaves a test that holds
    // nothing.
    bool _isEmpty = true;
    std::int64_t _above = 0;
    std::int64_t _last = 0;
};

Entries entriesOfEpisode(const History& history, std::string_view realm, int episodeId) {
    Entries entries;
    if (history) {
        const EpisodeTest test(realm, episodeId);
        std::ranges::copy_if(*history, std::back_inserter(entries),
                             [&test](const auto& entry) { return test.holds(entry); });
    }
    return entries;
}

// With the ends 10, 25 and 40, episode 2 has 25 - 10 = 15 levels. An episode without an end of its
// own gives 0.
int levelsInEpisode(int episodeId) {
    const std::vector<int>& ends = WinProgress::episodeLevels();
    if (ends.empty() || episodeId > std::ssize(ends)) {
        return 0;
    }
    return episodeId <= 1 ? ends.front() : ends[episodeId - 1] - ends[episodeId - 2];
}

bool isOnlyUnlocked(const HistoryItemContract* entry) {
    return entry && entry->scores() == HistoryItemContract::UNLOCKED_SCORE;
}

/// A server takes a locker's mark for a win, and so lists the level after it too.
Entries castServerHistory(const Value& history) {
    Entries entries;
    Ref<HistoryItemContract> previous;
    for (const Value& item : history.items()) {
        const auto entry = make<HistoryItemContract>(item);
        // The exchange remembers this entry for the next round even when it is skipped. If level 7
        // bears the mark and level 8 has the score 0, 7 stays and 8 is dropped; with a score above
        // 0, 8 stays too.
        if (!isOnlyUnlocked(std::exchange(previous, entry)) || entry->scores() > 0) {
            entries.push_back(entry);
        }
    }
    return entries;
}

Entries castSavedHistory(const Value& history) {
    auto entries = history.to<Entries>();
    // Only the last entry can go, and only when the one before it is merely unlocked. The size
    // check keeps that index valid.
    if (entries.size() > 1 && isOnlyUnlocked(entries[entries.size() - 2])) {
        // The save's list may be ours, which must lose the entry as well.
        if (const History& history = regularHistory()) {
            history->remove(entries.back());
        }
        // Comes after the removal above, which still needs `entries.back()`.
        entries.pop_back();
    }
    return entries;
}

// Entries from the save are already objects, while a server sends plain data that must first be
// made into items. One object is enough to treat the whole list as saved.
Entries castHistory(const Value& history) {
    const bool isFromSave = std::ranges::any_of(history.items(), &Value::isObject);
    return isFromSave ? castSavedHistory(history) : castServerHistory(history);
}

void mergeWithUsersHistory(const Entries& incoming) {
    History& history = regularHistory();
    if (!history) {
        history = makeHistory();
    }
    // An index by level spares a walk through the list for each incoming entry.
    auto held = HistoryItemContract::byLevel(history);
    for (const auto& entry : incoming) {
        if (!entry) {
            continue;
        }
        // The new entry goes into the index as well, so a second incoming one of the same level
        // improves it instead of being listed twice.
        if (const auto [found, isNew] = held.try_emplace(entry->level(), entry); isNew) {
            history->add(entry);
        } else {
            found->second->improve(entry->scores(), entry->stars());
        }
    }
    // Entries were added in the order they came in, so one sort at the end restores the order by
    // level.
    history->sortByLevel();
}

// Without a connector, or when its list gives an empty text, the answer is "0", so the request
// never carries an empty text.
std::string friendIds() {
    const std::string ids = context().get<SocialFront>().connector()
                                ? Value(context().get<SocialFront>().connector()->friendsAppSids).toString()
                                : "";
    return ids.empty() ? "0" : ids;
}

void onHistory(const Value& reply) {
    Log::log("onHistory", reply);
    context().get<FriendsScores>().take(reply);
    // The friends' scores are taken in any case; a reply without a history leaves the player's own
    // results alone.
    if (const Value history = Answer::field(reply, "history"); !history.isNull()) {
        HistoryManager::updateUserHistory(Realms::REGULAR, history);
    }
}

} // namespace

// Null when the realm has no record, which differs from an empty list.
History HistoryManager::getHistoryByRealm(std::string_view realm) {
    if (isMainMap(realm)) {
        return regularHistory();
    }
    const auto record = findRealmRecord(realm);
    return record ? record->history() : nullptr;
}

Ref<HistoryItemContract> HistoryManager::getLevelFromHistory(int levelId, std::string_view realm) {
    return HistoryItemContract::find(getHistoryByRealm(realm), levelId);
}

int HistoryManager::getLastLevelIdByRealm(std::string_view realm) {
    const History history = getHistoryByRealm(realm);
    return history && !history->empty() ? SavedHistory::getLulByHistory(history) : 0;
}

// The list is a new one, so sorting it leaves the realm's own list as it was.
History HistoryManager::getHistoryForEpisode(std::string_view realm, int episodeId) {
    const History episode = makeHistory(entriesOfEpisode(getHistoryByRealm(realm), realm, episodeId));
    episode->sortByLevel();
    return episode;
}

bool HistoryManager::hasEpisodeInHistory(int episodeId, std::string_view realm) {
    const History& history = regularHistory();
    const EpisodeTest test(realm, episodeId);
    const auto held =
        history ? std::ranges::count_if(*history, [&test](const auto& entry) { return test.holds(entry); }) : 0;
    // Entries are counted, not checked level by level: of 15 levels, 14 entries are too few. An
    // episode with 0 known levels counts as held, so nothing is requested for it.
    return held >= levelsInEpisode(episodeId);
}

// The player must be past the episode: a last level in episode 3 makes 1 and 2 available, but not
// 3.
bool HistoryManager::isEpisodeAvailable(std::string_view realm, int episodeId) {
    return LevelHelper::getEpisodeIdByLevelId(getLastLevelIdByRealm(realm), realm) > episodeId;
}

void HistoryManager::requestHistory(std::string_view realm, Callback<> onComplete, int episodeId) {
    // `onComplete` runs at once when there is nothing to fetch, so a caller must be ready for it
    // before this method returns.
    if (hasEpisodeInHistory(episodeId, realm) || !isEpisodeAvailable(realm, episodeId)) {
        onComplete();
        return;
    }
    // The reply is merged first, so `onComplete` already finds the new results. The callback is
    // captured by value because the reply may come after this method has returned.
    const auto onReply = callback([onComplete](const Value& reply) {
        onHistory(reply);
        onComplete();
    });
    context().get<PlayerRequests>().getFriends(onReply, friendIds(), 1, "all", episodeId);
}

void HistoryManager::updateUserHistory(std::string_view realm, const Value& history) {
    mergeWithUsersHistory(castHistory(history));
    // Follows the merge, so that the save gets the combined and sorted list, not just the incoming
    // entries.
    context().get<Histories>().updateHistoryAfterMerge(regularHistory(), realm);
}

} // namespace skyrowan
