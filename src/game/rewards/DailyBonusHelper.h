/*
 * Answers questions about the daily wheel with fixed values, and its commands change nothing. It
 * holds no state, so the order of calls does not matter.
 */
#pragma once

#include "engine/core/Callback.h"
#include "game/player/contracts/DailyBonusContract.h"
#include "game/rules/boosters/BoosterMobile.h"

namespace skyrowan {

class DailyBonusContract;

/// The rules of the daily wheel.
// TODO(rewards): everything.
class DailyBonusHelper {
public:
    void showDailyBonusAfterWin() {}
    static DailyBonusHelper& instance() {
        // Built at the first call, once even if several threads arrive together.
        static DailyBonusHelper one;
        return one;
    }
    bool isFirstPackAvailable() const { return false; }
    bool needBillingProducts() const { return true; }
    int getSoftPrice() const { return 0; }
    // Null for either kind of spin, so callers need a branch for no prize.
    Ref<DailyBonusRewardContract> getRandomPrize(bool /*isFreeSpin*/) const { return nullptr; }
    Ref<BoosterMobile> getBoosterByPrize(const DailyBonusRewardContract*) const { return nullptr; }
    void update(DailyBonusContract*) {}
    void showDailyBonusEnterGame() {}
    int freeSpins() const { return 0; }
    int spinsCount() const { return 0; }
    // As a minimum level, this is one that no ordinary level reaches.
    int dailyLevelAccess() const { return std::numeric_limits<int>::max(); }
};

} // namespace skyrowan
