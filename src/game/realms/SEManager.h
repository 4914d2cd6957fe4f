/*
 * Shares one manager, made on the first call and held by a static reference for the rest of the
 * run.
 */
#pragma once

#include "game/player/contracts/RealmContract.h"
#include "game/realms/AbstractEpisodeManager.h"
#include "game/shell/episodes/ExtraEpisodeData.h"

namespace skyrowan {

/// Runs the story episodes.
// TODO(realms): everything.
class SEManager : public AbstractEpisodeManager {
public:
    static SEManager& instance() {
        static const Ref<SEManager> manager = make<SEManager>();
        return *manager;
    }
    // Hands back the contract it was given, so a null contract comes back as null.
    static Ref<StoryRealmContract> updateRealmUserData(StoryRealmContract* current, int /*lul*/) { return current; }
    static void updateLastStoryRealmContract(int /*lul*/) {}
};

} // namespace skyrowan
