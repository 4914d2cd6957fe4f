#pragma once

#include "engine/core/EventDispatcher.h"
#include "game/player/contracts/RealmContract.h"
#include "game/shell/episodes/ExtraEpisodeData.h"
#include <string>

namespace skyrowan {

class ExtraEpisodeSettings;

/// The base of the six episode managers.
// TODO(realms): everything.
class AbstractEpisodeManager : public EventDispatcher {
public:
    std::vector<std::string> getExtraEpisodesKeys() const { return {}; }
    void applySettings(const std::string&, ExtraEpisodeSettings*) {}
    bool hasRewardCurrencies(const std::string& /*realm*/, int /*level*/) const { return false; }
    Ref<ExtraEpisodeData> currentExtraEpisode() const { return nullptr; }
    Ref<RealmContract> silentCompletedRealmContract() const { return nullptr; }
    Ref<ExtraEpisodeData> getEpisodeByKey(const std::string& /*key*/) const { return nullptr; }
};

} // namespace skyrowan
