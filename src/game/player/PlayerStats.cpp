/*
 * Gives a new record of defaults on either read, whatever members are named, so readers share
 * nothing.
 */
#include "game/player/PlayerStats.h"

#include "game/player/PlayerStatData.h"

namespace skyrowan {

Ref<PlayerStatData> PlayerStats::getPlayerStatsData() {
    return make<PlayerStatData>();
}

Ref<PlayerStatData> PlayerStats::getPlayerStatsData(std::initializer_list<std::string_view> /*members*/) {
    return make<PlayerStatData>();
}

} // namespace skyrowan
