#pragma once

#include "playtest/gallery/Exhibits.h"

namespace skyrowan {

/// The main map's chest, its piggy banks and the gifts for players who come back, with their variant switched on.
std::span<const Exhibit> mapExtrasExhibits();

} // namespace skyrowan
