#include "game/records/save/LevelHistory.h"

#include "game/records/save/HistoryItemContract.h"

#include <atomic>

namespace skyrowan {
namespace {

/// Counts the changes of every history and entry, so that a history tells by one comparison whether what it keeps
/// still stands. It starts above what a new history has seen. Two games in one process only make each other's
/// histories look again.
std::atomic<std::uint64_t> changes{1};

} // namespace

int LevelHistory::highestWonLevel() const {
    const std::uint64_t now = changes.load(std::memory_order_relaxed);
    if (_seen == now) {
        return _highestWon;
    }
    int highest = 0;
    for (const auto& entry : _entries) {
        if (entry && entry->isWon()) {
            highest = std::max(highest, entry->level());
        }
    }
    _highestWon = highest;
    _seen = now;
    return highest;
}

void LevelHistory::add(Ref<HistoryItemContract> entry) {
    _entries.push_back(std::move(entry));
    changed();
}

void LevelHistory::remove(const Ref<HistoryItemContract>& entry) {
    std::erase(_entries, entry);
    changed();
}

void LevelHistory::removeLast() {
    _entries.pop_back();
    changed();
}

void LevelHistory::clear() {
    _entries.clear();
    changed();
}

void LevelHistory::sortByLevel() {
    std::erase_if(_entries, [](const auto& entry) { return !entry; });
    std::stable_sort(_entries.begin(), _entries.end(),
                     [](const auto& a, const auto& b) { return a->level() < b->level(); });
    changed();
}

void LevelHistory::changed() {
    changes.fetch_add(1, std::memory_order_relaxed);
}

History makeHistory(LevelHistory::Entries entries) {
    return std::make_shared<LevelHistory>(std::move(entries));
}

} // namespace skyrowan
