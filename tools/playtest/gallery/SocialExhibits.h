#pragma once

#include "playtest/gallery/Exhibits.h"

namespace skyrowan {

/// The friends' leaderboard beside the level dialog and the friends' pictures on the map, with friends made up for
/// them.
std::span<const Exhibit> socialExhibits();

} // namespace skyrowan
