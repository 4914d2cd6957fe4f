#pragma once

#include "engine/core/Callback.h"

namespace skyrowan {

/// Shows promotion banners.
// TODO(ads): everything.
class PromotionManager {
public:
    static PromotionManager& instance() {
        static PromotionManager one;
        return one;
    }
    void onEnterGame() {}
    void onLevelFaied() {}
    void onNoLives() {}
};

} // namespace skyrowan
