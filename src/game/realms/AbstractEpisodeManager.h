#pragma once

#include "engine/core/EventDispatcher.h"
#include <string>

namespace skyrowan {

class ExtraEpisodeSettings;

/// The base of the six episode managers.
// TODO(realms): everything.
class AbstractEpisodeManager : public EventDispatcher {
public:
    std::vector<std::string> getExtraEpisodesKeys() const { return {}; }
    void applySettings(const std::string&, ExtraEpisodeSettings*) {}
};

} // namespace skyrowan
