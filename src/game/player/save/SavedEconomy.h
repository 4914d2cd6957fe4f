#pragma once

#include "engine/core/Numbers.h"
#include "game/player/LivesAndDailyBonus.h"
#include "game/records/save/SharedList.h"

#include <optional>
#include <string_view>

namespace skyrowan {

class GiftContract;
class RewardContract;

/// The save's balances, lives, items, bonuses, helpers and switches; the lives and the daily wheel's record are the
/// context's `LivesAndDailyBonus`, which it answers.
class SavedEconomy : public LivesAndDailyBonus {
public:
    void onLifeRestored() override;
    int getUpdatedUserLives() override;
    Ref<UnlimitedLivesContract> updateUnlimitedLives(StartGameContract* save, std::string_view realm, int levelId,
                                                     bool grant, int lul) override;
    Ref<DailyBonusManager> getDailyBonus() override;
    Ref<DailyBonusContract> updateDailyBonus(std::optional<Milliseconds> spinDate, DailyBonusContract* block) override;

    /// The keys of `updateSettings`.
    static constexpr std::string_view SOUND = "sound";
    static constexpr std::string_view MUSIC = "music";

    /// Buys soft currency for coins; false when it cannot be paid.
    static bool exchangeHC(std::string_view itemId);

    static void updateLevelReward(RewardContract* reward);
    static void updateTimeBonus(GiftContract* gift);

    /// Pays for the bonus level at that rate; false when it cannot be paid.
    static bool playBonusLevel(std::string_view rateKey);
    static void endBonusLevel(double prize, bool won);
    static double timeToFreeBonusLevel();

    /// Upgrades a helper, such as "p1", for soft currency; false when that cannot be done or paid.
    static bool updateMetaObject(std::string_view extendedId, std::string_view currency, int targetItemLevel);
    static Ref<GameHelperData> unlockGameHelper(int helperId);
    static bool debugSetGameHelperItemLevel(int helperId, int targetItemLevel);

    static void updateSettings(std::string_view key, bool on);

private:
    // Balances change only through the ledger.
    friend class SaveLedger;

    /// Starts or stops the regeneration for a new count of lives, which the ledger then puts into the save. False, and
    /// nothing changed, for a decrease while the lives are unlimited.
    static bool prepareLives(double lives);
    static bool buyHelperUpgrade(int helperId, int targetItemLevel);
    static void setHelperItemLevel(int helperId, int itemLevel);
};

} // namespace skyrowan
