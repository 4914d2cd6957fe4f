#pragma once

#include "game/player/contracts/DailyBonusContract.h"

#include <string_view>

namespace skyrowan {

/// Takes the price of one spin of the daily wheel and grants its prize. The type is "daily", "friend", "ad", "buy" or
/// "buyForCoins"; the answer names no "bonus" when the spin is not allowed or cannot be paid.
Ref<DailyBonusResponseContract> spinWheel(std::string_view type);

} // namespace skyrowan
