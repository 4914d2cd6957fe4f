#pragma once

#include "game/realms/AbstractEpisodeManager.h"

namespace skyrowan {

/// Runs the additional server episodes.
// TODO(realms): everything.
class AESManager : public AbstractEpisodeManager {
public:
    static AESManager& instance() {
        static const Ref<AESManager> manager = make<AESManager>();
        return *manager;
    }
};

} // namespace skyrowan
