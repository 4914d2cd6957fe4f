// What sets the six path helpers apart: each hands its settings to another manager.

#include "game/realms/managers/AESManager.h"
#include "game/realms/managers/BEESManager.h"
#include "game/realms/managers/EEManager.h"
#include "game/realms/managers/EESManager.h"
#include "game/realms/managers/SEManager.h"
#include "game/realms/managers/STEESManager.h"
#include "game/shell/episodes/ExtraEpisodeSettings.h"
#include "game/shell/episodes/ExtraEpisodesPathHelper.h"

namespace skyrowan {
namespace {

template <class Helper>
Helper& single() {
    static const Ref<Helper> helper = make<Helper>();
    return *helper;
}

} // namespace

ExtraEpisodesPathHelper& ExtraEpisodesPathHelper::instance() {
    return single<ExtraEpisodesPathHelper>();
}

void ExtraEpisodesPathHelper::applyEpisodeManagerSettings(const std::string& episodeKey,
                                                          ExtraEpisodeSettings* settings) {
    EEManager::instance().applySettings(episodeKey, settings);
}

StoryEpisodesPathHelper& StoryEpisodesPathHelper::instance() {
    return single<StoryEpisodesPathHelper>();
}

void StoryEpisodesPathHelper::applyEpisodeManagerSettings(const std::string& episodeKey,
                                                          ExtraEpisodeSettings* settings) {
    SEManager::instance().applySettings(episodeKey, settings);
}

ExtraServerEpisodesPathHelper& ExtraServerEpisodesPathHelper::instance() {
    return single<ExtraServerEpisodesPathHelper>();
}

void ExtraServerEpisodesPathHelper::applyEpisodeManagerSettings(const std::string& episodeKey,
                                                                ExtraEpisodeSettings* settings) {
    EESManager::instance().applySettings(episodeKey, settings);
}

AdditionalServerEpisodesPathHelper& AdditionalServerEpisodesPathHelper::instance() {
    return single<AdditionalServerEpisodesPathHelper>();
}

void AdditionalServerEpisodesPathHelper::applyEpisodeManagerSettings(const std::string& episodeKey,
                                                                     ExtraEpisodeSettings* settings) {
    AESManager::instance().applySettings(episodeKey, settings);
}

BackgroundServerEpisodesPathHelper& BackgroundServerEpisodesPathHelper::instance() {
    return single<BackgroundServerEpisodesPathHelper>();
}

void BackgroundServerEpisodesPathHelper::applyEpisodeManagerSettings(const std::string& episodeKey,
                                                                     ExtraEpisodeSettings* settings) {
    BEESManager::instance().applySettings(episodeKey, settings);
}

SingleTimerServerEpisodesPathHelper& SingleTimerServerEpisodesPathHelper::instance() {
    return single<SingleTimerServerEpisodesPathHelper>();
}

void SingleTimerServerEpisodesPathHelper::applyEpisodeManagerSettings(const std::string& episodeKey,
                                                                      ExtraEpisodeSettings* settings) {
    STEESManager::instance().applySettings(episodeKey, settings);
}

} // namespace skyrowan
