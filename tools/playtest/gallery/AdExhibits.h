#pragma once

#include "playtest/gallery/Exhibits.h"

namespace skyrowan {

/// The ads' screens and dialogs, each launched with the game's own ad network switched on.
std::span<const Exhibit> adExhibits();

} // namespace skyrowan
