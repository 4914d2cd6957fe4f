#pragma once

#include "game/player/PlayerGoods.h"

namespace skyrowan {

/// The player's goods as the live save keeps them: the context's `PlayerGoods`, which it answers.
class SavedGoods : public PlayerGoods {
public:
    bool exchangeHC(std::string_view itemId) override;
    void updateLevelReward(RewardContract* reward) override;
    void updateTimeBonus(GiftContract* gift) override;
    bool playBonusLevel(std::string_view rateKey) override;
    void endBonusLevel(double prize, bool won) override;
    double timeToFreeBonusLevel() override;
    bool updateMetaObject(std::string_view extendedId, std::string_view currency, int targetItemLevel) override;
    Ref<GameHelperData> unlockGameHelper(int helperId) override;
    bool debugSetGameHelperItemLevel(int helperId, int targetItemLevel) override;
    void updateSettings(std::string_view key, bool on) override;

private:
    static bool buyHelperUpgrade(int helperId, int targetItemLevel);
    static void setHelperItemLevel(int helperId, int itemLevel);
    /// The helper of the save, added to it and written if it was not there.
    static Ref<GameHelperData> unlockHelper(int helperId);
};

} // namespace skyrowan
