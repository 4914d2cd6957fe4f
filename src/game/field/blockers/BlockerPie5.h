#pragma once

#include "game/field/blockers/BlockerMobile.h"

namespace skyrowan {

/// The pie of five colours.
// TODO(blockers): everything.
class BlockerPie5 : public BlockerMobile {
public:
    std::vector<int> notCollectedColorIds() const { return {}; }
};

} // namespace skyrowan
