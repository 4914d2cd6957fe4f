#pragma once

#include "game/realms/AbstractEpisodeManager.h"

namespace skyrowan {

/// Runs the single-timer server episodes.
// TODO(realms): everything.
class STEESManager : public AbstractEpisodeManager {
public:
    static STEESManager& instance() {
        static const Ref<STEESManager> manager = make<STEESManager>();
        return *manager;
    }
};

} // namespace skyrowan
