#pragma once

#include "engine/core/Ref.h"
#include "game/records/save/RealmContract.h"
#include "game/session/Service.h"

#include <string>

namespace skyrowan {

class ExtraEpisodeSettings;

/// What the save and the player's records ask of the realms: which local episode the save holds next, the story
/// episode's record, the settings of a story, the record of an episode completed without its end being shown, and
/// the base from which a realm's levels are counted in reports. The realms' managers answer it; in a context not given
/// its answer, these harmless answers stand: the save keeps the records it holds, no episode follows or is outdated,
/// and no realm has a base or settings.
class PlayerRealms : public Service {
public:
    using Text = const std::string&;

    virtual ~PlayerRealms() = default;

    /// Whether the local episode's record is past its stretch of levels; `lul` is the highest level of the main map's
    /// history, or the last won level of the main map without it.
    virtual bool isExtraEpisodeOutdated(const RealmContract* /*record*/, int /*lul*/ = 0) { return false; }
    /// The record of the local episode that follows; none when none does.
    virtual Ref<RealmContract> nextExtraEpisode(RealmContract* /*record*/, int /*lul*/, bool /*isCompleted*/) {
        return nullptr;
    }
    /// The local episode's record to keep: the given one, or the next by one step.
    virtual Ref<RealmContract> keepExtraEpisode(RealmContract* record, int /*lul*/) { return record; }
    /// The record of the named local episode, for the developer's episode mode.
    virtual Ref<RealmContract> setExtraEpisode(Text /*key*/) { return nullptr; }
    /// The story episode's record to keep.
    virtual Ref<StoryRealmContract> keepStory(StoryRealmContract* record, int /*lul*/) { return record; }
    /// Brings the last story's record in line with the main map's progress.
    virtual void updateLastStory(int /*lul*/) {}
    virtual Ref<ExtraEpisodeSettings> storySettings(Text /*key*/) { return nullptr; }
    /// The record of the realm's episode when it was completed without its end being shown.
    virtual Ref<RealmContract> silentlyCompleted(Text /*realm*/) { return nullptr; }
    /// The number past which the realm's levels are counted in reports; 0 for the main map.
    virtual int trackLevelBase(Text /*realm*/) { return 0; }
};

} // namespace skyrowan
