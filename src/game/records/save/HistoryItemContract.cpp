#include "game/records/save/HistoryItemContract.h"

#include <algorithm>
#include <bit>

namespace skyrowan {

void HistoryItemContract::describe(Members<HistoryItemContract>& members) {
    members.field("level", &HistoryItemContract::level).alias("l");
    members.field("scores", &HistoryItemContract::scores).alias("sc");
    members.field("stars", &HistoryItemContract::stars).alias("st");
}

Ref<HistoryItemContract> HistoryItemContract::of(int level, double scores, int stars) {
    const auto entry = make<HistoryItemContract>();
    entry->level = level;
    entry->scores = scores;
    entry->stars = stars;
    return entry;
}

Ref<HistoryItemContract> HistoryItemContract::find(const History& history, int level) {
    return findIn(history, [level](const HistoryItemContract& entry) { return entry.level == level; });
}

std::unordered_map<int, Ref<HistoryItemContract>> HistoryItemContract::byLevel(const History& history) {
    std::unordered_map<int, Ref<HistoryItemContract>> entries;
    if (!history) {
        return entries;
    }
    entries.reserve(history->size());
    for (const auto& entry : *history) {
        if (entry) {
            entries.try_emplace(entry->level, entry);
        }
    }
    return entries;
}

int HistoryItemContract::highestWonLevel(const History& history) {
    int highest = 0;
    if (!history) {
        return highest;
    }
    for (const auto& entry : *history) {
        if (entry && entry->isWon()) {
            highest = std::max(highest, entry->level);
        }
    }
    return highest;
}

const History& HistoryItemContract::neverEmpty(History& history) {
    if (!history) {
        history = makeSharedList<HistoryItemContract>();
    }
    if (history->empty()) {
        history->push_back(make<HistoryItemContract>());
    }
    return history;
}

void HistoryItemContract::improve(double newScores, int newStars) {
    scores = std::max(scores, newScores);
    stars = std::max(stars, newStars);
}

const std::string* HistoryItemContract::keptJson() {
    // The members are public and changed in place, so the text is checked against them at each write.
    if (const Written now = written(); _json.empty() || now != _written) {
        _json = membersJson();
        _written = now;
    }
    return &_json;
}

HistoryItemContract::Written HistoryItemContract::written() const {
    // By its bits, so that a score that is not a number still compares equal to itself.
    return {level, std::bit_cast<std::uint64_t>(scores), stars};
}

} // namespace skyrowan
