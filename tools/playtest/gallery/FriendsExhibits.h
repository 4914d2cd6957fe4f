#pragma once

#include "playtest/gallery/Exhibits.h"

namespace skyrowan {

/// The friends' dialogs, each with friends and messages made up for it.
std::span<const Exhibit> friendsExhibits();

} // namespace skyrowan
