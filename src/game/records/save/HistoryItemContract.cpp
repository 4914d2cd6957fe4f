/*
 * Finds, creates and changes the entries of a level history, and keeps each entry's JSON text
 * between writes. A changed result is reported to the counter that all histories share, which
 * makes their kept highest won level be worked out again. The text does not rely on that report:
 * it is compared with the members whenever it is asked for.
 */
#include "game/records/save/HistoryItemContract.h"

#include <algorithm>
#include <bit>

namespace skyrowan {

void HistoryItemContract::describe(Members<HistoryItemContract>& members) {
    members.field("level", &HistoryItemContract::_level).alias("l");
    members.field("scores", &HistoryItemContract::_scores).alias("sc");
    members.field("stars", &HistoryItemContract::_stars).alias("st");
}

Ref<HistoryItemContract> HistoryItemContract::of(int level, double scores, int stars) {
    const auto entry = make<HistoryItemContract>();
    entry->_level = level;
    entry->_scores = scores;
    entry->_stars = stars;
    return entry;
}

Ref<HistoryItemContract> HistoryItemContract::find(const History& history, int level) {
    if (history) {
        for (const auto& entry : *history) {
            if (entry && entry->_level == level) {
                return entry;
            }
        }
    }
    return nullptr;
}

std::unordered_map<int, Ref<HistoryItemContract>> HistoryItemContract::byLevel(const History& history) {
    std::unordered_map<int, Ref<HistoryItemContract>> entries;
    if (!history) {
        return entries;
    }
    entries.reserve(history->size());
    for (const auto& entry : *history) {
        if (entry) {
            // The first entry of a repeated level stays, as try_emplace ignores later ones; this
            // keeps the map in step with `find`.
            entries.try_emplace(entry->_level, entry);
        }
    }
    return entries;
}

int HistoryItemContract::highestWonLevel(const History& history) {
    return history ? history->highestWonLevel() : 0;
}

// Changes the caller's own pointer when it is null; an empty list is filled in place, so its other
// holders see the new entry too.
const History& HistoryItemContract::neverEmpty(History& history) {
    if (!history) {
        history = makeHistory();
    }
    if (history->empty()) {
        history->add(make<HistoryItemContract>());
    }
    return history;
}

void HistoryItemContract::improve(double newScores, int newStars) {
    // Each value is compared on its own: 500 points with 1 star, then 300 with 3, leaves 500 with
    // 3. A new score that is not a number loses, since std::max then returns its first argument.
    setResult(std::max(_scores, newScores), std::max(_stars, newStars));
}

void HistoryItemContract::setResult(double newScores, int newStars) {
    _scores = newScores;
    _stars = newStars;
    // Without this, a history that had kept its highest won level would go on returning the old
    // one after a win here.
    LevelHistory::changed();
}

const std::string* HistoryItemContract::keptJson() {
    // Binding a record writes its members without its setters, so the text is checked against them at each write.
    if (const Written now = written(); _json.empty() || now != _written) {
        _json = membersJson();
        _written = now;
    }
    // Points into this entry, so the text lasts no longer than the entry and may be replaced by a
    // later call.
    return &_json;
}

HistoryItemContract::Written HistoryItemContract::written() const {
    // By its bits, so that a score that is not a number still compares equal to itself.
    return {_level, std::bit_cast<std::uint64_t>(_scores), _stars};
}

} // namespace skyrowan
