#pragma once

#include "engine/core/Value.h"
#include "game/board/ChipKinds.h"
#include "game/board/MadeChip.h"

#include <string_view>

namespace skyrowan {

class BallMobile;
class GameChip;

/// How to make each of the board's chips, by its type text; what each kind is like is `ChipKinds`.
class ChipTypes : public ChipKinds {
public:
    ChipTypes() = delete;

    /// A ball is made with `color`, a blocker with `data` (its charges or colour). Throws for types that only maps
    /// make.
    static Ref<GameChip> getChipByType(std::string_view type, int color = 0, bool fromChild = false,
                                       const Value& data = {});
    /// The ball that a rule of the board made, as the board tells it.
    static Ref<BallMobile> ballOf(const MadeChip& made);
    /// A sample of what a goal asks for, or none.
    static Ref<BallMobile> getChipByConditionType(std::string_view goalKey);
};

} // namespace skyrowan
