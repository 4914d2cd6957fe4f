#pragma once

#include "game/board/Firings.h"

#include <string_view>

namespace skyrowan {

/// What each kind of blast looks like; the cells that it hits are the board's `Blasts`.
class BlastKinds {
public:
    BlastKinds() = delete;

    /// Empty for a type that has no blast.
    static std::string_view getAnimationName(const Firings::Firing& blast);
};

} // namespace skyrowan
