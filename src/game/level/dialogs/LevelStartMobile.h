#pragma once

#include <vector>

namespace skyrowan {

/// The dialog before a level.
// TODO(leveldialogs): everything.
class LevelStartMobile {
public:
    static std::vector<int> selectedBoosters() { return {}; }
};

} // namespace skyrowan
