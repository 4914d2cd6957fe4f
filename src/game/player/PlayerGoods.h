#pragma once

#include "engine/core/Ref.h"
#include "game/session/Service.h"

#include <string_view>

namespace skyrowan {

class GameHelperData;
class GiftContract;
class RewardContract;

/// What the save keeps of the player's goods beside the ledger's balances, each paid for or granted through the
/// ledger and written with the save: coins exchanged for soft currency, the bonus level's stake and its end, the
/// helpers' upgrades, the last level's reward, the chest's gift, and the switches of sound and music. The save answers
/// it (`SavedGoods`, given by `assembleContext`); in a context not given its answer, these harmless answers stand:
/// nothing can be paid, a helper unlocked is a new record that nothing keeps, no free stake is waited for, and a
/// record or a switch given keeps nothing.
class PlayerGoods : public Service {
public:
    virtual ~PlayerGoods() = default;

    /// The keys of `updateSettings`.
    static constexpr std::string_view SOUND = "sound";
    static constexpr std::string_view MUSIC = "music";

    /// Buys soft currency for coins; false when it cannot be paid.
    virtual bool exchangeHC(std::string_view /*itemId*/) { return false; }

    virtual void updateLevelReward(RewardContract* /*reward*/) {}
    virtual void updateTimeBonus(GiftContract* /*gift*/) {}

    /// Pays for the bonus level at that rate; false when it cannot be paid.
    virtual bool playBonusLevel(std::string_view /*rateKey*/) { return false; }
    virtual void endBonusLevel(double /*prize*/, bool /*won*/) {}
    /// Seconds until the free rate of the bonus level is offered again.
    virtual double timeToFreeBonusLevel() { return 0; }

    /// Upgrades a helper, such as "p1", for soft currency; false when that cannot be done or paid.
    virtual bool updateMetaObject(std::string_view /*extendedId*/, std::string_view /*currency*/,
                                  int /*targetItemLevel*/) {
        return false;
    }
    /// The helper of the save, added to it if it was not there.
    virtual Ref<GameHelperData> unlockGameHelper(int helperId);
    /// For the developer: the helper's levels set as an upgrade would set them, for nothing.
    virtual bool debugSetGameHelperItemLevel(int /*helperId*/, int /*targetItemLevel*/) { return false; }

    /// Switches sound or music; another key changes nothing.
    virtual void updateSettings(std::string_view /*key*/, bool /*on*/) {}
};

} // namespace skyrowan
