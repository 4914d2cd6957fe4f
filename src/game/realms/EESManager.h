#pragma once

#include "game/realms/AbstractEpisodeManager.h"

namespace skyrowan {

/// Runs the extra server episodes.
// TODO(realms): everything.
class EESManager : public AbstractEpisodeManager {
public:
    static EESManager& instance() {
        static const Ref<EESManager> manager = make<EESManager>();
        return *manager;
    }
};

} // namespace skyrowan
