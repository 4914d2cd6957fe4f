/*
 * Builds a friend's record from loosely typed data and answers questions about the results per
 * level. construct sets just the fields whose keys are present, and update merges another friend's
 * history into this one, sorted by level.
 */
#include "game/social/FriendModel.h"

#include <algorithm>

namespace skyrowan {
namespace {

std::optional<std::vector<int>> numbersOf(const Value& list) {
    // A null list gives no list at all, which differs from an empty one.
    if (list.isNull()) {
        return std::nullopt;
    }
    std::vector<int> numbers;
    for (const Value& entry : list.items()) {
        numbers.push_back(entry.toInt());
    }
    return numbers;
}

FriendModel::History historyOf(const Value& list) {
    FriendModel::History history;
    for (const Value& entry : list.items()) {
        // A null entry keeps its place as a null pointer, so readers of the history must check
        // each entry.
        history.push_back(entry.isNull() ? nullptr : make<FriendHistoryItem>(entry));
    }
    return history;
}

// Anything but a map becomes an empty map, so keys can be read and set later without a check.
Value recordOf(const Value& value) {
    return value.isMap() ? value : Value::map();
}

} // namespace

void FriendModel::construct(Ref<UserModel> profile, const Value& data) {
    user = std::move(profile);
    if (!data.isMap()) {
        return;
    }
    if (data.has("history")) {
        history = data["history"].isNull() ? std::nullopt : std::optional(historyOf(data["history"]));
    }
    // A missing key keeps the empty list from the declaration, while a null value removes the
    // list.
    if (data.has("episodes")) {
        episodes = numbersOf(data["episodes"]);
    }
    if (data.has("levels")) {
        levels = numbersOf(data["levels"]);
    }
    if (data.has("petitions")) {
        petitions = recordOf(data["petitions"]);
    }
    if (data.has("received")) {
        received = recordOf(data["received"]);
    }
    if (data.has("sended")) {
        sended = recordOf(data["sended"]);
    }
}

void FriendModel::update(const FriendModel* itemToMerge) {
    if (!itemToMerge || !itemToMerge->history) {
        return;
    }
    // A copy, so that matched entries can be erased without changing the other friend. The entries
    // themselves are shared, not cloned.
    History incoming = *itemToMerge->history;
    if (!history || history->empty()) {
        history = incoming;
    } else {
        for (const Ref<FriendHistoryItem>& held : *history) {
            if (!held) {
                continue;
            }
            const auto same =
                std::ranges::find_if(incoming, [&](const auto& one) { return one && one->level == held->level; });
            if (same != incoming.end()) {
                // The incoming score wins even when lower. Levels 1:100 and 3:50 merged with 3:80
                // and 2:40 give 1:100, 2:40, 3:80.
                held->scores = (*same)->scores;
                incoming.erase(same);
            }
        }
        history->insert(history->end(), incoming.begin(), incoming.end());
    }
    // Empty entries go last, so that the order of the rest is by number alone.
    std::ranges::stable_sort(*history, [](const auto& a, const auto& b) { return a && (!b || a->level < b->level); });
}

int FriendModel::getLastLevelId() const {
    int last = 0;
    bool any = false;
    for (const Ref<FriendHistoryItem>& entry : history.value_or(History{})) {
        // The first entry is taken whatever its number, so a history with just level -2 gives -2
        // and not 0.
        if (entry && (!any || entry->level > last)) {
            last = entry->level;
            any = true;
        }
    }
    return last;
}

FriendHistoryItem* FriendModel::getLevelById(int levelId) const {
    if (!history) {
        return nullptr;
    }
    for (const Ref<FriendHistoryItem>& entry : *history) {
        if (entry && entry->level == levelId) {
            // The history keeps ownership; the caller only borrows the entry.
            return entry.get();
        }
    }
    return nullptr;
}

} // namespace skyrowan
