#pragma once

#include "engine/core/Value.h"
#include "game/player/PlayerStats.h"

#include <memory>

namespace skyrowan {

/// The player's stats as the store "local" keeps them under "playerStat", rebuilt at every read. A write encodes
/// again only the members and entries that changed since the last.
class SavedStats : public PlayerStats {
public:
    SavedStats();

    Ref<PlayerStatData> getPlayerStatsData() override;
    Ref<PlayerStatData> getPlayerStatsData(std::initializer_list<std::string_view> members) override;
    void savePlayerStatsData(const PlayerStatData* data) override;
    void changePlayerStats(std::initializer_list<std::string_view> members,
                           const std::function<void(PlayerStatData&)>& change) override;
    void changeLevelSkill(const std::string& key, const std::function<bool(USStatsData&)>& change) override;

private:
    class Texts;

    /// Stores the record, written as its members' texts kept.
    void storeStats(const Value& record);

    /// Shared with the writes that wait for the end of the turn.
    std::shared_ptr<Texts> _texts;
};

} // namespace skyrowan
