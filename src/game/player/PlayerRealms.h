#pragma once

#include "engine/core/Ref.h"
#include "game/records/save/RealmContract.h"
#include "game/session/Service.h"

#include <string>

namespace skyrowan {

/// What the save and the player's records ask of the realms' managers: the record of an episode completed without its
/// end being shown, and the base from which a realm's levels are counted in reports. Which local and story episode the
/// save keeps it reads itself, from the groups of episodes below (`ExtraEpisodesCarousele`, `SavedStory`). The realms'
/// managers answer it; in a context not given its answer, these harmless answers stand: no episode was completed
/// silently, and no realm has a base.
class PlayerRealms : public Service {
public:
    using Text = const std::string&;

    virtual ~PlayerRealms() = default;

    /// The record of the realm's episode when it was completed without its end being shown.
    virtual Ref<RealmContract> silentlyCompleted(Text /*realm*/) { return nullptr; }
    /// The number past which the realm's levels are counted in reports; 0 for the main map.
    virtual int trackLevelBase(Text /*realm*/) { return 0; }
};

} // namespace skyrowan
