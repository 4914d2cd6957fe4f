/*
 * Builds the default helper data here, where its type is complete.
 */
#include "game/player/EpisodeRecords.h"

#include "game/player/contracts/RealmHelperData.h"

namespace skyrowan {

Ref<RealmHelperData> EpisodeRecords::getExtraEpisodesHelperData() {
    return make<RealmHelperData>();
}

} // namespace skyrowan
