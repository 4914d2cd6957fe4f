#pragma once

#include <string>

namespace skyrowan {

/// The type of a level that a friend's dialog names: the current level's, unless its record says otherwise.
std::string friendLevelType(int levelId);

} // namespace skyrowan
