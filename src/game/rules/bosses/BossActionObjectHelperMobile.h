#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace skyrowan {

class GameChip;

/// Builds what a boss throws, and applies the level's spawn settings to it.
class BossActionObjectHelperMobile {
public:
    static constexpr unsigned BOSS_MODE_WRAPPER = 1;
    static constexpr unsigned BOSS_MODE_TIME_BOMB = 2;
    static constexpr unsigned BOSS_MODE_EMBER = 3;
    static constexpr unsigned BOSS_MODE_NET = 4;

    BossActionObjectHelperMobile() = delete;

    /// A new object for the mode; the colour counts for the time bomb alone. The ember is drawn among the kinds that
    /// pass the limit test, and may be none. Throws for a mode other than 1 to 4.
    static Ref<GameChip> getObject(unsigned mode, int color = 0);
    /// Whether, with this object, no more of its kind are alive than the level's "max" allows.
    static bool checkCreate(const GameChip* object);
    /// The most moves between throws that any of the modes is given; 0 when none is.
    static int getMaxSpawn(const std::vector<unsigned>& modes);

private:
    static Ref<GameChip> getEmber();
};

} // namespace skyrowan
