#pragma once

#include "engine/core/Value.h"
#include "game/records/rewards/ItemData.h"

#include <vector>

namespace skyrowan {

/// The items that a reward description names, empty when it names none: a number of coins, a map or a record with
/// "coins", "soft", "stars" or an "id" and its "count", or lists of those.
std::vector<Ref<ItemData>> getRewardsVector(const Value& description);

} // namespace skyrowan
