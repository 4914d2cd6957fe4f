#pragma once

#include "engine/core/Ref.h"
#include "game/player/contracts/DailyBonusContract.h"
#include "game/session/Service.h"

#include <optional>

namespace skyrowan {

/// What the save and the on-device answers ask of the wheel of the daily bonus: which list of prizes the save deals,
/// whether a spin for coins waits for the store's products, the draw of a prize, the price of a spin and the payment
/// of a prize. The wheel answers it; in a context not given its answer, these harmless answers stand: the plain list,
/// no spin for coins, no prize drawn and nothing paid.
class WheelPrizes : public Service {
public:
    virtual ~WheelPrizes() = default;

    /// Whether the save deals the first spins' own prizes.
    virtual bool isFirstPackAvailable() { return false; }
    virtual bool needsBillingProducts() { return true; }
    /// None when the draw finds no prize.
    virtual Ref<DailyBonusRewardContract> drawPrize(bool /*isFreeSpin*/) { return nullptr; }
    /// The coins that a spin for coins costs.
    virtual int softPrice() { return 0; }
    /// Pays the prize into the player's balances and boosters.
    virtual void grantPrize(const DailyBonusRewardContract* /*prize*/) {}

    /// The level after whose win the wheel deals the start balance, handed down as the wheel reads its rules, so that
    /// the save asks for the first spins' prizes only while that balance waits; none until then.
    std::optional<int> startBalanceLevel() const { return _startBalanceLevel; }
    void setStartBalanceLevel(int level) { _startBalanceLevel = level; }

private:
    std::optional<int> _startBalanceLevel;
};

} // namespace skyrowan
