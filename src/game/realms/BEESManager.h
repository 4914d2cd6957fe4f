#pragma once

#include "game/realms/AbstractEpisodeManager.h"

namespace skyrowan {

/// Runs the background server episodes.
// TODO(realms): everything.
class BEESManager : public AbstractEpisodeManager {
public:
    static BEESManager& instance() {
        static const Ref<BEESManager> manager = make<BEESManager>();
        return *manager;
    }
};

} // namespace skyrowan
