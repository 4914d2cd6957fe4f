#pragma once

#include "engine/core/Ref.h"
#include "foundation/records/MemberRules.h"
#include "game/records/save/SharedList.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace skyrowan {

class HistoryItemContract;

/// The results of a realm's levels, in the order in which they were reached. Entries may be empty. Its writers go
/// through its operations and those of its entries, never through their members, so that the highest won level,
/// which the game asks many times a turn of a history that grows with every level, is kept rather than walked for.
class LevelHistory {
public:
    using Entries = std::vector<Ref<HistoryItemContract>>;

    LevelHistory() = default;
    explicit LevelHistory(Entries entries) : _entries(std::move(entries)) {}

    const Entries& entries() const { return _entries; }
    Entries::const_iterator begin() const { return _entries.begin(); }
    Entries::const_iterator end() const { return _entries.end(); }
    Entries::const_reverse_iterator rbegin() const { return _entries.rbegin(); }
    Entries::const_reverse_iterator rend() const { return _entries.rend(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    const Ref<HistoryItemContract>& front() const { return _entries.front(); }
    const Ref<HistoryItemContract>& back() const { return _entries.back(); }
    const Ref<HistoryItemContract>& operator[](std::size_t index) const { return _entries[index]; }
    const Ref<HistoryItemContract>& at(std::size_t index) const { return _entries.at(index); }

    /// 0 when none is won.
    int highestWonLevel() const;

    void add(Ref<HistoryItemContract> entry);
    /// Every copy of the entry.
    void remove(const Ref<HistoryItemContract>& entry);
    void removeLast();
    template <class Test>
    void removeIf(Test passes) {
        std::erase_if(_entries, passes);
        changed();
    }
    /// The entries from the first that passes the test to the end.
    template <class Test>
    void cutFrom(Test passes) {
        _entries.erase(std::find_if(_entries.begin(), _entries.end(), passes), _entries.end());
        changed();
    }
    void clear();
    /// Drops the empty entries and orders the rest by level, keeping the order of equal ones.
    void sortByLevel();

    /// Tells every history that what it keeps of its entries may have changed: the writers of an entry call it, since
    /// one entry may stand in several histories (the save's and a copy for an episode, for example).
    static void changed();

private:
    Entries _entries;
    mutable std::uint64_t _seen = 0;
    mutable int _highestWon = 0;
};

History makeHistory(LevelHistory::Entries entries = {});

} // namespace skyrowan

namespace skyrowan::detail {

/// A history is bound and written as the list of its entries.
template <>
struct MemberRule<LevelHistory> {
    using Entries = LevelHistory::Entries;

    static LevelHistory parse(const Value& value, const BindingSite& site) {
        return LevelHistory(MemberRule<Entries>::parse(value, site));
    }
    static Value write(const LevelHistory& member) { return MemberRule<Entries>::write(member.entries()); }
};

} // namespace skyrowan::detail
