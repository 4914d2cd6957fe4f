/*
 * Gives the fallback answers for a context without a save behind it: they hand back what they were
 * given or a new object, and keep nothing between calls.
 */
#include "game/player/LivesAndDailyBonus.h"

#include "game/player/DailyBonusManager.h"
#include "game/player/contracts/DailyBonusContract.h"
#include "game/player/contracts/StartGameContract.h"

namespace skyrowan {

Ref<UnlimitedLivesContract> LivesAndDailyBonus::updateUnlimitedLives(StartGameContract* save,
                                                                     std::string_view /*realm*/, int /*levelId*/,
                                                                     bool /*grant*/, int /*lul*/) {
    // Without a save there is no grant to return, so the result is null.
    return save ? save->unlimitedLives : nullptr;
}

Ref<DailyBonusManager> LivesAndDailyBonus::getDailyBonus() {
    return make<DailyBonusManager>();
}

// The date is ignored, so no spin is used up; without a block the result is null.
Ref<DailyBonusContract> LivesAndDailyBonus::updateDailyBonus(std::optional<Milliseconds> /*spinDate*/,
                                                             DailyBonusContract* block) {
    return block;
}

} // namespace skyrowan
