/*
 * Offers one shared manager that names no background realm and reports asset loading as done
 * straight away.
 */
#pragma once

#include "engine/core/Callback.h"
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
    std::string backgroundRealm() const { return ""; }
    // onComplete runs before this method returns, so the caller's state has to be ready
    // beforehand.
    void loadEpisodeAssets(const std::string&, Callback<> onComplete) { onComplete(); }
};

} // namespace skyrowan
