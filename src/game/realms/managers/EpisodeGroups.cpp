// What sets the six path helpers apart: each hands its settings to another manager.

#include "game/realms/managers/AESManager.h"
#include "game/realms/managers/BEESManager.h"
#include "game/realms/managers/EEManager.h"
#include "game/realms/managers/EESManager.h"
#include "game/realms/managers/SEManager.h"
#include "game/realms/managers/STEESManager.h"
#include "game/session/Context.h"
#include "game/shell/episodes/ExtraEpisodeSettings.h"
#include "game/shell/episodes/ExtraEpisodesPathHelper.h"

namespace skyrowan {

// EEManager is also the manager that getManagerByEpisodeKey falls back to for a key no other kind
// claims.
void ExtraEpisodesPathHelper::applyEpisodeManagerSettings(const std::string& episodeKey,
                                                          ExtraEpisodeSettings* settings) {
    context().one<EEManager>().applySettings(episodeKey, settings);
}

// The pairings in this file have to agree with those in getManagerByEpisodeKey and EPISODE_KINDS:
// settings given to one manager while the key leads to another would not be applied where the
// episode is run.
void StoryEpisodesPathHelper::applyEpisodeManagerSettings(const std::string& episodeKey,
                                                          ExtraEpisodeSettings* settings) {
    context().one<SEManager>().applySettings(episodeKey, settings);
}

// EESManager later overwrites part of an episode's settings from the server's record, in
// updateEpisodeDataSettings; what is applied here holds until then.
void ExtraServerEpisodesPathHelper::applyEpisodeManagerSettings(const std::string& episodeKey,
                                                                ExtraEpisodeSettings* settings) {
    context().one<EESManager>().applySettings(episodeKey, settings);
}

void AdditionalServerEpisodesPathHelper::applyEpisodeManagerSettings(const std::string& episodeKey,
                                                                     ExtraEpisodeSettings* settings) {
    context().one<AESManager>().applySettings(episodeKey, settings);
}

// This group's manager is left out when getEEKeyToInvite looks for an episode to offer, though
// lookups by key do reach it.
void BackgroundServerEpisodesPathHelper::applyEpisodeManagerSettings(const std::string& episodeKey,
                                                                     ExtraEpisodeSettings* settings) {
    context().one<BEESManager>().applySettings(episodeKey, settings);
}

void SingleTimerServerEpisodesPathHelper::applyEpisodeManagerSettings(const std::string& episodeKey,
                                                                      ExtraEpisodeSettings* settings) {
    context().one<STEESManager>().applySettings(episodeKey, settings);
}

} // namespace skyrowan
