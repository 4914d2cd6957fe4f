/*
 * Carries the progress of stored server episodes into a newly arrived start contract, changing
 * only the incoming one. For each row of QUEST_KINDS, mergeAll handles the plain list and then the
 * conditioned slots. Plain quests are matched by key against the whole stored list, while slots
 * are matched by index and their quests by position. In a slot that is switched on, an unknown
 * quest starts blank or a known one takes over its stored history and timers, and then the kind's
 * `close` fills in timers that are still 0.
 */
#include "game/player/merge/QuestMerge.h"

#include "foundation/time/TimeUtil.h"
#include "game/player/ConditionsValidator.h"
#include "game/player/contracts/StartGameContract.h"

#include <algorithm>

namespace skyrowan {
namespace {

using Save = StartGameContract;
using Episode = RealmServerContract;
using Quests = std::vector<Ref<QuestDataItem>>;
using Slots = std::vector<Ref<QuestConditionsItem>>;

/// How one kind of server episode is merged.
struct QuestKind {
    // Pointers to members, so that one merge routine can serve the different lists of the
    // contract.
    Quests Save::*plainList;
    Slots Save::*conditionedList;
    /// Runs last, for each quest of a slot that is switched on.
    void (*close)(Episode& episode, const Value& condition);
    /// Otherwise a quest takes over whatever stood at its place.
    bool comparesKeys = true;
    // Whether the stored visited mark is carried over; otherwise the incoming one stands.
    bool keepsVisited = false;
};

double nowInMilliseconds() {
    // The episode's start times are kept in milliseconds, hence the factor.
    return TimeUtil::getCurrentTimestampSec() * 1000;
}

template <class T>
Ref<T> entryAt(const std::vector<Ref<T>>& list, std::size_t index) {
    // The stored list may be shorter than the incoming one; a place beyond its end counts as
    // empty.
    return index < list.size() ? list[index] : nullptr;
}

template <class T>
std::vector<Ref<T>> copyOf(const std::vector<Ref<T>>& records) {
    // Rebuilds the records from a serialised copy. Copying the refs alone would leave both
    // contracts pointing at the same objects.
    return SerializableObject::parseVector<Ref<T>>(SerializableObject::copyObject(records));
}

void markNew(Episode& episode) {
    episode.isNew = true;
    episode.setHistory(nullptr);
}

void takeProgress(Episode& episode, const Episode& stored) {
    // Takes only the new mark and the history; timers are left to the caller.
    episode.isNew = stored.isNew;
    episode.setHistory(makeHistory(copyOf(stored.history()->entries())));
}

void showIfAllowed(Episode& episode, const Value& condition) {
    // A display start of 0 means not shown yet, and a null condition allows showing. The new mark
    // stays untouched here, unlike in showAsNew.
    if (episode.displayStart == 0 && (condition.isNull() || ConditionsValidator::isValid(condition))) {
        episode.displayStart = nowInMilliseconds();
    }
}

void showAsNew(Episode& episode, const Value& /*condition*/) {
    // An episode that already has a display start keeps it, so repeated merges do not restart it.
    if (episode.displayStart == 0) {
        episode.displayStart = nowInMilliseconds();
        episode.isNew = true;
    }
}

void showAndStart(Episode& episode, const Value& condition) {
    showAsNew(episode, condition);
    if (episode.start() == 0) {
        episode.setStart(nowInMilliseconds());
        episode.isNew = true;
    }
}

void startSingleTimer(Episode& episode, const Value& /*condition*/) {
    if (episode.start() == 0) {
        episode.setStart(nowInMilliseconds());
        episode.isNew = true;
        // A fresh start clears the visited mark, even one just taken over from the stored episode.
        episode.visited = false;
    }
    // Must follow the start above, whose time it copies: with a start of 500 and no display start,
    // both become 500.
    if (episode.displayStart == 0) {
        episode.displayStart = episode.start();
    }
}

// Rows that leave out the last two fields compare keys and do not keep the visited mark.
constexpr QuestKind QUEST_KINDS[] = {
    {&Save::quest, &Save::questConditions, showAsNew},
    {.plainList = &Save::additionalQuest,
     .conditionedList = &Save::additionalQuestConditions,
     .close = showIfAllowed,
     .comparesKeys = false},
    {&Save::backgroundQuest, &Save::backgroundQuestConditions, showAndStart},
    {.plainList = &Save::singleTimerQuest,
     .conditionedList = &Save::singleTimerQuestConditions,
     .close = startSingleTimer,
     .keepsVisited = true},
};

void mergeRealmServerContracts(Episode& episode, const Episode* stored) {
    if (stored && stored->key == episode.key) {
        takeProgress(episode, *stored);
        // The later end wins, so a stored end of 150 outlasts an incoming 100.
        episode.end = std::max(episode.end, stored->end);
    }
}

void mergeQuest(const Quests& incoming, const Quests& stored) {
    for (const auto& quest : incoming) {
        if (!quest || !quest->data()) {
            continue;
        }
        // Only an empty stored list makes plain quests new. When there are stored quests but no
        // key matches, the incoming mark and history stay as they arrived.
        if (stored.empty() && quest->episode()) {
            markNew(*quest->episode());
        }
        for (const auto& known : stored) {
            mergeRealmServerContracts(*quest->data(), known ? known->data().get() : nullptr);
        }
    }
}

void updateNewQuestDataItem(const QuestDataItem& quest, const Value& condition, bool isEnabled) {
    const auto episode = quest.episode();
    if (!episode) {
        return;
    }
    markNew(*episode);
    if (isEnabled) {
        showIfAllowed(*episode, condition);
    } else {
        // Zeroed timers count as not started, and `close` does not run for a slot that is switched
        // off, so they remain 0.
        episode->displayStart = 0;
        episode->setStart(0);
    }
}

void continueKnownQuest(Episode& episode, const Episode& stored, const QuestKind& kind) {
    takeProgress(episode, stored);
    episode.setStart(stored.start());
    episode.displayStart = stored.displayStart;
    if (kind.keepsVisited) {
        episode.visited = stored.visited;
    }
    // A quest already started without a duration keeps having none, even if the incoming one
    // brings a duration.
    if (stored.start() > 0 && stored.duration() == 0) {
        episode.setDuration(0);
    }
}

/// A quest that is under way stays under the condition by which it began.
void keepRunningCondition(QuestConditionsItem& slot, const QuestConditionsItem& storedSlot, std::size_t position) {
    // The caller gets here only when the stored quest at this position has data, so both can be
    // read without a test.
    const Episode& stored = *storedSlot.data[position]->data();
    const Value condition = storedSlot.conditions[position];
    // Both conditions must be present and the stored quest must have a start and a duration;
    // otherwise the incoming condition stands.
    if (stored.start() > 0 && stored.duration() > 0 && !slot.conditions[position].isNull() && !condition.isNull()) {
        slot.conditions.editItems()[position] = condition;
    }
}

void mergePosition(QuestConditionsItem& slot, const QuestConditionsItem* storedSlot, std::size_t position,
                   const QuestKind& kind) {
    const QuestDataItem& quest = *slot.data[position];
    Episode& episode = *quest.data();
    // Read before keepRunningCondition may replace the slot's entry, so `close` works with the
    // incoming condition.
    const Value condition = slot.conditions[position];
    const auto storedQuest = storedSlot ? entryAt(storedSlot->data, position) : nullptr;
    const Episode* stored = storedQuest ? storedQuest->data().get() : nullptr;

    episode.enabled = slot.enabled;
    // For a kind that compares keys, a different key at the same position means a new quest; for
    // the other kind, any stored quest with data there is continued. A known quest in a slot that
    // is switched off takes neither branch and changes only its enabled mark.
    if (!storedQuest || (kind.comparesKeys && (!stored || stored->key != episode.key))) {
        updateNewQuestDataItem(quest, condition, slot.enabled);
    } else if (stored && slot.enabled) {
        continueKnownQuest(episode, *stored, kind);
        keepRunningCondition(slot, *storedSlot, position);
    }
    // Comes after the stored timers have been copied, so that only those still at 0 receive the
    // current time.
    if (slot.enabled) {
        kind.close(episode, condition);
    }
}

void mergeQuestConditions(Slots& incoming, const Slots& stored, const QuestKind& kind) {
    // An incoming contract without slots keeps the stored ones, as copies and without running
    // `close`.
    if (incoming.empty()) {
        incoming = copyOf(stored);
        return;
    }
    for (std::size_t index = 0; index < incoming.size(); ++index) {
        QuestConditionsItem* slot = incoming[index];
        for (std::size_t position = 0; slot && position < slot->data.size(); ++position) {
            if (slot->data[position] && slot->data[position]->data()) {
                mergePosition(*slot, entryAt(stored, index), position, kind);
            }
        }
    }
}

} // namespace

void QuestMerge::mergeAll(StartGameContract& incoming, const StartGameContract& stored) {
    // Quests in the plain lists take over only the new mark, the history and the end; start and
    // display times are set for conditioned ones alone.
    for (const QuestKind& kind : QUEST_KINDS) {
        mergeQuest(incoming.*kind.plainList, stored.*kind.plainList);
        mergeQuestConditions(incoming.*kind.conditionedList, stored.*kind.conditionedList, kind);
    }
}

} // namespace skyrowan
