#pragma once

#include "engine/core/Value.h"
#include "game/records/levelfiles/Grid.h"

#include <span>
#include <utility>

namespace skyrowan {

/// Beyond the comic, and a level that no tutorial step darkens.
constexpr int PLAIN_LEVEL_ID = 6;

using PlacedChip = std::pair<GridPoint, const char*>;

/// A full field of plain chips with the given ones among them. Its stars are out of reach, so that no win ends it.
Value plainLevelWith(std::span<const PlacedChip> chips);

} // namespace skyrowan
