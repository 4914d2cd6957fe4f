#pragma once

#include "game/player/contracts/RealmContract.h"

namespace skyrowan {

/// Chooses the player's extra episode.
// TODO(realms): everything.
class ExtraEpisodesCarousele {
public:
    static Ref<RealmContract> updateRealmUserData(RealmContract* current, int /*lul*/) { return current; }
    static Ref<RealmContract> getNextExtraEpisode(RealmContract* /*current*/, int /*lul*/, bool /*completed*/) {
        return nullptr;
    }
    static Ref<RealmContract> setExtraEpisode(const std::string& /*key*/) { return make<RealmContract>(); }
    static bool isExtraEpisodeOutdated(const RealmContract* episode, int /*level*/ = 0) { return !episode; }
};

} // namespace skyrowan
