#pragma once

#include "engine/core/Numbers.h"
#include "game/player/LivesAndDailyBonus.h"

#include <optional>
#include <string_view>

namespace skyrowan {

/// The save's lives, their grant of unlimited lives and the daily wheel's record: the context's `LivesAndDailyBonus`,
/// which it answers. The ledger puts a new count of lives into the save by its rules (`prepareLives`).
class SavedLivesAndDailyBonus : public LivesAndDailyBonus {
public:
    void onLifeRestored() override;
    int getUpdatedUserLives() override;
    Ref<UnlimitedLivesContract> updateUnlimitedLives(StartGameContract* save, std::string_view realm, int levelId,
                                                     bool grant, int lul) override;
    Ref<DailyBonusManager> getDailyBonus() override;
    Ref<DailyBonusContract> updateDailyBonus(std::optional<Milliseconds> spinDate, DailyBonusContract* block) override;

private:
    // Balances change only through the ledger.
    friend class SaveLedger;

    /// Starts or stops the regeneration for a new count of lives, which the ledger then puts into the save. False, and
    /// nothing changed, for a decrease while the lives are unlimited.
    static bool prepareLives(double lives);
};

} // namespace skyrowan
