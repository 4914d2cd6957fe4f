#pragma once

#include "engine/core/Numbers.h"
#include "engine/core/Ref.h"
#include "game/session/Service.h"

#include <optional>
#include <string_view>

namespace skyrowan {

class DailyBonusContract;
class DailyBonusManager;
class StartGameContract;
class UnlimitedLivesContract;

/// The save's lives as time gives them back, its grant of unlimited lives, and the daily wheel's record of free
/// spins ("DailyBonus" in the store "local"). The save's record of them answers it (`SavedLivesAndDailyBonus`, given by
/// `assembleContext`); in a context not given its answer, these harmless answers stand: no save is loaded, a grant
/// stays as it is, and the wheel's record is a new one that nothing keeps.
class LivesAndDailyBonus : public Service {
public:
    virtual ~LivesAndDailyBonus() = default;

    /// A life came back with time: its period starts again now.
    virtual void onLifeRestored() {}
    /// With what time has given back; -1 while no save is loaded.
    virtual int getUpdatedUserLives() { return -1; }
    /// The grant that holds from now on, for the caller to put into the save. With a realm it may put the offer there.
    virtual Ref<UnlimitedLivesContract> updateUnlimitedLives(StartGameContract* save, std::string_view realm = {},
                                                             int levelId = 0, bool grant = false, int lul = -1);

    /// A new copy at every call.
    virtual Ref<DailyBonusManager> getDailyBonus();
    /// With a date, uses up a free spin; with a block, refreshes and returns it.
    virtual Ref<DailyBonusContract> updateDailyBonus(std::optional<Milliseconds> spinDate,
                                                     DailyBonusContract* block = nullptr);
};

} // namespace skyrowan
