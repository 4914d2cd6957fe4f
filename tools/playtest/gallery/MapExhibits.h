#pragma once

#include "playtest/gallery/Exhibits.h"

namespace skyrowan {

/// The map's landscapes, each as a player scrolling into it sees its picture.
std::span<const Exhibit> mapExhibits();

} // namespace skyrowan
