#pragma once

#include "engine/core/Ref.h"
#include "game/records/levelfiles/ChipKind.h"

namespace skyrowan {

class GameChip;

/// Makes a chip of any kind; its table, one row to a kind, serves both map symbols and type texts.
class ChipBuilder {
public:
    ChipBuilder() = delete;

    /// The number is whatever the kind is made with: a colour, charges, layers or an index.
    static Ref<GameChip> build(ChipKind kind, int number, bool fromChild = false);
};

} // namespace skyrowan
