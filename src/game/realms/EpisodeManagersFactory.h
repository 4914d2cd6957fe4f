#pragma once

#include "engine/core/Callback.h"
#include "game/realms/EEManager.h"
#include <string>

namespace skyrowan {

/// Finds the manager of an episode.
// TODO(realms): everything.
class EpisodeManagersFactory {
public:
    static AbstractEpisodeManager* getManagerByEpisodeKey(const std::string& /*key*/) { return &EEManager::instance(); }
    static std::string getEEKeyToInvite() { return ""; }
    static Ref<ExtraEpisodeData> getEpisodeDataByKey(const std::string& /*key*/) { return nullptr; }
};

} // namespace skyrowan
