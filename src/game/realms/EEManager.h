#pragma once

#include "game/realms/AbstractEpisodeManager.h"

namespace skyrowan {

/// Runs the local extra episodes.
// TODO(realms): everything.
class EEManager : public AbstractEpisodeManager {
public:
    static EEManager& instance() {
        static const Ref<EEManager> manager = make<EEManager>();
        return *manager;
    }
};

} // namespace skyrowan
