#pragma once

#include "game/realms/AbstractEpisodeManager.h"

namespace skyrowan {

/// Runs the story episodes.
// TODO(realms): everything.
class SEManager : public AbstractEpisodeManager {
public:
    static SEManager& instance() {
        static const Ref<SEManager> manager = make<SEManager>();
        return *manager;
    }
};

} // namespace skyrowan
