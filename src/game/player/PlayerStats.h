#pragma once

#include "engine/core/Ref.h"
#include "game/session/Service.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace skyrowan {

class PlayerStatData;
class USStatsData;

/// The counters about the player that only the device keeps, and the scores that wait for the server ("playerStat"
/// in the store "local"). The save's record of them answers it (`SavedStats`, given by `assembleContext`); in a
/// context not given its answer, these harmless answers stand: a read gives a new record of the defaults, and a write
/// or a change keeps nothing.
class PlayerStats : public Service {
public:
    virtual ~PlayerStats() = default;

    /// A new copy at every call.
    virtual Ref<PlayerStatData> getPlayerStatsData();
    /// A new copy too, for a reader of only the named members: they are read as `getPlayerStatsData` reads them, and
    /// the rest stand at their defaults. The levels' skills and scores grow with every level played, so a reader that
    /// needs neither spares a long session the copy of them.
    virtual Ref<PlayerStatData> getPlayerStatsData(std::initializer_list<std::string_view> /*members*/);
    virtual void savePlayerStatsData(const PlayerStatData* /*data*/) {}
    /// For a writer of only the named members: `change` is given them as `getPlayerStatsData(members)` reads them,
    /// and what it leaves in them is written back into the stored record in place, so the levels' skills and scores
    /// that it does not touch are neither copied nor encoded again.
    virtual void changePlayerStats(std::initializer_list<std::string_view> /*members*/,
                                   const std::function<void(PlayerStatData&)>& /*change*/) {}
    /// As `changePlayerStats`, for the skill entry of one level (by `Realms::getRealmLevelKey`), new when there is
    /// none; it is written back only when `change` answers true.
    virtual void changeLevelSkill(const std::string& /*key*/, const std::function<bool(USStatsData&)>& /*change*/) {}
};

} // namespace skyrowan
